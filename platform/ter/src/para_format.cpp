// Paragraph formatting: alignment, borders, spacing, indents, lists and bullets.

#include "operations.h"
#include "window.h"

#include "ter/ter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace ter {

namespace {

struct AlignmentFlag {
    UINT flag;
    Qt::Alignment alignment;
};
constexpr AlignmentFlag kAlignments[] = {{kParaCentre, Qt::AlignHCenter},
                                         {kParaRight, Qt::AlignRight},
                                         {kParaJustify, Qt::AlignJustify},
                                         {kParaLeft, Qt::AlignLeft}};

// Applies `change` to the block format of every paragraph that the selection touches.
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
        change(format);
        at.setBlockFormat(format);
        if (block == last) break;
    }
    cursor.endEditBlock();
    if (repaint) window.repaintNow();
    return true;
}

int toTwips(double pixels) {
    return pixelsToTwips(pixels);
}

QTextBlock lineBlock(TerWindow& window, long line) {
    if (line < 0) return window.cursor().block();
    return window.document()->findBlockByNumber(static_cast<int>(line));
}

void applySpacing(QTextBlockFormat& f, int before, int after, int exact, int percent) {
    if (before >= 0) f.setTopMargin(twipsToPixels(before));
    if (after >= 0) f.setBottomMargin(twipsToPixels(after));
    if (exact != kKeepExact) f.setProperty(kExactSpacing, std::max(0, exact));
    if (percent >= 0) f.setProperty(kSpacingPercent, percent);
    const int fixed = f.intProperty(kExactSpacing);
    if (fixed > 0)
        f.setLineHeight(twipsToPixels(fixed), QTextBlockFormat::FixedHeight);
    else
        f.setLineHeight(100 + f.intProperty(kSpacingPercent), QTextBlockFormat::ProportionalHeight);
}

}  // namespace

UINT paraFlags(const QTextBlock& block, bool header, bool footer) {
    const QTextBlockFormat format = block.blockFormat();
    UINT flags = kParaLeft;
    const Qt::Alignment horizontal = format.alignment() & Qt::AlignHorizontal_Mask;
    for (const AlignmentFlag& entry : kAlignments) {
        if (horizontal & entry.alignment) flags = entry.flag;
    }
    if (horizontal == Qt::AlignJustify) flags = kParaJustify;
    flags |= static_cast<UINT>(format.intProperty(kParaBorders)) & kParaBorderAll;
    if (header) flags |= kParaHeader;
    if (footer) flags |= kParaFooter;
    return flags;
}

bool setParaFlags(TerWindow& window, UINT flags, bool on) {
    return changeBlocks(window, TRUE, [&](QTextBlockFormat& f) {
        if (flags & kParaAlignMask) {
            Qt::Alignment alignment = Qt::AlignLeft;
            for (const AlignmentFlag& entry : kAlignments) {
                if (on && (flags & entry.flag)) alignment = entry.alignment;
            }
            f.setAlignment(alignment);
        }
        if (flags & kParaBorderAll) {
            UINT borders = static_cast<UINT>(f.intProperty(kParaBorders));
            borders = on ? (borders | (flags & kParaBorderAll)) : (borders & ~flags);
            f.setProperty(kParaBorders, static_cast<int>(borders & kParaBorderAll));
        }
    });
}

bool changeIndent(TerWindow& window, int deltaLeft, int deltaRight, int deltaFirst) {
    return changeBlocks(window, TRUE, [&](QTextBlockFormat& f) {
        f.setLeftMargin(std::max(0.0, f.leftMargin() + twipsToPixels(deltaLeft)));
        f.setRightMargin(std::max(0.0, f.rightMargin() + twipsToPixels(deltaRight)));
        f.setTextIndent(f.textIndent() + twipsToPixels(deltaFirst));
    });
}

bool insertPageBreak(TerWindow& window) {
    QTextCursor cursor = window.cursor();
    QTextBlockFormat format = cursor.blockFormat();
    cursor.insertBlock();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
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
    const QTextBlockFormat f = block.blockFormat();
    if (left) *left = toTwips(f.leftMargin());
    if (right) *right = toTwips(f.rightMargin());
    if (firstIndent) *firstIndent = toTwips(f.textIndent());
    if (before) *before = toTwips(f.topMargin());
    if (after) *after = toTwips(f.bottomMargin());
    if (exactSpacing) *exactSpacing = f.intProperty(kExactSpacing);
    if (spacingPercent) *spacingPercent = f.intProperty(kSpacingPercent);
    if (flags) *flags = paraFlags(block, target == Target::Header, target == Target::Footer);
    return TRUE;
}

BOOL TerSetParaSpacing2(HWND hwnd, int before, int after, int exact, int percent, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    return changeBlocks(*window, repaint, [&](QTextBlockFormat& f) {
        applySpacing(f, before, after, exact, percent);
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
    return changeBlocks(*window, TRUE, [&](QTextBlockFormat& f) {
        f.setLeftMargin(twipsToPixels(left));
        f.setRightMargin(twipsToPixels(right));
        f.setTextIndent(twipsToPixels(first));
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
