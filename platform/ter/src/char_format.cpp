// Character formatting: style bits, font, size, colours and the font-id table.

#include "buffers.h"
#include "operations.h"
#include "runs.h"
#include "window.h"

#include "base/cp1252.h"
#include "ter/ter.h"
#include "terdoc/properties.h"

#include <QTextBlock>
#include <QTextDocument>

namespace ter {

namespace {

constexpr UINT kQtStyles = kStyleUnderline | kStyleBold | kStyleItalic | kStyleStrike;

template <typename Change>
bool changeFormat(HWND hwnd, BOOL repaint, Change change) {
    TerWindow* window = control(hwnd);
    if (!window || !window->editable()) return false;
    QTextCursor cursor = window->cursor();
    forEachRun(cursor, change);
    window->setCursor(cursor);
    if (repaint) window->repaintNow();
    return true;
}

// The format as the document shows it, with the document's defaults filled in.
QTextCharFormat resolved(const QTextDocument& document, QTextCharFormat format) {
    const QFont font = format.font().resolve(document.defaultFont());
    if (format.fontFamilies().toStringList().isEmpty()) format.setFontFamilies({font.family()});
    if (format.fontPointSize() <= 0) format.setFontPointSize(font.pointSizeF());
    return format;
}

COLORREF toColorRef(const QBrush& brush, COLORREF fallback) {
    if (brush.style() == Qt::NoBrush) return fallback;
    const QColor c = brush.color();
    return RGB(c.red(), c.green(), c.blue());
}

QColor toColor(COLORREF colour) {
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

}  // namespace

UINT styleBitsOf(const QTextCharFormat& format) {
    UINT bits = static_cast<UINT>(format.intProperty(terdoc::kStyleBitsProperty)) & ~kQtStyles;
    if (format.fontUnderline()) bits |= kStyleUnderline;
    if (format.fontWeight() >= QFont::Bold) bits |= kStyleBold;
    if (format.fontItalic()) bits |= kStyleItalic;
    if (format.fontStrikeOut()) bits |= kStyleStrike;
    return bits;
}

void applyStyleBits(QTextCharFormat& format, UINT bits, bool on) {
    if (bits & kStyleUnderline) format.setFontUnderline(on);
    if (bits & kStyleBold) format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    if (bits & kStyleItalic) format.setFontItalic(on);
    if (bits & kStyleStrike) format.setFontStrikeOut(on);
    UINT extra = static_cast<UINT>(format.intProperty(terdoc::kStyleBitsProperty));
    extra = on ? (extra | (bits & ~kQtStyles)) : (extra & ~bits);
    if (extra)
        format.setProperty(terdoc::kStyleBitsProperty, static_cast<int>(extra));
    else
        format.clearProperty(terdoc::kStyleBitsProperty);
}

bool setCharStyle(TerWindow& window, UINT bits, bool on) {
    return changeFormat(&window, FALSE, [&](QTextCharFormat& f) { applyStyleBits(f, bits, on); });
}

UINT caretStyle(TerWindow& window) {
    return styleBitsOf(window.cursor().charFormat());
}

BOOL SetTerCharStyle(HWND hwnd, UINT bits, BOOL on, BOOL repaint) {
    // Protection may be lifted on read-only text as well: the host clears it at set-up.
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    QTextCursor cursor = window->cursor();
    forEachRun(cursor, [&](QTextCharFormat& f) { applyStyleBits(f, bits, on); });
    window->setCursor(cursor);
    if (repaint) window->repaintNow();
    return TRUE;
}

BOOL SetTerFont(HWND hwnd, const QString& face, BOOL repaint) {
    if (face.isEmpty()) return FALSE;
    return changeFormat(hwnd, repaint, [&](QTextCharFormat& f) { f.setFontFamilies({face}); });
}

BOOL SetTerPointSize(HWND hwnd, int points, BOOL repaint) {
    if (points <= 0) return FALSE;
    return changeFormat(hwnd, repaint, [&](QTextCharFormat& f) { f.setFontPointSize(points); });
}

BOOL SetTerTextColor(HWND hwnd, COLORREF colour, BOOL repaint) {
    return changeFormat(hwnd, repaint,
                        [&](QTextCharFormat& f) { f.setForeground(toColor(colour)); });
}

BOOL SetTerBkColor(HWND hwnd, COLORREF colour, BOOL repaint) {
    return changeFormat(hwnd, repaint, [&](QTextCharFormat& f) {
        if (colour == RGB(255, 255, 255))
            f.clearBackground();
        else
            f.setBackground(toColor(colour));
    });
}

int GetTerInputFontId(HWND hwnd) {
    TerWindow* window = control(hwnd);
    if (!window) return -1;
    return window->fontTable().idOf(resolved(*window->document(), window->cursor().charFormat()));
}

int GetTerFontId(HWND hwnd, long line, int col) {
    TerWindow* window = control(hwnd);
    if (!window) return -1;
    QTextCursor probe = window->cursor();
    if (line >= 0) {
        const long position = TerLineColToPos(hwnd, line, col);
        if (position < 0) return -1;
        probe.setPosition(window->map().toQt(position));
    } else {
        probe.clearSelection();
    }
    // The character at the caret is the one after it.
    QTextCursor next(probe);
    if (next.movePosition(QTextCursor::NextCharacter) && !probe.atBlockEnd()) probe = next;
    return window->fontTable().idOf(resolved(*window->document(), probe.charFormat()));
}

BOOL GetFontInfo(HWND hwnd, int fontId, char* face, int* points, UINT* style, int faceSize) {
    TerWindow* window = control(hwnd);
    if (!window || (face && faceSize < 1)) return FALSE;
    if (fontId == kCurrentFont) fontId = GetTerInputFontId(hwnd);
    const QTextCharFormat* found = window->fontTable().find(fontId);
    if (!found) return FALSE;
    const QTextCharFormat& format = *found;
    if (face) copyToBuffer(format.fontFamilies().toStringList().value(0), face, faceSize);
    if (points) *points = static_cast<int>(format.fontPointSize() + 0.5);
    if (style) *style = styleBitsOf(format);
    return TRUE;
}

BOOL GetTerFontColors(HWND hwnd, int fontId, COLORREF* text, COLORREF* background) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    if (fontId == kCurrentFont) fontId = GetTerInputFontId(hwnd);
    const QTextCharFormat* found = window->fontTable().find(fontId);
    if (!found) return FALSE;
    const QTextCharFormat& format = *found;
    if (text) *text = toColorRef(format.foreground(), RGB(0, 0, 0));
    if (background) *background = toColorRef(format.background(), RGB(255, 255, 255));
    return TRUE;
}

BOOL TerChangeCase(HWND hwnd, BOOL upper, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window || !window->editable()) return FALSE;
    const QTextCursor selection = window->cursor();
    if (!selection.hasSelection() || window->selectionTouchesProtected(selection)) return FALSE;
    const int start = selection.selectionStart();
    const int end = selection.selectionEnd();
    QTextCursor cursor(window->document());
    cursor.beginEditBlock();
    for (int position = start; position < end; ++position) {
        cursor.setPosition(position + 1);
        const QTextCharFormat format = cursor.charFormat();
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        const QString current = cursor.selectedText();
        const QChar changed =
            upper ? cp1252::toUpper(current.at(0)) : cp1252::toLower(current.at(0));
        if (changed != current.at(0)) cursor.insertText(QString(changed), format);
    }
    cursor.endEditBlock();
    QTextCursor restored(window->document());
    restored.setPosition(start);
    restored.setPosition(end, QTextCursor::KeepAnchor);
    window->setCursor(restored);
    if (repaint) window->repaintNow();
    return TRUE;
}

}  // namespace ter
