#pragma once
// "Símbolo": a grid of the characters 32 to 255 of a font, drawn by the dialog; the font and the
// character chosen last are remembered ("Recientes", "SímboloFont" and "SímboloAscii").

#include "base/windows_types.h"
#include "framework/dialog.h"

#include <QFont>
#include <QRect>

class QComboBox;

class CSimboloDlg : public framework::CDialog {
public:
    explicit CSimboloDlg(QWidget* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;

    // The character of the grid cell under `punto` (client coordinates); 0 outside the grid.
    BYTE CaracterEn(QPoint punto) const;
    // The cell of character `c` (codes 32 to 255).
    QRect Celda(BYTE c) const;
    void OnFuente(const QString& nombre);

    QString m_strFuente;
    BYTE m_nCaracter = 32;
    QComboBox* m_wndFuentes;
    BOOL m_bSiguiendo = FALSE;
    QRect m_rcRejilla;
    QRect m_rcMuestra;
    QFont m_fuentePequena;
    QFont m_fuenteGrande;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void CrearFuentes();
    void Elegir(BYTE c);
};
