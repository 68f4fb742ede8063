#pragma once
// The one-line prompt "Dato Solicitado": a read-only question above an input line that follows
// an input mask. The caller sets the public members, runs DoModal and, on IDOK, reads m_strDato.

#include "dialogs/dialogo_posicionado.h"

class QLineEdit;
class QPlainTextEdit;

class CDatoSolicitadoDlg : public dialogos::CDialogoPosicionado {
    Q_OBJECT
public:
    explicit CDatoSolicitadoDlg(QWidget* parent = nullptr);

    QString m_strPregunta;
    QString m_strMascara;  // empty: free text
    QString m_strDato;     // in: the initial answer; out, on OK: the answer

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    QPlainTextEdit* m_pPregunta;
    QLineEdit* m_pDato;
};
