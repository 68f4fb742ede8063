#pragma once
// "Configurar página": margins, header and footer distances, first page number, paper and
// orientation. The caller gives the lengths in twips and reads them back in twips on OK.

#include "framework/dialog.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

class CConfigurarPaginaDlg : public framework::CDialog {
public:
    explicit CConfigurarPaginaDlg(QWidget* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;

    QString m_strDerecho;
    QString m_strEncabezado;
    QString m_strInferior;
    QString m_strIzquierdo;
    QString m_strPie;
    QString m_strSuperior;
    int m_nPrimeraPagina = 1;
    int m_nIzquierdo = 0;
    int m_nDerecho = 0;
    int m_nSuperior = 0;
    int m_nInferior = 0;
    int m_nEncabezado = 0;
    int m_nPie = 0;
    int m_nPapel = -1;        // the system's paper code; -1 none
    int m_nOrientacion = -1;  // 1 portrait, 2 landscape

    QLineEdit* m_edtDerecho;
    QLineEdit* m_edtEncabezado;
    QLineEdit* m_edtInferior;
    QLineEdit* m_edtIzquierdo;
    QLineEdit* m_edtPie;
    QLineEdit* m_edtSuperior;
    QLineEdit* m_edtPrimeraPagina;
    QComboBox* m_cboPapel;
    QRadioButton* m_optVertical;
    QRadioButton* m_optHorizontal;

protected:
    void DoDataExchange(framework::CDataExchange* pDX) override;
};
