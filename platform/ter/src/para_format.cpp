// Paragraph formatting: alignment, borders, spacing, indents, lists and bullets.

#include "operations.h"
#include "window.h"

#include "ter/ter.h"
#include "terdoc/formats.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace ter {

namespace {

// Applies `change` to the attributes of every paragraph that the selection touches.
template <typename Change>
bool changeBlocks(TerWindow& window, BOOL repaint, Change change) {
    if (!window.editable()) return false;
    QTextCursor cursor = window.cursor();
    QTextDocument* document = window.document();
    const QTextBlock last = document->findBlock(cursor.selectionEnd());
    cursor.beginEditBlock();
    for (QTextBlock block = document->findBlock(cursor.selectionStart()); block.isValid();
         block = block.next()) {
        QTextCursor at(block);
        QTextBlockFormat format = block.blockFormat();
        terdoc::ParagraphAttributes attributes = terdoc::paragraphAttributes(format);
        change(attributes);
        terdoc::setParagraphAttributes(format, attributes);
        at.setBlockFormat(format);
        if (block == last) break;
    }
    cursor.endEditBlock();
    if (repaint) window.repaintNow();
    return true;
}

QTextBlock lineBlock(TerWindow& window, long line) {
    if (line < 0) return window.cursor().block();
    return window.document()->findBlockByNumber(static_cast<int>(line));
}

}  // namespace

UINT paraFlags(const QTextBlock& block, bool header, bool footer) {
    UINT flags = terdoc::paragraphFlags(block.blockFormat()) & ~kParaHeaderFooter;
    if (header) flags |= kParaHeader;
    if (footer) flags |= kParaFooter;
    return flags;
}

bool setParaFlags(TerWindow& window, UINT flags, bool on) {
    return changeBlocks(window, TRUE, [&](terdoc::ParagraphAttributes& a) {
        if (flags & kParaAlignMask) {
            UINT alignment = kParaLeft;
            for (UINT flag : {kParaCentre, kParaRight, kParaJustify, kParaLeft}) {
                if (on && (flags & flag) == flag) alignment = flag;
            }
            a.alignment = alignment;
        }
        if (flags & kParaBorderAll)
            a.borders = on ? (a.borders | (flags & kParaBorderAll)) : (a.borders & ~flags);
    });
}

bool changeIndent(TerWindow& window, int deltaLeft, int deltaRight, int deltaFirst) {
    return changeBlocks(window, TRUE, [&](terdoc::ParagraphAttributes& a) {
        a.leftIndent = std::max(0, a.leftIndent + deltaLeft);
        a.rightIndent = std::max(0, a.rightIndent + deltaRight);
        a.firstIndent += deltaFirst;
    });
}

bool insertPageBreak(TerWindow& window) {
    QTextCursor cursor = window.cursor();
    cursor.insertBlock();
    QTextBlockFormat format = cursor.blockFormat();
    terdoc::ParagraphAttributes attributes = terdoc::paragraphAttributes(format);
    attributes.pageBreakBefore = true;
    terdoc::setParagraphAttributes(format, attributes);
    cursor.setBlockFormat(format);
    window.setCursor(cursor);
    return true;
}

BOOL SetTerParaFmt(HWND hwnd, UINT flags, BOOL on, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    const bool done = setParaFlags(*window, flags, on);
    if (!repaint) window->invalidate();
    return done;
}

BOOL TerGetParaInfo(HWND hwnd, long line, UINT* flags) {
    return TerGetParaInfo4(hwnd, line, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, flags,
                           nullptr);
}

BOOL TerGetParaInfo4(HWND hwnd, long line, int* left, int* right, int* firstIndent, int* before,
                     int* after, int* exactSpacing, UINT* flags, int* spacingPercent) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    // Lines past the body's are the page header's and then the page footer's (TerPointToLineCol).
    QTextBlock block;
    Target target = window->target();
    const int bodyLines = window->body()->blockCount();
    if (target == Target::Body && line >= bodyLines) {
        const long headerLine = line - bodyLines;
        target = headerLine < window->header()->blockCount() ? Target::Header : Target::Footer;
        block = target == Target::Header
                    ? window->header()->findBlockByNumber(static_cast<int>(headerLine))
                    : window->footer()->findBlockByNumber(
                          static_cast<int>(headerLine - window->header()->blockCount()));
    } else {
        block = lineBlock(*window, line);
    }
    if (!block.isValid()) return FALSE;
    const terdoc::ParagraphAttributes a = terdoc::paragraphAttributes(block.blockFormat());
    if (left) *left = a.leftIndent;
    if (right) *right = a.rightIndent;
    if (firstIndent) *firstIndent = a.firstIndent;
    if (before) *before = a.spaceBefore;
    if (after) *after = a.spaceAfter;
    if (exactSpacing) *exactSpacing = a.exactSpacing;
    if (spacingPercent) *spacingPercent = a.spacingPercent;
    if (flags) *flags = paraFlags(block, target == Target::Header, target == Target::Footer);
    return TRUE;
}

BOOL TerSetParaSpacing2(HWND hwnd, int before, int after, int exact, int percent, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    return changeBlocks(*window, repaint, [&](terdoc::ParagraphAttributes& a) {
        if (before >= 0) a.spaceBefore = before;
        if (after >= 0) a.spaceAfter = after;
        if (exact != kKeepExact) a.exactSpacing = std::max(0, exact);
        if (percent >= 0) a.spacingPercent = percent;
    });
}

BOOL SetTerParaSpacing(HWND hwnd, int before, int after, int exact, BOOL repaint) {
    return TerSetParaSpacing2(hwnd, before, after, exact, -1, repaint);
}

BOOL TerChangeParaIndent(HWND hwnd, int deltaLeft, int deltaRight, int deltaFirst, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    const bool done = changeIndent(*window, deltaLeft, deltaRight, deltaFirst);
    if (!repaint) window->invalidate();
    return done;
}

BOOL SetTerParaIndent(HWND hwnd, int left, int right, int first) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    return changeBlocks(*window, TRUE, [&](terdoc::ParagraphAttributes& a) {
        a.leftIndent = left;
        a.rightIndent = right;
        a.firstIndent = first;
    });
}

int GetTerListInfo(HWND hwnd, int, long line) {
    TerWindow* window = control(hwnd);
    if (!window) return -1;
    const QTextBlock block = lineBlock(*window, line);
    return block.isValid() && block.textList() ? block.textList()->objectIndex() + 1 : 0;
}

int GetTerBulletInfo(HWND hwnd, int reserved, long line) {
    return GetTerListInfo(hwnd, reserved, line);
}

BOOL SetTerBullets(HWND hwnd, BOOL on, int, int level, int, const QString&, const QString&,
                   const QString& bullet, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window || !window->editable()) return FALSE;
    QTextCursor cursor = window->cursor();
    if (!on) {
        for (QTextBlock block = window->document()->findBlock(cursor.selectionStart());
             block.isValid() && block.position() <= cursor.selectionEnd(); block = block.next()) {
            if (QTextList* list = block.textList()) list->remove(block);
            QTextCursor at(block);
            QTextBlockFormat format = block.blockFormat();
            format.setIndent(0);
            at.setBlockFormat(format);
        }
    } else {
        // The bullet's one character chooses the mark; an empty text gives the plain disc.
        static const QTextListFormat::Style kStyles[] = {
            QTextListFormat::ListDisc,      QTextListFormat::ListDisc,
            QTextListFormat::ListCircle,    QTextListFormat::ListSquare,
            QTextListFormat::ListDecimal,   QTextListFormat::ListLowerAlpha,
            QTextListFormat::ListUpperRoman};
        const int code = bullet.isEmpty() ? 0 : bullet.at(0).unicode();
        QTextListFormat format;
        format.setStyle(kStyles[code >= 0 && code <= 6 ? code : 0]);
        format.setIndent(std::max(1, level));
        cursor.createList(format);
    }
    window->setCursor(cursor);
    if (repaint) window->repaintNow();
    return TRUE;
}

}  // namespace ter
