#pragma once
// "Párrafo": indents, spacing, line spacing and alignment of the paragraph at the caret. The
// caller fills the lengths as texts (TwipsATexto), runs the dialog and reads them back on OK.

#include "framework/dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// Line spacing choices of the "Interlineado" box, in this order.
enum : int {
    kInterlineadoSimple = 0,
    kInterlineado15 = 1,
    kInterlineadoDoble = 2,
    kInterlineadoEspecifico = 3,
};

class CParrafoDlg : public framework::CDialog {
public:
    explicit CParrafoDlg(QWidget* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;
    // A line spacing item chosen: its twips go into "Linea :", except for "Específico".
    void OnInterlineado(int nIndice);
    // "Linea :" typed: the item whose twips match, "Específico" for any other value.
    void OnLineaCambio();

    QString m_strAnterior;
    QString m_strDerecha;
    QString m_strIzquierda;
    BOOL m_bConservarConSiguiente = FALSE;
    QString m_strPosterior;
    QString m_strPrimeraLinea;
    int m_nAlineacion = -1;
    BOOL m_bViudasHuerfanas = FALSE;
    QString m_strLinea;
    int m_nInterlineado = 0;

    QLineEdit* m_edtAnterior;
    QLineEdit* m_edtDerecha;
    QLineEdit* m_edtIzquierda;
    QCheckBox* m_chkConservar;
    QLineEdit* m_edtPosterior;
    QLineEdit* m_edtPrimeraLinea;
    QComboBox* m_cboAlineacion;
    QCheckBox* m_chkViudas;
    QLineEdit* m_edtLinea;
    QComboBox* m_cboInterlineado;

protected:
    void DoDataExchange(framework::CDataExchange* pDX) override;

private:
    void SeleccionarInterlineado();
};
