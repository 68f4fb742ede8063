#pragma once
// Modal dialogs with the framework's data exchange: DoDataExchange moves values between the
// controls and the members; on OK a value out of range shows the range message and keeps the
// dialog open.

#include "base/windows_types.h"

#include <QDialog>
#include <QString>

class QLineEdit;

namespace framework {

class CDataExchange {
public:
    explicit CDataExchange(BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate) {}
    // Marks the exchange failed and puts the focus on the control at fault.
    void Fail(QWidget* control);
    BOOL m_bSaveAndValidate;
    bool m_failed = false;
};

void DDX_Text(CDataExchange* pDX, QLineEdit* control, int& value);
void DDX_Text(CDataExchange* pDX, QLineEdit* control, QString& value);
// Checked only while saving; outside the range shows the range message and fails the exchange.
void DDV_MinMaxInt(CDataExchange* pDX, QLineEdit* control, int value, int minVal, int maxVal);
// Checked only while saving; a text longer than `nChars` shows the too-long message and fails
// the exchange with the focus on the control.
void DDV_MaxChars(CDataExchange* pDX, QWidget* control, const QString& value, int nChars);

class CDialog : public QDialog {
public:
    explicit CDialog(QWidget* parent = nullptr);
    // Sets up the controls from the members, runs the dialog through the interaction service,
    // and returns IDOK, IDCANCEL or the dialog's own code.
    virtual int DoModal();
    // Moves data; false when a check failed (its message was shown).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual BOOL OnInitDialog();
    // Takes the values and closes with IDOK when they pass.
    virtual void OnOK();
    virtual void OnCancel();

protected:
    virtual void DoDataExchange(CDataExchange*) {}
    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }
};

}  // namespace framework
