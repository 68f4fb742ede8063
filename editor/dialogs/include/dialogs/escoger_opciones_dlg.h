#pragma once
// "Escoja una o varias opciones": a read-only question above a sorted list in which each click
// marks or unmarks one option. On IDOK the list behind m_pSeleccion holds the marked options in
// display order; once the dialog has opened it is empty on any other ending.

#include "dialogs/dialogo_posicionado.h"

#include <QStringList>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

class CEscogerOpcionesDlg : public dialogos::CDialogoPosicionado {
    Q_OBJECT
public:
    explicit CEscogerOpcionesDlg(QWidget* parent = nullptr);

    QString m_strPregunta;
    const QStringList* m_pOpciones = nullptr;  // not owned; must be set before DoModal
    QStringList* m_pSeleccion = nullptr;       // not owned; may stay null

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSeleccionarTodas();
    void OnDeseleccionarTodas();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void AnadirOrdenada(const QString& opcion);

    QPlainTextEdit* m_pPregunta;
    QListWidget* m_pLista;
    QPushButton* m_pAceptar;
    QPushButton* m_pCancelar;
    QPushButton* m_pTodas;
    QPushButton* m_pNinguna;
};
