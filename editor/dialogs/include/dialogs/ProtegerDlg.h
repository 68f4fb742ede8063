#pragma once
// Protecting a document: the new password, typed twice. OK closes the dialog only with a
// non-empty password that the confirmation repeats exactly.

#include "framework/dialog.h"

#include <QString>

class QLineEdit;

class CProtegerDlg : public framework::CDialog {
    Q_OBJECT
public:
    enum { IDD = 139 };
    explicit CProtegerDlg(QWidget* pParent = nullptr);

    void OnOK() override;

    QString m_strContrasena;
    QLineEdit* m_editContrasena;  // 1009

protected:
    void DoDataExchange(framework::CDataExchange* pDX) override;
};
