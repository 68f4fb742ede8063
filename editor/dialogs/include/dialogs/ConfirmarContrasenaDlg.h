#pragma once
// The password typed once more, with the warning that a lost password cannot be recovered.

#include "framework/dialog.h"

#include <QString>

class QLineEdit;

class CConfirmarContrasenaDlg : public framework::CDialog {
    Q_OBJECT
public:
    enum { IDD = 140 };
    explicit CConfirmarContrasenaDlg(QWidget* pParent = nullptr);

    QString m_strContrasena;
    QLineEdit* m_editContrasena;  // 1009

protected:
    void DoDataExchange(framework::CDataExchange* pDX) override;
};
