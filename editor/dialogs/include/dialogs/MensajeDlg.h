#pragma once
// The editor's one report of a failure with a technical cause: a heading, a message, and the
// detail behind "Más información...".

#include "framework/dialog.h"

class QLabel;

class CMensajeDlg : public framework::CDialog {
public:
    explicit CMensajeDlg(QWidget* parent = nullptr);
    BOOL OnInitDialog() override;
    // The text "Más información..." shows; empty shows nothing.
    QString TextoDetalle() const;
    void OnMasInformacion();

    QString m_strDetalle;
    QString m_strEncabezado;
    QString m_strMensaje;
    DWORD m_nCodigo = 0;

private:
    QLabel* m_wndEncabezado;
    QLabel* m_wndMensaje;
};
