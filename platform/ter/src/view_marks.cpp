#include "view_marks.h"

#include "page_layout.h"
#include "window.h"

#include "terdoc/formats.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QTextBlock>
#include <QTextDocument>

namespace ter {

namespace {

constexpr int kLabelPixels = 9;
const QColor kMarkColour(96, 96, 96);

QFont labelFont(const QPainter& painter) {
    QFont font = painter.font();
    font.setPixelSize(kLabelPixels);
    return font;
}

// A dotted line across `line` with the label on it, its box cleared to `paper`.
void drawBreakLine(QPainter& painter, const QRectF& line, const QString& label,
                   const QColor& paper) {
    painter.save();
    painter.setPen(QPen(kMarkColour, 0, Qt::DotLine));
    painter.drawLine(line.topLeft(), line.topRight());
    painter.setFont(labelFont(painter));
    const double width = painter.fontMetrics().horizontalAdvance(label) + 8;
    const QRectF box(line.center().x() - width / 2, line.top() - kLabelPixels / 2.0 - 1, width,
                     kLabelPixels + 2);
    painter.fillRect(box, paper);
    painter.setPen(kMarkColour);
    painter.drawText(box, Qt::AlignCenter, label);
    painter.restore();
}

// A dashed frame around an area of the page with its label just outside, above or below.
void drawArea(QPainter& painter, const QRectF& area, const QString& label, bool above) {
    painter.save();
    painter.setPen(QPen(kMarkColour, 0, Qt::DashLine));
    painter.drawRect(area);
    painter.setFont(labelFont(painter));
    painter.setPen(kMarkColour);
    const double top = above ? area.top() - kLabelPixels - 2 : area.bottom();
    painter.drawText(QRectF(area.left(), top, area.width(), kLabelPixels + 2),
                     Qt::AlignLeft | Qt::AlignVCenter, label);
    painter.restore();
}

}  // namespace

void drawBreakMarks(const TerWindow& window, QPainter& painter, const QRectF& clip) {
    const QTextDocument* document = window.document();
    const double width = document->textWidth() > 0 ? document->textWidth() : clip.right();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (!terdoc::paragraphAttributes(block.blockFormat()).pageBreakBefore) continue;
        const double top = document->documentLayout()->blockBoundingRect(block).top();
        if (top < clip.top() - kLabelPixels || top > clip.bottom() + kLabelPixels) continue;
        drawBreakLine(painter, QRectF(0, top, width, 0), window.message(MSG_PAGE_BREAK),
                      window.background());
    }
}

namespace {

// The selection of the edited document in the colours the normal view draws it in.
void addSelection(const TerWindow& window, ScreenMarks& marks) {
    const QTextCursor cursor = window.cursor();
    if (!cursor.hasSelection()) return;
    QTextLayout::FormatRange range;
    range.start = cursor.selectionStart();
    range.length = cursor.selectionEnd() - range.start;
    const QPalette& palette = window.palette();
    range.format.setBackground(palette.brush(QPalette::Active, QPalette::Highlight));
    range.format.setForeground(palette.brush(QPalette::Active, QPalette::HighlightedText));
    if (window.target() == Target::Body)
        marks.body.push_back(range);
    else
        marks.margins[window.document()].push_back(range);
}

}  // namespace

// The words underlined in the body and in each header and footer that a page shows, and the
// selection over them.
ScreenMarks pageTextMarks(const TerWindow& window, const PageLayout& layout) {
    ScreenMarks marks;
    if (window.liveSpelling()) {
        marks.body = misspelledWords(*window.body());
        for (int page = 0; page < layout.pageCount(); ++page) {
            for (const PageRegion region : {PageRegion::Header, PageRegion::Footer}) {
                const QTextDocument* margin = layout.margin(page, region);
                if (margin && !marks.margins.count(margin))
                    marks.margins[margin] = misspelledWords(*margin);
            }
        }
    }
    addSelection(window, marks);
    return marks;
}

void drawHeaderFooterMarks(const TerWindow& window, QPainter& painter, const PageLayout& layout,
                           int page) {
    if (!window.headerFooterMode()) return;
    drawArea(painter, layout.headerArea(page), window.message(MSG_PAGE_HEADER), true);
    drawArea(painter, layout.footerArea(page), window.message(MSG_PAGE_FOOTER), false);
}

void drawPageLabel(const TerWindow& window, QPainter& painter, int page, double left,
                   double pageTop, double gap) {
    if (gap < kLabelPixels + 1) return;  // no room at small zooms
    painter.save();
    painter.setFont(labelFont(painter));
    painter.setPen(Qt::white);
    const QString label = window.message(MSG_PAGE) + QString::number(page + 1);
    painter.drawText(QPointF(left, pageTop - 2), label);
    painter.restore();
}

}  // namespace ter
