#include "framework/filedialog.h"

#include "framework/interaction.h"

namespace framework {

QStringList FileDialogFilters(const QString& filter) {
    QStringList filters;
    const QStringList parts = filter.split(u'|', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        // A name that shows its own patterns loses them: the dialog would read a comma or a
        // semicolon inside them as part of one pattern.
        const qsizetype open = name.lastIndexOf(u'(');
        if (open > 0 && name.endsWith(u')')) name = name.left(open).trimmed();
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        filters << name + QStringLiteral(" (") + patterns + u')';
    }
    return filters;
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const QString& lpszDefExt,
                         const QString& lpszFileName, DWORD dwFlags, const QString& lpszFilter,
                         QWidget* pParentWnd)
    : QFileDialog(pParentWnd) {
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    setFileMode(bOpenFileDialog ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    setOption(QFileDialog::DontConfirmOverwrite, !(dwFlags & OFN_OVERWRITEPROMPT));
    const QStringList filters = FileDialogFilters(lpszFilter);
    if (!filters.isEmpty()) setNameFilters(filters);
    if (!lpszDefExt.isEmpty()) setDefaultSuffix(lpszDefExt);
    if (!lpszFileName.isEmpty()) selectFile(lpszFileName);
}

int CFileDialog::DoModal() {
    m_bChosen = InteractionService::runModal(*this) == IDOK && !selectedFiles().isEmpty();
    return m_bChosen ? IDOK : IDCANCEL;
}

QString CFileDialog::GetPathName() const {
    return m_bChosen ? selectedFiles().front() : QString();
}

}  // namespace framework
