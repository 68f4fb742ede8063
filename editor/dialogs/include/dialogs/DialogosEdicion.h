#pragma once
// The small dialogs of the editing commands: change case, footnote or endnote, insert table and
// go to page. Each collects a choice that the command running it applies.

#include "framework/dialog.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

class CMayusculasDlg : public framework::CDialog {
public:
    enum : int { kMinusculas = 100, kMayusculas = 101 };
    explicit CMayusculasDlg(QWidget* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;

    int m_nEleccion = kMayusculas;
    QRadioButton* m_btnMinusculas;
    QRadioButton* m_btnMayusculas;
};

class CNotaAlPieDlg : public framework::CDialog {
public:
    explicit CNotaAlPieDlg(QWidget* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;

    QString m_strMarca;
    QString m_strTexto;
    BOOL m_bNotaAlPie = TRUE;  // at the end of the page; else at the end of the document
    QLineEdit* m_edMarca;
    QLineEdit* m_edTexto;
    QRadioButton* m_btnAlPie;
    QRadioButton* m_btnAlFinal;
};

class CInsertarTablaDlg : public framework::CDialog {
public:
    explicit CInsertarTablaDlg(QWidget* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;

    BOOL m_bAutoajustar = FALSE;
    int m_nColumnas = 5;
    int m_nFilas = 2;
    QRadioButton* m_btnFijo;
    QRadioButton* m_btnAutoajustar;
    QLineEdit* m_edColumnas;
    QLineEdit* m_edFilas;

protected:
    void DoDataExchange(framework::CDataExchange* pDX) override;
};

class CIrADlg : public framework::CDialog {
public:
    explicit CIrADlg(QWidget* parent = nullptr);
    BOOL OnInitDialog() override;
    // "Ir a Inicio" and "Ir a Final": page 1 or 9999, shown, and closed as OK.
    void OnIrA(int pagina);

    int m_nPagina = 1;
    QLineEdit* m_edPagina;

protected:
    void DoDataExchange(framework::CDataExchange* pDX) override;
};

// Centres a dialog over the application's main window.
void CentrarEnMarco(QWidget* dialogo);
