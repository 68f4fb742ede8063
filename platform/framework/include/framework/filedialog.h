#pragma once
// The framework's common open and save dialogs. The filter is the framework's: pairs of a name
// and its patterns, each followed by "|" ("Imágenes (*.png)|*.png;*.gif|Todos (*.*)|*.*||").
// The dialog runs through the interaction service, so a test's responder sees a QFileDialog
// whose file it may choose.

#include "base/windows_types.h"
#include "framework/doctemplate.h"

#include <QFileDialog>
#include <QStringList>

namespace framework {

class CFileDialog : public QFileDialog {
public:
    // `lpszDefExt` without its dot ("pdf"), or empty; `lpszFileName` the name proposed.
    CFileDialog(BOOL bOpenFileDialog, const QString& lpszDefExt = QString(),
                const QString& lpszFileName = QString(), DWORD dwFlags = 0,
                const QString& lpszFilter = QString(), QWidget* pParentWnd = nullptr);

    // IDOK with a chosen file, otherwise IDCANCEL.
    int DoModal();
    // The chosen file's full path; empty before DoModal.
    QString GetPathName() const;

private:
    bool m_bChosen = false;
};

// A framework filter as the desktop dialog takes it: one entry per pair, the name without the
// patterns it shows and then its patterns between parentheses, separated by blanks.
QStringList FileDialogFilters(const QString& filter);

}  // namespace framework
