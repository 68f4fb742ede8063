// Pictures, frames, footnotes, hyperlinks, bookmarks and page fields.

#include "buffers.h"
#include "frames.h"
#include "operations.h"
#include "page_layout.h"
#include "page_view.h"
#include "window.h"

#include "ter/ter.h"
#include "terdoc/objects.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <cmath>

namespace ter {

std::vector<QTextFrame*> textFrames(const QTextDocument& document) {
    std::vector<QTextFrame*> frames;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (!qobject_cast<QTextTable*>(frame)) frames.push_back(frame);
    }
    return frames;
}

namespace {

// Clipboard formats of TerPastePicture.
constexpr int CF_BITMAP = 2;
constexpr int CF_METAFILEPICT = 3;
constexpr int CF_DIB = 8;
constexpr int CF_ENHMETAFILE = 14;

terdoc::PictureType pictureType(const QByteArray& format) {
    if (format == "jpeg" || format == "jpg") return terdoc::PictureType::Jpeg;
    if (format == "bmp") return terdoc::PictureType::Bmp;
    if (format == "gif") return terdoc::PictureType::Gif;
    return terdoc::PictureType::Png;
}

// Pictures are kept by the document model in their own bytes; formats that the model does not
// keep are stored as PNG.
int insertImage(TerWindow& window, QByteArray data, QByteArray format, BOOL repaint) {
    QImage image = QImage::fromData(data);
    if (image.isNull() || !window.editable()) return 0;
    if (format != "png" && format != "jpeg" && format != "jpg" && format != "bmp" &&
        format != "gif") {
        data.clear();
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        format = "png";
    }
    QTextCursor cursor = window.cursor();
    if (cursor.hasSelection() && !window.deleteSelectionChecked(cursor)) return 0;
    terdoc::Picture picture;
    picture.type = pictureType(format);
    picture.data = data;
    picture.sourceWidth = image.width();
    picture.sourceHeight = image.height();
    picture.width = pixelsToTwips(image.width());
    picture.height = pixelsToTwips(image.height());
    const int id = window.model().addPicture(picture);
    if (window.document() != window.body()) {
        window.document()->addResource(QTextDocument::ImageResource,
                                       QUrl(terdoc::pictureResourceName(id)), image);
    }
    window.model().insertPicture(cursor, id);
    window.setCursor(cursor);
    if (repaint) window.repaintNow();
    return id;
}

// The character of a picture, as a cursor selecting it.
bool findPicture(TerWindow& window, int id, QTextCursor* found) {
    for (QTextBlock block = window.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (terdoc::pictureIdOf(fragment.charFormat()) != id) continue;
            *found = QTextCursor(window.document());
            found->setPosition(fragment.position());
            found->setPosition(fragment.position() + 1, QTextCursor::KeepAnchor);
            return true;
        }
    }
    return false;
}

// The box of an inline object of `size` at a position of a document, in its layout: the object
// stands on its line's baseline.
QRectF inlineBox(const QTextDocument& document, int position, QSizeF size) {
    const QTextBlock block = document.findBlock(position);
    const QTextLine line = block.layout()
                               ? block.layout()->lineForTextPosition(position - block.position())
                               : QTextLine();
    if (!line.isValid()) return QRectF(QPointF(), size);
    const QPointF origin = document.documentLayout()->blockBoundingRect(block).topLeft();
    return QRectF(origin + QPointF(line.cursorToX(position - block.position()),
                                   line.y() + line.ascent() - size.height()),
                  size);
}

// Where a picture is drawn in the view that shows it, in the view's own pixels at its zoom: the
// coordinates of the mouse notifications and of TerPointToLineCol.
QRectF shownPicture(TerWindow& window, const QTextCursor& picture) {
    const QTextImageFormat format = picture.charFormat().toImageFormat();
    const QSizeF size(format.width(), format.height());
    const int position = picture.selectionStart();
    if (!window.pageMode())
        return window.edit()->toViewport(inlineBox(*window.document(), position, size));
    const PageView* view = window.findChild<PageView*>();
    int page = 0;
    QRectF paper;
    if (window.target() == Target::Body) {
        paper = window.layout().objectRect(position, size, &page);
    } else {
        // The page header and footer are drawn alike on every page; the first one stands for them.
        const QTextDocument& margin = *window.document();
        const QRectF area = window.target() == Target::Header ? window.layout().headerArea()
                                                              : window.layout().footerArea();
        const QPointF origin = window.target() == Target::Header
                                   ? area.topLeft()
                                   : QPointF(area.left(), area.bottom() - margin.size().height());
        paper = inlineBox(margin, position, size).translated(origin);
    }
    return QRectF(view->fromPaper(page, paper.topLeft()), size * (window.zoom() / 100.0));
}

double zoomOf(const TerWindow& window) {
    return window.zoom() / 100.0;
}

QTextCharFormat linkAtCaret(TerWindow& window, int* start, int* end) {
    const QTextCursor cursor = window.cursor();
    const QTextBlock block = cursor.block();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int from = fragment.position();
        const int to = from + fragment.length();
        if (!fragment.charFormat().isAnchor() || cursor.position() < from || cursor.position() > to)
            continue;
        // Neighbouring fragments of the same link belong to it.
        *start = from;
        *end = to;
        const QString href = fragment.charFormat().anchorHref();
        for (auto next = it; !(++next).atEnd();) {
            if (next.fragment().charFormat().anchorHref() != href) break;
            *end = next.fragment().position() + next.fragment().length();
        }
        return fragment.charFormat();
    }
    return {};
}

}  // namespace

int TerInsertPictureFile(HWND hwnd, const QString& file, BOOL, int, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window) return 0;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return 0;
    const QByteArray format = QImageReader::imageFormat(file);
    return insertImage(*window, in.readAll(), format, repaint);
}

int TerPastePicture(HWND hwnd, int clipboardFormat, int, int, int, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window) return 0;
    if (clipboardFormat != CF_DIB && clipboardFormat != CF_BITMAP &&
        clipboardFormat != CF_METAFILEPICT && clipboardFormat != CF_ENHMETAFILE)
        return 0;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasImage()) return 0;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    qvariant_cast<QImage>(data->imageData()).save(&buffer, "PNG");
    return insertImage(*window, png, "png", repaint);
}

BOOL GetTerPictureInfo(HWND hwnd, int picture, RECT* rect) {
    TerWindow* window = control(hwnd);
    QTextCursor found;
    if (!window || !rect || !findPicture(*window, picture, &found)) return FALSE;
    const QRectF shown = shownPicture(*window, found);
    rect->left = std::lround(shown.left());
    rect->top = std::lround(shown.top());
    rect->right = rect->left + std::lround(shown.width());
    rect->bottom = rect->top + std::lround(shown.height());
    return TRUE;
}

// The size is given in the view's pixels at its zoom, as GetTerPictureInfo reports it.
BOOL SetTerPictureSize(HWND hwnd, int picture, int width, int height) {
    TerWindow* window = control(hwnd);
    QTextCursor found;
    if (!window || width <= 0 || height <= 0 || !findPicture(*window, picture, &found))
        return FALSE;
    const QSizeF size = QSizeF(width, height) / zoomOf(*window);
    QTextImageFormat format = found.charFormat().toImageFormat();
    format.setWidth(size.width());
    format.setHeight(size.height());
    found.setCharFormat(format);
    // The file formats save the model's size of the picture.
    window->model().setPictureSize(picture, pixelsToTwips(size.width()),
                                   pixelsToTwips(size.height()));
    return TRUE;
}

// Screen units are the view's pixels at its zoom.
int TerScreenToTwipsX(HWND hwnd, int value) {
    const TerWindow* window = control(hwnd);
    return window ? pixelsToTwips(value / zoomOf(*window)) : 0;
}

int TerScreenToTwipsY(HWND hwnd, int value) {
    return TerScreenToTwipsX(hwnd, value);
}

int TerInsertFrame(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window || !window->editable() || window->target() != Target::Body) return 0;
    // -1 takes the default place and size: the left margin, two inches by one.
    QTextFrameFormat format;
    format.setProperty(kFrameX, x < 0 ? 0 : x);
    format.setProperty(kFrameY, y < 0 ? 0 : y);
    format.setProperty(kFrameWidth, width <= 0 ? 2880 : width);
    format.setProperty(kFrameHeight, height <= 0 ? 1440 : height);
    format.setWidth(twipsToPixels(format.intProperty(kFrameWidth)));
    format.setBorder(1);
    format.setPosition(QTextFrameFormat::FloatLeft);
    QTextCursor cursor = window->cursor();
    cursor.insertFrame(format);
    window->setCursor(cursor);
    if (repaint) window->repaintNow();
    return static_cast<int>(textFrames(*window->body()).size());
}

BOOL GetTerFramePos(HWND hwnd, int frame, int* x, int* y, int* width, int* height) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    const auto frames = textFrames(*window->body());
    if (frame < 1 || frame > static_cast<int>(frames.size())) return FALSE;
    const QTextFrameFormat f = frames[static_cast<std::size_t>(frame - 1)]->frameFormat();
    if (x) *x = f.intProperty(kFrameX);
    if (y) *y = f.intProperty(kFrameY);
    if (width) *width = f.intProperty(kFrameWidth);
    if (height) *height = f.intProperty(kFrameHeight);
    return TRUE;
}

BOOL SetTerFramePos(HWND hwnd, int frame, int x, int y, int width, int height) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    const auto frames = textFrames(*window->body());
    if (frame < 1 || frame > static_cast<int>(frames.size()) || width <= 0 || height <= 0)
        return FALSE;
    QTextFrame* target = frames[static_cast<std::size_t>(frame - 1)];
    QTextFrameFormat f = target->frameFormat();
    f.setProperty(kFrameX, x);
    f.setProperty(kFrameY, y);
    f.setProperty(kFrameWidth, width);
    f.setProperty(kFrameHeight, height);
    f.setWidth(twipsToPixels(width));
    target->setFrameFormat(f);
    return TRUE;
}

BOOL TerInsertFootnote(HWND hwnd, const QString& mark, const QString& text, UINT, int kind,
                       BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window || !window->editable() || mark.isEmpty()) return FALSE;
    QTextCursor cursor = window->cursor();
    QTextCharFormat format = cursor.charFormat();
    format.setObjectType(QTextFormat::NoObject);
    QTextCharFormat markFormat = format;
    markFormat.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    markFormat.setToolTip(text);
    cursor.insertText(mark, markFormat);
    cursor.insertText(QString(terdoc::kObjectChar),
                      terdoc::footnoteFormat({text, kind == kEndnote}, format));
    cursor.setCharFormat(format);
    window->setCursor(cursor);
    if (repaint) window->repaintNow();
    return TRUE;
}

BOOL GetTerLinkInfo(HWND hwnd, char* text, char* target, int) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    int start = 0, end = 0;
    const QTextCharFormat format = linkAtCaret(*window, &start, &end);
    copyToBuffer(QString(), text, kLinkBufferSize);
    copyToBuffer(QString(), target, kLinkBufferSize);
    if (!format.isAnchor()) return FALSE;
    QTextCursor range(window->document());
    range.setPosition(start);
    range.setPosition(end, QTextCursor::KeepAnchor);
    copyToBuffer(range.selectedText(), text, kLinkBufferSize);
    copyToBuffer(format.anchorHref(), target, kLinkBufferSize);
    return TRUE;
}

BOOL SetTerLinkAddress(HWND hwnd, const QString& target) {
    TerWindow* window = control(hwnd);
    if (!window || !window->editable()) return FALSE;
    int start = 0, end = 0;
    if (!linkAtCaret(*window, &start, &end).isAnchor()) return FALSE;
    QTextCursor range(window->document());
    range.setPosition(start);
    range.setPosition(end, QTextCursor::KeepAnchor);
    QTextCharFormat change;
    change.setAnchorHref(target);
    range.mergeCharFormat(change);
    return TRUE;
}

BOOL SetTerLinkText(HWND hwnd, const QString& text, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window || !window->editable() || text.isEmpty()) return FALSE;
    int start = 0, end = 0;
    const QTextCharFormat format = linkAtCaret(*window, &start, &end);
    if (!format.isAnchor()) return FALSE;
    QTextCursor range(window->document());
    range.setPosition(start);
    range.setPosition(end, QTextCursor::KeepAnchor);
    range.insertText(text, format);
    if (repaint) window->repaintNow();
    return TRUE;
}

BOOL TerInsertLink(HWND hwnd, const QString& text, const QString& target, int, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window || !window->editable() || text.isEmpty() || target.isEmpty()) return FALSE;
    QTextCursor cursor = window->cursor();
    if (cursor.hasSelection() && !window->deleteSelectionChecked(cursor)) return FALSE;
    QTextCharFormat format = cursor.charFormat();
    format.setAnchor(true);
    format.setAnchorHref(target);
    format.setFontUnderline(true);
    format.setForeground(QColor(0, 0, 255));
    cursor.insertText(text, format);
    // Typing after the link is plain text again.
    QTextCharFormat plain = format;
    plain.setAnchor(false);
    plain.clearProperty(QTextFormat::AnchorHref);
    plain.setFontUnderline(false);
    plain.clearForeground();
    cursor.setCharFormat(plain);
    window->setCursor(cursor);
    if (repaint) window->repaintNow();
    return TRUE;
}

int GetTerBookmark(HWND hwnd, int index, char* name) {
    TerWindow* window = control(hwnd);
    if (!window) return 0;
    const int count = static_cast<int>(window->bookmarks.size());
    if (index < 0) return count;
    if (index >= count) return 0;
    copyToBuffer(window->bookmarks[static_cast<std::size_t>(index)].name, name, 256);
    return 1;
}

BOOL TerInsertBookmark(HWND hwnd, long line, int col, const QString& name) {
    TerWindow* window = control(hwnd);
    if (!window || name.isEmpty() || window->target() != Target::Body) return FALSE;
    const long position = TerLineColToPos(hwnd, line, col);
    if (position < 0) return FALSE;
    TerDeleteBookmark(hwnd, name);  // a name marks one place
    QTextCursor cursor(window->body());
    cursor.setPosition(window->map().toQt(position));
    window->bookmarks.push_back({name, cursor});
    return TRUE;
}

BOOL TerInsertBookmarkAtCursor(HWND hwnd, const QString& name) {
    long line = 0;
    int col = 0;
    if (!GetTerCursorPos(hwnd, &line, &col)) return FALSE;
    return TerInsertBookmark(hwnd, line, col, name);
}

BOOL TerDeleteBookmark(HWND hwnd, const QString& name) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    const auto before = window->bookmarks.size();
    std::erase_if(window->bookmarks, [&](const Bookmark& b) { return b.name == name; });
    return window->bookmarks.size() != before;
}

BOOL TerGoToBookmark(HWND hwnd, const QString& name, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    for (const Bookmark& bookmark : window->bookmarks) {
        if (bookmark.name != name) continue;
        window->setTarget(Target::Body);
        QTextCursor cursor(window->body());
        cursor.setPosition(bookmark.cursor.position());
        window->setCursor(cursor);
        if (repaint) window->repaintNow();
        return TRUE;
    }
    return FALSE;
}

bool insertPageField(TerWindow& window, int kind) {
    if (!window.editable()) return false;
    QTextCursor cursor = window.cursor();
    QTextCharFormat format = cursor.charFormat();
    format.setObjectType(QTextFormat::NoObject);
    const terdoc::FieldKind fieldKind =
        kind == 1 ? terdoc::FieldKind::PageNumber : terdoc::FieldKind::PageCount;
    cursor.insertText(QString(terdoc::kObjectChar),
                      terdoc::fieldFormat({fieldKind, QString(), QStringLiteral("1")}, format));
    cursor.setCharFormat(format);
    window.setCursor(cursor);
    return true;
}

}  // namespace ter
