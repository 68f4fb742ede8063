#pragma once
// The password of a protected document, asked before it is opened or unprotected. The caller
// compares it.

#include "framework/dialog.h"

#include <QString>

class QLineEdit;

class CDesprotegerDlg : public framework::CDialog {
    Q_OBJECT
public:
    enum { IDD = 141 };
    explicit CDesprotegerDlg(QWidget* pParent = nullptr);

    QString m_strContrasena;
    QLineEdit* m_editContrasena;  // 1009

protected:
    void DoDataExchange(framework::CDataExchange* pDX) override;
};
