// Transfer of the whole document to and from memory and files, and the document information.

#include "buffers.h"
#include "model_sync.h"
#include "window.h"

#include "framework/interaction.h"
#include "rtf/docx.h"
#include "rtf/rtf.h"

#include "ter/ter.h"
#include "terdoc/document.h"
#include "terdoc/objects.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <cstring>

namespace ter {

namespace {

constexpr int kDocInfoItems[] = {INFO_TITLE, INFO_AUTHOR, INFO_COMPANY, INFO_COMMENT,
                                 INFO_DOC_COMMENTS};

bool validInfoItem(int item) {
    return std::find(std::begin(kDocInfoItems), std::end(kDocInfoItems), item) !=
           std::end(kDocInfoItems);
}

// Fields become their visible text and footnote anchors go: HTML has no place for either.
// Pictures stay.
void flattenObjects(QTextDocument& document) {
    const TextMap map(document);
    for (auto it = map.fields().rbegin(); it != map.fields().rend(); ++it) {
        QTextCursor cursor(&document);
        cursor.setPosition(it->qtStart);
        cursor.setPosition(it->qtEnd, QTextCursor::KeepAnchor);
        QTextCharFormat format = cursor.charFormat();
        format.setObjectType(QTextFormat::NoObject);
        cursor.insertText(it->text, format);
    }
    for (int position = document.characterCount() - 1; position >= 0; --position) {
        if (document.characterAt(position) != terdoc::kObjectChar) continue;
        QTextCursor cursor(&document);
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        // Pictures share the object character; they stay, as images of the page.
        if (cursor.charFormat().isImageFormat()) continue;
        cursor.removeSelectedText();
    }
}

// The body as HTML with the document's character set declared; pictures are handed to `image`,
// which gives the address that the page uses for each.
template <typename ImageSink>
QByteArray toHtml(TerWindow& window, ImageSink image) {
    std::unique_ptr<QTextDocument> copy = terdoc::cloneText(*window.body());
    flattenObjects(*copy);
    const QString title = window.model().info(INFO_TITLE);
    if (!title.isEmpty()) copy->setMetaInformation(QTextDocument::DocumentTitle, title);
    QString html = copy->toHtml();
    for (int id = 1; const terdoc::Picture* picture = window.model().picture(id); ++id) {
        const QImage content = QImage::fromData(picture->data);
        if (content.isNull()) continue;
        html.replace(QStringLiteral("src=\"%1\"").arg(terdoc::pictureResourceName(id)),
                     QStringLiteral("src=\"%1\"").arg(image(id, content)));
    }
    if (!html.contains(QLatin1String("charset"), Qt::CaseInsensitive))
        html.replace(QLatin1String("<head>"),
                     QLatin1String("<head><meta http-equiv=\"Content-Type\" "
                                   "content=\"text/html; charset=utf-8\" />"));
    return html.toUtf8();
}

QString dataUri(int, const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

void resetContent(TerWindow& window) {
    window.setTarget(Target::Body);
    clearHeadersFooters(window);
    window.bookmarks().clear();
}

bool loadBytes(TerWindow& window, const QByteArray& bytes, int format) {
    if (bytes.isEmpty() || bytes == "\r" || bytes == "\r\n") {
        resetContent(window);
        window.model().clear();
        return true;
    }
    // The default format takes what the bytes are: RTF, a DOCX package or HTML.
    if (format == SAVE_DEFAULT) {
        format = bytes.startsWith("{\\rtf")        ? SAVE_RTF
                 : bytes.startsWith("PK")          ? SAVE_DOCX
                 : bytes.trimmed().startsWith('<') ? SAVE_HTML
                                                   : SAVE_RTF;
    }
    if (format == SAVE_RTF && !bytes.startsWith("{\\rtf")) return false;  // not RTF at all
    resetContent(window);
    if (format == SAVE_HTML) {
        window.model().clear();
        window.body()->setHtml(QString::fromUtf8(bytes));
        return true;
    }
    const rtf::ReadResult result = format == SAVE_DOCX ? rtf::readDocx(bytes, window.model())
                                                       : rtf::read(bytes, window.model());
    takeFromModel(window);
    if (!result.ok) {
        // What could be read stays; the user hears that the file is damaged.
        framework::AfxMessageBox(window.message(MSG_CORRUPT_FORMAT),
                                 framework::MB_OK | framework::MB_ICONEXCLAMATION);
    }
    return true;
}

QByteArray saveBytes(TerWindow& window, int format, bool* ok) {
    *ok = format == SAVE_HTML || format == SAVE_RTF || format == SAVE_DEFAULT;
    if (format == SAVE_HTML) return toHtml(window, dataUri);
    // DOCX is read only; the default format writes RTF.
    if (!*ok) return {};
    return withControlInModel(window, [&] { return rtf::write(window.model()); });
}

}  // namespace

BOOL SetTerSaveFormat(HWND hwnd, int format) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    if (format != SAVE_RTF && format != SAVE_DEFAULT && format != SAVE_HTML && format != SAVE_DOCX)
        return FALSE;
    window->setSaveFormat(format);
    return TRUE;
}

HGLOBAL TerSaveToMemory(HWND hwnd, long* length) {
    if (length) *length = 0;
    TerWindow* window = control(hwnd);
    if (!window) return nullptr;
    bool ok = false;
    const QByteArray bytes = saveBytes(*window, window->saveFormat(), &ok);
    if (!ok) return nullptr;
    HGLOBAL block = GlobalAlloc(static_cast<std::size_t>(bytes.size()) + 1);
    if (!block) return nullptr;
    std::memcpy(GlobalLock(block), bytes.constData(), static_cast<std::size_t>(bytes.size()));
    GlobalUnlock(block);
    if (length) *length = static_cast<long>(bytes.size());
    return block;
}

BOOL TerLoadFromMemory(HWND hwnd, HGLOBAL block, long length, const QString&, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window || !block || length < 0 || static_cast<std::size_t>(length) > GlobalSize(block))
        return FALSE;
    const char* data = static_cast<const char*>(GlobalLock(block));
    const QByteArray bytes(data, static_cast<int>(length));
    GlobalUnlock(block);
    if (!loadBytes(*window, bytes, window->saveFormat())) return FALSE;
    window->body()->clearUndoRedoStacks();  // a loaded document starts its own history
    QTextCursor cursor(window->body());
    window->setCursor(cursor);
    window->invalidate();
    if (repaint) window->repaintNow();
    return TRUE;
}

BOOL TerSaveToFile(HWND hwnd, const QString& file) {
    TerWindow* window = control(hwnd);
    if (!window || file.isEmpty() || window->saveFormat() != SAVE_HTML) return FALSE;
    // Pictures go beside the page, in a folder named after it. Each file, the page included, is
    // written beside its target and takes its place only when whole: a failed save leaves the
    // files that were there.
    const QFileInfo info(file);
    const QString folderName = info.completeBaseName() + QStringLiteral("_archivos");
    bool picturesOk = true;
    const QByteArray html = toHtml(*window, [&](int id, const QImage& image) {
        QDir(info.absolutePath()).mkpath(folderName);
        const QString name = QStringLiteral("imagen%1.png").arg(id);
        QSaveFile picture(info.absolutePath() + QLatin1Char('/') + folderName + QLatin1Char('/') +
                          name);
        picturesOk = picturesOk && picture.open(QIODevice::WriteOnly) &&
                     image.save(&picture, "PNG") && picture.commit();
        return folderName + QLatin1Char('/') + name;
    });
    if (!picturesOk) return FALSE;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return FALSE;
    if (out.write(html) != html.size()) {
        out.cancelWriting();
        return FALSE;
    }
    return out.commit();
}

int GetTerDocInfo(HWND hwnd, int item, char* buffer, int size) {
    TerWindow* window = control(hwnd);
    if (!window || !validInfoItem(item)) return 0;
    return copyToBuffer(window->model().info(item), buffer, size);
}

BOOL SetTerDocInfo(HWND hwnd, int item, const QString& text) {
    TerWindow* window = control(hwnd);
    if (!window || !validInfoItem(item)) return FALSE;
    window->model().setInfo(item, text);
    window->setModified(true);
    return TRUE;
}

}  // namespace ter
