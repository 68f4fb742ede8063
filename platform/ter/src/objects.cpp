// Frames, footnotes, hyperlinks, bookmarks and page fields.

#include "buffers.h"
#include "frames.h"
#include "operations.h"
#include "window.h"

#include "ter/ter.h"
#include "terdoc/objects.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace ter {

std::vector<QTextFrame*> textFrames(const QTextDocument& document) {
    std::vector<QTextFrame*> frames;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (!qobject_cast<QTextTable*>(frame)) frames.push_back(frame);
    }
    return frames;
}

namespace {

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

int TerInsertFrame(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window || !window->editable() || window->target() != Target::Body) return 0;
    // -1 takes the default place and size: the left margin, two inches by one.
    const QTextFrameFormat format = terdoc::placedFrameFormat(
        {x < 0 ? 0 : x, y < 0 ? 0 : y, width <= 0 ? 2880 : width, height <= 0 ? 1440 : height});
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

int GetTerBookmark(HWND hwnd, int index, char* name, int size) {
    TerWindow* window = control(hwnd);
    if (!window) return 0;
    const int count = window->bookmarks().count();
    if (index < 0) return count;
    if (index >= count || (name && size < 1)) return 0;
    copyToBuffer(window->bookmarks().at(index).name, name, size);
    return 1;
}

BOOL TerInsertBookmark(HWND hwnd, long line, int col, const QString& name) {
    TerWindow* window = control(hwnd);
    if (!window || name.isEmpty() || window->target() != Target::Body) return FALSE;
    const long position = TerLineColToPos(hwnd, line, col);
    if (position < 0) return FALSE;
    QTextCursor cursor(window->body());
    cursor.setPosition(window->map().toQt(position));
    window->bookmarks().add(name, cursor);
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
    return window && window->bookmarks().remove(name);
}

BOOL TerGoToBookmark(HWND hwnd, const QString& name, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    const Bookmark* bookmark = window->bookmarks().find(name);
    if (!bookmark) return FALSE;
    window->setTarget(Target::Body);
    QTextCursor cursor(window->body());
    cursor.setPosition(bookmark->cursor.position());
    window->setCursor(cursor);
    if (repaint) window->repaintNow();
    return TRUE;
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
