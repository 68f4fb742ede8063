#pragma once
// The multi-line prompt "Dato Solicitado": a read-only question above a resizable answer field
// of at most 32,000 characters. On IDOK m_strDato holds the answer with its lines separated by
// "\r\n".

#include "dialogs/dialogo_posicionado.h"

class QPlainTextEdit;
class QPushButton;

class CDatoSolicitadoMultDlg : public dialogos::CDialogoPosicionado {
    Q_OBJECT
public:
    static constexpr int kLargoMaximo = 32000;

    explicit CDatoSolicitadoMultDlg(QWidget* parent = nullptr);

    QString m_strPregunta;
    QString m_strDato;  // in: the initial answer; out, on OK: the answer

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LimitarLargo();

    QPlainTextEdit* m_pPregunta;
    QPlainTextEdit* m_pDato;
    QPushButton* m_pAceptar;
    QPushButton* m_pCancelar;
    bool m_bLimitando = false;
};
