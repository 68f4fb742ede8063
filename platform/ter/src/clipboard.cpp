// Cut, copy and paste. Inside the program, copied content keeps its fields and marks: the
// clipboard carries a token for the copied fragment, which HTML alone would lose.

#include "operations.h"
#include "window.h"

#include "framework/interaction.h"

#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace ter {

namespace {

const QString kFragmentMime = QStringLiteral("application/x-qneditor-ter-fragment");

struct CopiedFragment {
    QByteArray token;
    QTextDocumentFragment fragment;
};
CopiedFragment& lastCopy() {
    static CopiedFragment copy;
    return copy;
}

}  // namespace

QMimeData* TextEdit::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    const QTextCursor cursor = textCursor();
    QString text = plainSelectedText(m_owner);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    data->setText(text);
    const QTextDocumentFragment fragment(cursor);
    data->setHtml(fragment.toHtml());
    static int serial = 0;
    lastCopy() = {
        QByteArray::number(QCoreApplication::applicationPid()) + '-' + QByteArray::number(++serial),
        fragment};
    data->setData(kFragmentMime, lastCopy().token);
    return data;
}

bool canPaste() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && (data->hasText() || data->hasHtml() || data->hasImage());
}

bool paste(TerWindow& window, bool plainText) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !window.editable()) return false;
    QTextCursor cursor = window.cursor();
    if (cursor.hasSelection() && !window.deleteSelectionChecked(cursor)) return false;
    cursor.beginEditBlock();
    if (!plainText && data->data(kFragmentMime) == lastCopy().token &&
        !lastCopy().token.isEmpty()) {
        cursor.insertFragment(lastCopy().fragment);
    } else if (!plainText && data->hasHtml()) {
        cursor.insertFragment(QTextDocumentFragment::fromHtml(data->html()));
    } else if (data->hasText()) {
        window.insertPlainText(cursor, data->text());
    }
    cursor.endEditBlock();
    window.setCursor(cursor);
    return true;
}

bool pasteSpecial(TerWindow& window) {
    QDialog dialog(&window);
    dialog.setWindowTitle(QStringLiteral("Pegado especial"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* choices = new QListWidget(&dialog);
    choices->setObjectName(QStringLiteral("formatos"));
    choices->addItems({QStringLiteral("Texto con formato"), QStringLiteral("Texto sin formato")});
    choices->setCurrentRow(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(choices);
    layout->addWidget(buttons);
    if (framework::InteractionService::runModal(dialog) != framework::IDOK) return false;
    return paste(window, choices->currentRow() == 1);
}

}  // namespace ter
