#include "clipped_draw.h"

#include "terdoc/formats.h"
#include "terdoc/properties.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <vector>

namespace ter {

namespace {

// A paragraph that runs on from above the clip (the page before) into it, with the origin of its
// layout in the document's coordinates.
struct RunOn {
    QTextBlock block;
    QPointF origin;
};

// Qt's text layout draws, of the lines above its clip, the last one too: a paragraph that runs
// on from the page before would bring that page's last line along, out of sight above the text
// area but still text of this page in a PDF, where a search or a copy finds it twice. These are
// the paragraphs (in the body and in table cells alike) that the layout would draw so.
std::vector<RunOn> runningOnto(const QTextDocument& document, const QRectF& clip) {
    std::vector<RunOn> found;
    for (const QTextBlock& block : blocksNear(document, clip.top(), clip.bottom())) {
        const QTextLayout* lines = block.layout();
        if (!block.isVisible() || !lines || lines->lineCount() == 0) continue;
        const QPointF origin = document.documentLayout()->blockBoundingRect(block).topLeft();
        const QRectF drawn = lines->boundingRect().translated(origin);
        if (drawn.bottom() < clip.top() || drawn.top() > clip.bottom()) continue;
        if (lines->lineAt(0).rect().translated(origin).bottom() < clip.top())
            found.push_back({block, origin});
    }
    return found;
}

// Keeps paragraphs out of the layout's drawing while it lives.
class HiddenBlocks {
public:
    explicit HiddenBlocks(const std::vector<RunOn>& blocks) : m_blocks(blocks) { show(false); }
    ~HiddenBlocks() { show(true); }
    HiddenBlocks(const HiddenBlocks&) = delete;
    HiddenBlocks& operator=(const HiddenBlocks&) = delete;

private:
    void show(bool visible) {
        for (RunOn runOn : m_blocks) runOn.block.setVisible(visible);  // a flag only, no relayout
    }
    const std::vector<RunOn>& m_blocks;
};

// A mark over part of a line as the layout draws a selection of its format: its background and
// the spelling wave.
void drawMark(QPainter& painter, const QTextLine& line, const RunOn& runOn, int start, int end,
              const QTextCharFormat& format) {
    start = std::max(start, line.textStart());
    end = std::min(end, line.textStart() + line.textLength());
    if (start >= end) return;
    const double left = runOn.origin.x() + line.cursorToX(start);
    const double right = runOn.origin.x() + line.cursorToX(end);
    const double top = runOn.origin.y() + line.y();
    if (format.background().style() != Qt::NoBrush)
        painter.fillRect(QRectF(left, top, right - left, line.height()), format.background());
    if (format.underlineStyle() != QTextCharFormat::SpellCheckUnderline) return;
    // As Qt draws the wave: half a period of 2 pixels, one pixel high, just under the baseline.
    const double middle = top + line.ascent() + 2;
    QPainterPath wave(QPointF(left, middle));
    for (double x = left, rise = -1; x < right; x += 2, rise = -rise)
        wave.quadTo(x + 1, middle + rise, x + 2, middle);
    painter.save();
    painter.setClipRect(QRectF(left, top, right - left, line.height()), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(
        format.underlineColor().isValid() ? format.underlineColor() : painter.pen().color(), 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(wave);
    painter.restore();
}

// The lines of a paragraph that runs on onto the page, with its background and its marks, drawn
// one by one: the lines above the page stay out of its PDF. Its list mark stands on its first
// line, on a page before.
void drawRunOn(QPainter& painter, const RunOn& runOn,
               const QAbstractTextDocumentLayout::PaintContext& context) {
    const QRectF& clip = context.clip;
    const QTextLayout& lines = *runOn.block.layout();
    const QBrush background = runOn.block.blockFormat().background();
    if (background.style() != Qt::NoBrush)
        painter.fillRect(lines.boundingRect().translated(runOn.origin), background);
    const int blockStart = runOn.block.position();
    painter.save();
    painter.setPen(context.palette.color(QPalette::Text));
    for (int i = 0; i < lines.lineCount(); ++i) {
        const QTextLine line = lines.lineAt(i);
        const QRectF box = line.rect().translated(runOn.origin);
        if (box.top() > clip.bottom()) break;
        if (box.bottom() < clip.top()) continue;
        line.draw(&painter, runOn.origin);
        for (const auto& mark : context.selections)
            drawMark(painter, line, runOn, mark.cursor.selectionStart() - blockStart,
                     mark.cursor.selectionEnd() - blockStart, mark.format);
    }
    painter.restore();
}

double topOf(const QTextDocument& document, const QTextBlock& block) {
    return document.documentLayout()->blockBoundingRect(block).top();
}

// A table row begins with the first paragraph of its first cell.
bool startsRow(const QTextBlock& block) {
    const QTextTable* table = QTextCursor(block).currentTable();
    if (!table) return true;
    const QTextTableCell cell = table->cellAt(block.position());
    return cell.column() == 0 && cell.firstPosition() == block.position();
}

}  // namespace

std::vector<QTextBlock> blocksNear(const QTextDocument& document, double top, double bottom) {
    // The last paragraph whose top is at or above `top`: tops grow down the document, except
    // inside a table row, whose cells each start at the row's top.
    int low = 0;
    int high = document.blockCount() - 1;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (topOf(document, document.findBlockByNumber(middle)) <= top)
            low = middle;
        else
            high = middle - 1;
    }
    QTextBlock block = document.findBlockByNumber(low);
    while (block.previous().isValid() && !startsRow(block)) block = block.previous();
    if (block.previous().isValid()) block = block.previous();
    std::vector<QTextBlock> found;
    for (; block.isValid(); block = block.next()) {
        if (startsRow(block) && topOf(document, block) > bottom) break;
        found.push_back(block);
    }
    return found;
}

void drawWithinClip(QPainter& painter, QTextDocument& document,
                    const QAbstractTextDocumentLayout::PaintContext& context) {
    const std::vector<RunOn> runOn = runningOnto(document, context.clip);
    {
        const HiddenBlocks hidden(runOn);
        document.documentLayout()->draw(&painter, context);
    }
    for (const RunOn& paragraph : runOn) drawRunOn(painter, paragraph, context);
}

void drawParagraphBorders(QPainter& painter, const QTextDocument& document, const QRectF& clip) {
    const QAbstractTextDocumentLayout& layout = *document.documentLayout();
    const double margin = document.documentMargin();
    const QRectF textArea =
        layout.frameBoundingRect(document.rootFrame()).adjusted(margin, 0, -margin, 0);
    painter.save();
    painter.setClipping(false);  // a border at the edge of the text area stands just outside it
    painter.setPen(QPen(Qt::black, 1));
    for (const QTextBlock& block : blocksNear(document, clip.top(), clip.bottom())) {
        const unsigned borders = terdoc::paragraphAttributes(block.blockFormat()).borders;
        if (!borders) continue;
        QRectF rect = layout.blockBoundingRect(block);
        // A paragraph of the text area spans it: Qt reports the empty paragraph that follows a
        // table as standing beside the table.
        if (QTextCursor(block).currentFrame() == document.rootFrame()) {
            rect.setLeft(textArea.left());
            rect.setRight(textArea.right());
        }
        if (!rect.intersects(clip)) continue;
        const QTextBlockFormat format = block.blockFormat();
        const QRectF box = rect.adjusted(format.leftMargin() - 2, format.topMargin() - 1,
                                         2 - format.rightMargin(), 1 - format.bottomMargin());
        if (borders & terdoc::kParaBorderTop) painter.drawLine(box.topLeft(), box.topRight());
        if (borders & terdoc::kParaBorderBottom)
            painter.drawLine(box.bottomLeft(), box.bottomRight());
        if (borders & terdoc::kParaBorderLeft) painter.drawLine(box.topLeft(), box.bottomLeft());
        if (borders & terdoc::kParaBorderRight) painter.drawLine(box.topRight(), box.bottomRight());
    }
    painter.restore();
}

}  // namespace ter
