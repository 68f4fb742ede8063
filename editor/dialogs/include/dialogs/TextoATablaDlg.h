#pragma once
// "Convertir texto en tabla": what separates the cells of the selected text, tabs or a run of
// at least a number of blanks.

#include "framework/dialog.h"

class QCheckBox;
class QLineEdit;

class CTextoATablaDlg : public framework::CDialog {
public:
    explicit CTextoATablaDlg(QWidget* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;
    // "Espacios" ticked or cleared: the count field follows it.
    void OnEspacios();

    QLineEdit* m_edtEspacios;
    BOOL m_bTabulaciones = TRUE;
    BOOL m_bEspacios = FALSE;
    int m_nEspacios = 2;

    QCheckBox* m_chkTabulaciones;
    QCheckBox* m_chkEspacios;

protected:
    void DoDataExchange(framework::CDataExchange* pDX) override;
};
