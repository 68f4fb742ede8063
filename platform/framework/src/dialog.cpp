#include "framework/dialog.h"

#include "framework/interaction.h"
#include "framework/resources.h"

#include <QLineEdit>

namespace framework {
namespace {

constexpr UINT kIntRange = 61446;
constexpr UINT kNotANumber = 61447;
constexpr UINT kStringSize = 61456;

}  // namespace

void CDataExchange::Fail(QWidget* control) {
    m_failed = true;
    if (control) {
        control->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->selectAll();
    }
}

void DDX_Text(CDataExchange* pDX, QLineEdit* control, int& value) {
    if (pDX->m_failed) return;
    if (!pDX->m_bSaveAndValidate) {
        control->setText(QString::number(value));
        return;
    }
    bool ok = false;
    const int v = control->text().trimmed().toInt(&ok);
    if (!ok) {
        AfxMessageBox(LoadString(kNotANumber), MB_ICONEXCLAMATION);
        pDX->Fail(control);
        return;
    }
    value = v;
}

void DDX_Text(CDataExchange* pDX, QLineEdit* control, QString& value) {
    if (pDX->m_failed) return;
    if (pDX->m_bSaveAndValidate)
        value = control->text();
    else
        control->setText(value);
}

void DDV_MinMaxInt(CDataExchange* pDX, QLineEdit* control, int value, int minVal, int maxVal) {
    if (pDX->m_failed || !pDX->m_bSaveAndValidate) return;
    if (value >= minVal && value <= maxVal) return;
    AfxMessageBox(AfxFormatString(kIntRange, {QString::number(minVal), QString::number(maxVal)}),
                  MB_ICONEXCLAMATION);
    pDX->Fail(control);
}

void DDV_MaxChars(CDataExchange* pDX, QWidget* control, const QString& value, int nChars) {
    if (pDX->m_failed || !pDX->m_bSaveAndValidate) return;
    if (value.size() <= nChars) return;
    AfxMessageBox(AfxFormatString(kStringSize, {QString::number(nChars)}), MB_ICONEXCLAMATION);
    pDX->Fail(control);
}

CDialog::CDialog(QWidget* parent) : QDialog(parent) {}

int CDialog::DoModal() {
    if (!OnInitDialog()) return IDCANCEL;
    return InteractionService::runModal(*this);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(bSaveAndValidate);
    DoDataExchange(&dx);
    return !dx.m_failed;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;  // the dialog stays open on the value at fault
    done(IDOK);
}

void CDialog::OnCancel() {
    done(IDCANCEL);
}

}  // namespace framework
