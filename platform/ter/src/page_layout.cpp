#include "page_layout.h"

#include "text_map.h"

#include "ter/constants.h"
#include "terdoc/formats.h"
#include "terdoc/objects.h"
#include "terdoc/properties.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace ter {

namespace {

// A copy of a header or footer with its page fields showing this page's values.
// Page fields show the page's number and the number of pages.
void setPageValues(QTextDocument& document, int pageNumber, int pageCount) {
    const TextMap map(document);
    for (const FieldSpan& field : map.fields()) {
        if (field.kind == terdoc::FieldKind::Data) continue;
        if (field.kind == terdoc::FieldKind::PageNumber && pageNumber < 0) continue;
        QTextCursor cursor(&document);
        cursor.setPosition(field.qtStart);
        cursor.setPosition(field.qtEnd, QTextCursor::KeepAnchor);
        QTextCharFormat format = cursor.charFormat();
        format.setProperty(
            terdoc::kFieldTextProperty,
            QString::number(field.kind == terdoc::FieldKind::PageNumber ? pageNumber : pageCount));
        cursor.setCharFormat(format);
    }
}

// A copy of a header or footer laid out for one page.
std::unique_ptr<QTextDocument> withPageValues(const QTextDocument& source, double width,
                                              int pageNumber, int pageCount) {
    std::unique_ptr<QTextDocument> copy(source.clone());
    terdoc::registerObjectHandlers(*copy);
    copy->setDocumentMargin(0);
    copy->setTextWidth(width);
    setPageValues(*copy, pageNumber, pageCount);
    return copy;
}

}  // namespace

PageLayout::PageLayout(const QTextDocument& body, const QTextDocument& header,
                       const QTextDocument& footer, const PageSetup& page)
    : m_page(page), m_body(body.clone()), m_header(header), m_footer(footer) {
    m_contentHeight = std::max(1.0, twipsToPixels(page.contentHeight()));
    terdoc::registerObjectHandlers(*m_body);
    m_body->setDocumentMargin(0);
    PlacedFrames::takeOutOfFlow(*m_body);
    m_body->setPageSize(QSizeF(std::max(1.0, twipsToPixels(page.contentWidth())), m_contentHeight));
    m_pageCount = std::max(1, m_body->pageCount());
    setPageValues(*m_body, -1, m_pageCount);  // the body shows the number of pages
    m_pageCount = std::max(1, m_body->pageCount());
    m_frames.place(
        body,
        [this](int position) {
            int anchorPage = 0;
            bodyCaretRect(position, &anchorPage);
            return anchorPage;
        },
        QPointF(twipsToPixels(page.left), twipsToPixels(page.top)));
    collectNotes();
}

// Footnotes go to the foot of their page, endnotes to the foot of the last page. A note's mark is
// the superscript text just before its anchor.
void PageLayout::collectNotes() {
    for (QTextBlock block = m_body->begin(); block.isValid(); block = block.next()) {
        QString superscript;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const auto note = terdoc::footnoteOf(format);
            if (!note) {
                superscript = format.verticalAlignment() == QTextCharFormat::AlignSuperScript
                                  ? fragment.text()
                                  : QString();
                continue;
            }
            const int page = note->endnote ? m_pageCount - 1 : pageOfPosition(fragment.position());
            m_notes.push_back({page, note->endnote, superscript, note->text});
            superscript.clear();
        }
    }
}

// Paragraph borders: QTextDocument keeps the flags but draws none.
void PageLayout::drawBorders(QPainter& painter, const QRectF& clip) const {
    painter.save();
    painter.setClipping(false);  // a border at the edge of the text area stands just outside it
    painter.setPen(QPen(Qt::black, 1));
    for (QTextBlock block = m_body->begin(); block.isValid(); block = block.next()) {
        const unsigned borders = terdoc::paragraphAttributes(block.blockFormat()).borders;
        if (!borders) continue;
        const QRectF rect = m_body->documentLayout()->blockBoundingRect(block);
        if (!rect.intersects(clip)) continue;
        const QTextBlockFormat format = block.blockFormat();
        const QRectF box = rect.adjusted(format.leftMargin() - 2, format.topMargin() - 1,
                                         2 - format.rightMargin(), 1 - format.bottomMargin());
        if (borders & kParaBorderTop) painter.drawLine(box.topLeft(), box.topRight());
        if (borders & kParaBorderBottom) painter.drawLine(box.bottomLeft(), box.bottomRight());
        if (borders & kParaBorderLeft) painter.drawLine(box.topLeft(), box.bottomLeft());
        if (borders & kParaBorderRight) painter.drawLine(box.topRight(), box.bottomRight());
    }
    painter.restore();
}

void PageLayout::drawNotes(QPainter& painter, int page) const {
    QFont font = m_body->defaultFont();
    font.setPointSizeF(std::max(6.0, font.pointSizeF() * 0.75));
    // Drawn through the painter's transform in layout units, whatever the device.
    if (painter.device())
        font.setPointSizeF(font.pointSizeF() * 96.0 / painter.device()->logicalDpiY());
    const double left = twipsToPixels(m_page.left);
    double y = twipsToPixels(m_page.top) + m_contentHeight + 4;
    bool first = true;
    painter.save();
    painter.setFont(font);
    const double lineHeight = QFontMetricsF(font, painter.device()).height();
    for (const Note& note : m_notes) {
        if (note.page != page) continue;
        if (first) {
            painter.drawLine(QPointF(left, y), QPointF(left + 96, y));
            first = false;
        }
        y += lineHeight;
        painter.drawText(QPointF(left, y), note.mark + QLatin1Char(' ') + note.text);
    }
    painter.restore();
}

PageLayout::~PageLayout() = default;

QSizeF PageLayout::paperSize() const {
    return QSizeF(twipsToPixels(m_page.width), twipsToPixels(m_page.height));
}

double PageLayout::headerTop() const {
    return twipsToPixels(m_page.header);
}

double PageLayout::footerTop(const QTextDocument& footer) const {
    return twipsToPixels(m_page.height - m_page.footer) - footer.size().height();
}

QRectF PageLayout::headerArea() const {
    const double top = headerTop();
    const double bottom = std::max(twipsToPixels(m_page.top), top + m_header.size().height());
    return QRectF(twipsToPixels(m_page.left), top, twipsToPixels(m_page.contentWidth()),
                  bottom - top);
}

QRectF PageLayout::footerArea() const {
    const double top = std::min(twipsToPixels(m_page.height - m_page.bottom), footerTop(m_footer));
    const double bottom = twipsToPixels(m_page.height - m_page.footer);
    return QRectF(twipsToPixels(m_page.left), top, twipsToPixels(m_page.contentWidth()),
                  bottom - top);
}

void PageLayout::drawMargin(QPainter& painter, const QTextDocument& source, double top,
                            int page) const {
    if (source.isEmpty()) return;
    auto copy = withPageValues(source, twipsToPixels(m_page.contentWidth()),
                               page + m_page.firstPageNumber, m_pageCount);
    if (top < 0) top = footerTop(*copy);
    painter.save();
    painter.translate(twipsToPixels(m_page.left), top);
    copy->drawContents(&painter);
    painter.restore();
}

void PageLayout::drawPage(QPainter& painter, int page) const {
    const double width = twipsToPixels(m_page.contentWidth());
    const double offset = page * m_contentHeight;
    painter.save();
    painter.translate(twipsToPixels(m_page.left), twipsToPixels(m_page.top) - offset);
    const QRectF clip(0, offset, width, m_contentHeight);
    painter.setClipRect(clip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    m_body->documentLayout()->draw(&painter, context);
    drawBorders(painter, clip);
    painter.restore();
    drawMargin(painter, m_header, headerTop(), page);
    drawMargin(painter, m_footer, -1, page);
    m_frames.draw(painter, page);
    drawNotes(painter, page);
}

int PageLayout::pageOfBlock(int blockNumber) const {
    const QTextBlock block = m_body->findBlockByNumber(blockNumber);
    if (!block.isValid()) return m_pageCount - 1;
    const QRectF rect = m_body->documentLayout()->blockBoundingRect(block);
    double y = rect.top();
    if (block.layout() && block.layout()->lineCount() > 0) y += block.layout()->lineAt(0).y();
    return std::clamp(static_cast<int>(y / m_contentHeight), 0, m_pageCount - 1);
}

int PageLayout::pageOfPosition(int qtPosition) const {
    int page = 0;
    caretRect(qtPosition, &page);  // a frame's text is on its anchor's page
    return page;
}

int PageLayout::firstBlockOfPage(int page) const {
    for (QTextBlock block = m_body->begin(); block.isValid(); block = block.next()) {
        if (pageOfBlock(block.blockNumber()) >= page) return block.blockNumber();
    }
    return std::max(0, m_body->blockCount() - 1);
}

QRectF PageLayout::caretRect(int qtPosition, int* page) const {
    QRectF inFrame;
    if (m_frames.caretRect(qtPosition, &inFrame, page)) return inFrame;
    return bodyCaretRect(qtPosition, page);
}

QRectF PageLayout::objectRect(int qtPosition, QSizeF size, int* page) const {
    const QRectF caret = caretRect(qtPosition, page);
    const QTextBlock block = m_body->findBlock(qtPosition);
    double ascent = size.height();
    if (block.layout()) {
        const QTextLine line = block.layout()->lineForTextPosition(qtPosition - block.position());
        if (line.isValid()) ascent = line.ascent();
    }
    return QRectF(QPointF(caret.left(), caret.top() + ascent - size.height()), size);
}

QRectF PageLayout::bodyCaretRect(int qtPosition, int* page) const {
    const QTextBlock block = m_body->findBlock(qtPosition);
    *page = 0;
    if (!block.isValid() || !block.layout()) return {};
    const QRectF blockRect = m_body->documentLayout()->blockBoundingRect(block);
    const int offset = qtPosition - block.position();
    const QTextLine line = block.layout()->lineForTextPosition(offset);
    if (!line.isValid()) return {};
    const double x = blockRect.left() + line.cursorToX(offset);
    const double y = blockRect.top() + line.y();
    *page = std::clamp(static_cast<int>(y / m_contentHeight), 0, m_pageCount - 1);
    return QRectF(x + twipsToPixels(m_page.left),
                  y - *page * m_contentHeight + twipsToPixels(m_page.top), 1, line.height());
}

PageRegion PageLayout::hit(int page, QPointF point, int* qtPosition) const {
    if (m_frames.hit(page, point, qtPosition)) return PageRegion::Body;
    const double top = twipsToPixels(m_page.top);
    const double bottom = twipsToPixels(m_page.height - m_page.bottom);
    const QPointF local(point.x() - twipsToPixels(m_page.left),
                        point.y() - twipsToPixels(m_page.header));
    if (point.y() < top) {
        *qtPosition = m_header.documentLayout()->hitTest(local, Qt::FuzzyHit);
        return m_header.isEmpty() ? PageRegion::Margin : PageRegion::Header;
    }
    if (point.y() > bottom) {
        const QPointF inFooter(local.x(), point.y() - footerTop(m_footer));
        *qtPosition = m_footer.documentLayout()->hitTest(inFooter, Qt::FuzzyHit);
        return m_footer.isEmpty() ? PageRegion::Margin : PageRegion::Footer;
    }
    const QPointF inBody(local.x(), point.y() - top + page * m_contentHeight);
    *qtPosition = std::max(0, m_body->documentLayout()->hitTest(inBody, Qt::FuzzyHit));
    return PageRegion::Body;
}

}  // namespace ter
