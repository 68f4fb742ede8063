// Cut, copy and paste. Inside the program, copied content keeps its fields and marks: the
// clipboard carries a token for the copied fragment, which HTML alone would lose. Between
// programs, and between two editors, content travels as RTF, which keeps formats, fields and
// pictures; HTML and plain text are the fallbacks.

#include "operations.h"
#include "section_headers.h"
#include "window.h"

#include "framework/interaction.h"
#include "rtf/rtf.h"
#include "terdoc/document.h"
#include "terdoc/formats.h"
#include "terdoc/objects.h"

#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace ter {

namespace {

const QString kFragmentMime = QStringLiteral("application/x-qneditor-ter-fragment");
// The RTF that the control writes comes first; word processors offer one of these.
const QString kRtfMimes[] = {QStringLiteral("text/rtf"), QStringLiteral("application/rtf")};

struct CopiedFragment {
    QByteArray token;
    QTextDocumentFragment fragment;
};
CopiedFragment& lastCopy() {
    static CopiedFragment copy;
    return copy;
}

// The pictures that `text` shows from `from` are added to `to`, and `text` shows them from there.
// Their new numbers.
std::vector<int> carryPictures(const terdoc::Document& from, QTextDocument& text,
                               terdoc::Document& to) {
    std::vector<int> carried;
    for (int position = text.characterCount() - 1; position >= 0; --position) {
        if (text.characterAt(position) != QChar::ObjectReplacementCharacter) continue;
        QTextCursor cursor(&text);
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        const terdoc::Picture* picture = from.picture(terdoc::pictureIdOf(cursor.charFormat()));
        if (!picture) continue;
        carried.push_back(to.addPicture(*picture));
        to.insertPicture(cursor, carried.back());
    }
    return carried;
}

// The RTF of a copied fragment of `window`'s document.
QByteArray fragmentRtf(TerWindow& window, const QTextDocumentFragment& fragment) {
    terdoc::Document copy;
    QTextCursor cursor(&copy.text());
    cursor.insertFragment(fragment);
    carryPictures(window.model(), copy.text(), copy);
    return rtf::write(copy);
}

QByteArray offeredRtf(const QMimeData& data) {
    for (const QString& mime : kRtfMimes) {
        const QByteArray bytes = data.data(mime);
        if (bytes.startsWith("{\\rtf")) return bytes;
    }
    return {};
}

// The page set-up belongs to the document copied from, as its headers and footers do.
void dropPageSetup(QTextDocument& text) {
    QTextCursor first(&text);
    QTextBlockFormat format = first.blockFormat();
    terdoc::setPageSetup(format, terdoc::PageSetup());
    first.setBlockFormat(format);
}

// What the RTF reader makes of the bytes, inserted at the cursor with its pictures; damaged RTF
// gives what could be read of it.
void insertRtf(TerWindow& window, QTextCursor& cursor, const QByteArray& bytes) {
    ControlDocument source;
    rtf::read(bytes, source.model());
    removeHeadersFooters(source);
    dropPageSetup(*source.body());
    const std::vector<int> carried = carryPictures(source.model(), *source.body(), window.model());
    // A page header or footer draws its pictures from resources of its own.
    if (window.document() != window.body()) {
        for (const int id : carried) {
            const QUrl name(terdoc::pictureResourceName(id));
            window.document()->addResource(
                QTextDocument::ImageResource, name,
                window.body()->resource(QTextDocument::ImageResource, name));
        }
    }
    QTextCursor all(source.body());
    all.select(QTextCursor::Document);
    cursor.insertFragment(QTextDocumentFragment(all));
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
    data->setData(kRtfMimes[0], fragmentRtf(m_owner, fragment));
    return data;
}

namespace {

bool offersSomethingToPaste(const QMimeData* data) {
    // Asked of the formats only: another program's data comes across only when it is pasted.
    return data && (data->hasText() || data->hasHtml() || data->hasImage() ||
                    std::any_of(std::begin(kRtfMimes), std::end(kRtfMimes),
                                [data](const QString& mime) { return data->hasFormat(mime); }));
}

}  // namespace

bool canPaste() {
    // Asking the clipboard is a round trip to the display server, whose answer wakes the event
    // loop, and the command states are asked each time the loop goes idle: the answer is kept
    // until the clipboard changes, or the two would keep each other going.
    static QPointer<QClipboard> watched;
    static bool known = false;
    static bool pasteable = false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (watched != clipboard) {
        watched = clipboard;
        known = false;
        QObject::connect(clipboard, &QClipboard::dataChanged, [] { known = false; });
        // Where the display server does not report another program's copies, they are seen
        // when the user comes back to the editor.
        QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, clipboard,
                         [] { known = false; });
    }
    if (!known) {
        pasteable = offersSomethingToPaste(clipboard->mimeData());
        known = true;
    }
    return pasteable;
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
    } else if (const QByteArray rtf = plainText ? QByteArray() : offeredRtf(*data);
               !rtf.isEmpty()) {
        insertRtf(window, cursor, rtf);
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
