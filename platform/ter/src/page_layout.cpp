#include "page_layout.h"

#include "clipped_draw.h"
#include "document_notes.h"
#include "text_map.h"

#include "ter/constants.h"
#include "terdoc/document.h"
#include "terdoc/formats.h"
#include "terdoc/objects.h"
#include "terdoc/properties.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace ter {

namespace {

// Page fields show the page's number and the number of pages. Whether any field shows the
// number of pages.
bool setPageValues(QTextDocument& document, int pageNumber, int pageCount) {
    const TextMap map(document);
    bool countShown = false;
    for (const FieldSpan& field : map.fields()) {
        if (field.kind != terdoc::FieldKind::PageNumber &&
            field.kind != terdoc::FieldKind::PageCount)
            continue;
        if (field.kind == terdoc::FieldKind::PageNumber && pageNumber < 0) continue;
        countShown = countShown || field.kind == terdoc::FieldKind::PageCount;
        QTextCursor cursor(&document);
        cursor.setPosition(field.qtStart);
        cursor.setPosition(field.qtEnd, QTextCursor::KeepAnchor);
        QTextCharFormat format = cursor.charFormat();
        format.setProperty(
            terdoc::kFieldTextProperty,
            QString::number(field.kind == terdoc::FieldKind::PageNumber ? pageNumber : pageCount));
        cursor.setCharFormat(format);
    }
    return countShown;
}

// A copy of a header or footer laid out for one page.
std::unique_ptr<QTextDocument> withPageValues(const QTextDocument& source, double width,
                                              int pageNumber, int pageCount) {
    std::unique_ptr<QTextDocument> copy = terdoc::cloneText(source);
    terdoc::registerObjectHandlers(*copy);
    copy->setDocumentMargin(0);
    copy->setTextWidth(width);
    setPageValues(*copy, pageNumber, pageCount);
    return copy;
}

// Marks as the layout draws selections, over a document whose positions are the marks' own
// converted by toCopy.
template <typename ToCopy>
void addMarks(QAbstractTextDocumentLayout::PaintContext& context, QTextDocument& copy,
              const std::vector<QTextLayout::FormatRange>* marks, ToCopy toCopy) {
    if (!marks) return;
    // characterCount() includes the final paragraph separator, so the last position a cursor can
    // take is one less. Marks that lie outside this document are clamped to an empty selection at
    // one of its ends.
    const int end = copy.characterCount() - 1;
    for (const QTextLayout::FormatRange& mark : *marks) {
        QTextCursor cursor(&copy);
        cursor.setPosition(std::clamp(toCopy(mark.start), 0, end));
        cursor.setPosition(std::clamp(toCopy(mark.start + mark.length), 0, end),
                           QTextCursor::KeepAnchor);
        context.selections.append({cursor, mark.format});
    }
}

// Where a section begins in the body: at its first paragraph, or where the table that it opens
// with begins.
int sectionStart(const QTextDocument& body, int firstBlock) {
    const QTextBlock block = body.findBlockByNumber(firstBlock);
    const QTextTable* table = QTextCursor(block).currentTable();
    if (table && table->cellAt(0, 0).firstPosition() == block.position())
        return table->firstPosition() - 1;
    return block.position();
}

// The height of a header or footer as the pages show it, without the margin of its own document.
double shownHeight(const QTextDocument* margin, double width) {
    return margin ? withPageValues(*margin, width, 1, 1)->size().height() : 0;
}

// How far a header reaches below the top margin, or a footer above the bottom margin: the body's
// text area gives way to it, as other word processors' documents expect of a tall letterhead.
double marginPush(const QTextDocument* margin, double width, int distance, int pageMargin) {
    if (!margin || margin->isEmpty()) return 0;
    const double height = shownHeight(margin, width);
    return std::max(0.0, twipsToPixels(distance) + height - twipsToPixels(pageMargin));
}

// Truncates to a page index within the section: with a content height of 900, a box at 1850 is on
// page 2. The clamp keeps the result usable for a box past the last page or a page count of 0.
int pageOfBox(const QRectF& box, double contentHeight, int pageCount) {
    return std::clamp(static_cast<int>(box.top() / contentHeight), 0, std::max(0, pageCount - 1));
}

// The section's own part of a layout copy of the body: the text before `start` and from `end`
// goes. A section that ends with a table keeps the paragraph that always follows a table. Where a
// section begins with a table, its position is the table's frame mark, which ends the paragraph
// before: that paragraph goes from the section before, and the section keeps it empty, as Qt
// wants a paragraph before a table, but takes no room for it.
void keepRange(QTextDocument& copy, int start, int end) {
    const auto opensFrame = [&copy](int position) {
        return copy.characterAt(position) == QChar(0xFDD0);  // Qt's mark where a frame begins
    };
    QTextCursor cursor(&copy);
    if (end < copy.characterCount()) {
        const QTextBlock last = copy.findBlock(end).previous();
        const bool afterTable = QTextCursor(last).currentTable() != nullptr;
        cursor.setPosition(afterTable || opensFrame(end) ? end : end - 1);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    if (start > 0) {
        const bool table = opensFrame(start);
        QTextBlockFormat first = copy.findBlock(start).blockFormat();
        if (table) {
            first = QTextBlockFormat();
            first.setLineHeight(0, QTextBlockFormat::FixedHeight);
        }
        cursor.setPosition(0);
        cursor.setPosition(start, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.setBlockFormat(first);
    }
}

}  // namespace

PageLayout::PageLayout(const QTextDocument& body, const std::vector<SectionInput>& sections) {
    m_sectionCount = static_cast<int>(sections.size());
    std::vector<size_t> groups;  // the first section of each run that shares pages
    for (size_t s = 0; s < sections.size(); ++s)
        if (s == 0 || !sections[s].page.continues(sections[groups.back()].page))
            groups.push_back(s);
    for (size_t g = 0; g < groups.size(); ++g) {
        const SectionInput& input = sections[groups[g]];
        Pages pages;
        pages.page = input.page;
        std::copy(std::begin(input.headers), std::end(input.headers), pages.headers);
        std::copy(std::begin(input.footers), std::end(input.footers), pages.footers);
        pages.firstSection = static_cast<int>(groups[g]);
        pages.firstBlock = input.firstBlock;
        pages.qtStart = sectionStart(body, input.firstBlock);
        pages.contentHeight =
            std::max(1.0, twipsToPixels(input.page.contentHeight()) - pushMargins(pages));
        const int end =
            g + 1 < groups.size() ? sectionStart(body, sections[groups[g + 1]].firstBlock) : -1;
        pages.length = (end < 0 ? body.characterCount() : end) - pages.qtStart;
        layOutSection(body, end, pages);
        m_sections.push_back(std::move(pages));
    }
    paginate();
    for (Pages& pages : m_sections) {
        // the body shows the number of pages
        if (setPageValues(*pages.body, -1, m_pageCount)) m_pageCountShown = true;
    }
    paginate();
    collectNotes(body);
    m_bodyBlocks = body.blockCount();
}

// Each variant's header pushes the body down on the pages that show it; the pages of a section
// share one height of text, so each page holds the lines that the tallest header and footer of
// the variants its pages show leave room for. The room taken from the text area.
double PageLayout::pushMargins(Pages& pages) const {
    const PageSetup& setup = pages.page;
    const double width = twipsToPixels(setup.contentWidth());
    std::vector<unsigned> shown{terdoc::kHeaderDefault};
    if (setup.titlePage) shown.push_back(terdoc::kHeaderFirst);
    if (setup.facingPages) shown.push_back(terdoc::kHeaderEven);
    double header = 0;
    double footer = 0;
    for (const unsigned variant : shown) {
        pages.headerPush[variant] =
            marginPush(pages.headers[variant], width, setup.headerDistance, setup.marginTop);
        header = std::max(header, pages.headerPush[variant]);
        footer = std::max(footer, marginPush(pages.footers[variant], width, setup.footerDistance,
                                             setup.marginBottom));
    }
    return header + footer;
}

double PageLayout::bodyTop(int page) const {
    const Pages& pages = section(page);
    return twipsToPixels(pages.page.marginTop) + pages.headerPush[variantOfPage(page)];
}

// The section's part of the body (to `end`, -1 = to the end of the body) on its own pages, its
// text flowing round its frames.
void PageLayout::layOutSection(const QTextDocument& body, int end, Pages& pages) {
    std::unique_ptr<QTextDocument> part;
    if (pages.qtStart > 0 || end >= 0) {
        part = terdoc::cloneText(body);
        keepRange(*part, pages.qtStart, end < 0 ? body.characterCount() : end);
    }
    const QTextDocument& source = part ? *part : body;
    for (const QTextFrame* frame : source.rootFrame()->childFrames())
        if (!qobject_cast<const QTextTable*>(frame)) pages.framed = true;
    const PageSetup& setup = pages.page;
    const QSizeF content(std::max(1.0, twipsToPixels(setup.contentWidth())), pages.contentHeight);
    pages.frames.place(
        source, QPointF(twipsToPixels(setup.marginLeft), twipsToPixels(setup.marginTop)), content);
    pages.frames.flowRound(
        source, pages.body, [content](QTextDocument& copy) { copy.setPageSize(content); },
        [&pages](int position) {
            const QRectF box = lineRect(*pages.body, pages.frames.toLayout(position));
            return pageOfBox(box, pages.contentHeight, pages.body->pageCount());
        });
}

// Each section's pages follow the pages before; its numbers restart where it says so.
void PageLayout::paginate() {
    int page = 0;
    int number = 1;
    for (Pages& pages : m_sections) {
        // Even and odd as the pages are counted from the first, whatever numbers they show.
        const bool nextIsOdd = page % 2 == 0;
        const terdoc::SectionBreak kind = pages.page.breakKind;
        pages.blankBefore = page > 0 && ((kind == terdoc::SectionBreak::Even && nextIsOdd) ||
                                         (kind == terdoc::SectionBreak::Odd && !nextIsOdd));
        page += pages.blankBefore;
        number += pages.blankBefore;
        pages.firstPage = page;
        pages.pageCount = std::max(1, pages.body->pageCount());
        if (pages.page.firstPageNumber > 0 || page == 0)
            number = std::max(1, pages.page.firstPageNumber);
        pages.firstNumber = number;
        page += pages.pageCount;
        number += pages.pageCount;
    }
    m_pageCount = page;
}

int PageLayout::sectionOfPage(int page) const {
    return m_sections[groupOfPage(page)].firstSection;
}

int PageLayout::groupOfPage(int page) const {
    int s = 0;
    while (s + 1 < static_cast<int>(m_sections.size()) && m_sections[s + 1].firstPage <= page) ++s;
    return s;
}

int PageLayout::sectionIndexOf(int qtPosition) const {
    // A position equal to a section's qtStart belongs to that section, not to the one that ends
    // there.
    size_t s = 0;
    while (s + 1 < m_sections.size() && m_sections[s + 1].qtStart <= qtPosition) ++s;
    return static_cast<int>(s);
}

const PageLayout::Pages& PageLayout::sectionOfQt(int qtPosition) const {
    return m_sections[sectionIndexOf(qtPosition)];
}

int PageLayout::pageNumber(int page) const {
    const Pages& pages = section(page);
    // A section with first page 3 and first number 10 shows 11 on page 4.
    return pages.firstNumber + page - pages.firstPage;
}

unsigned PageLayout::variantOfPage(int page) const {
    const Pages& pages = section(page);
    // The title page is tested first, so it wins even when its number is even. Even pages go by
    // the number shown, not by the index, so a numbering restart can change which side a page
    // counts as.
    if (pages.page.titlePage && page == pages.firstPage) return terdoc::kHeaderFirst;
    if (pages.page.facingPages && pageNumber(page) % 2 == 0) return terdoc::kHeaderEven;
    return terdoc::kHeaderDefault;
}

const QTextDocument* PageLayout::margin(int page, PageRegion region) const {
    const Pages& pages = section(page);
    const unsigned variant = variantOfPage(page);
    if (region == PageRegion::Header) return pages.headers[variant];
    if (region == PageRegion::Footer) return pages.footers[variant];
    return nullptr;
}

// Footnotes go to the foot of their page, endnotes to the foot of the last page.
void PageLayout::collectNotes(const QTextDocument& body) {
    for (const NoteEntry& note : documentNotes(body)) {
        const int page = note.endnote ? m_pageCount - 1 : pageOfPosition(note.position);
        m_notes.push_back({page, note.endnote, note.mark, note.text});
    }
}

void PageLayout::drawNotes(QPainter& painter, int page) const {
    const Pages& pages = section(page);
    QFont font = pages.body->defaultFont();
    font.setPointSizeF(std::max(6.0, font.pointSizeF() * 0.75));
    // Drawn through the painter's transform in layout units, whatever the device.
    if (painter.device())
        font.setPointSizeF(font.pointSizeF() * 96.0 / painter.device()->logicalDpiY());
    const double left = twipsToPixels(pages.page.marginLeft);
    double y = bodyTop(page) + pages.contentHeight + 4;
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

// Defined here because the header only forward-declares QTextDocument, and deleting the sections'
// unique_ptr bodies needs the complete type.
PageLayout::~PageLayout() = default;

QSizeF PageLayout::paperSize(int page) const {
    const PageSetup& setup = pageSetup(page);
    return QSizeF(twipsToPixels(setup.width), twipsToPixels(setup.height));
}

double PageLayout::heightBefore(int page) const {
    double height = 0;
    for (int before = 0; before < std::min(page, m_pageCount); ++before)
        height += paperSize(before).height();
    return height;
}

double PageLayout::widestPaper() const {
    double widest = 0;
    for (const Pages& pages : m_sections)
        widest = std::max(widest, twipsToPixels(pages.page.width));
    return widest;
}

double PageLayout::footerTop(const PageSetup& page, const QTextDocument& footer) const {
    return twipsToPixels(page.height - page.footerDistance) - footer.size().height();
}

QRectF PageLayout::headerArea(int page) const {
    const PageSetup& setup = pageSetup(page);
    const QTextDocument* header = margin(page, PageRegion::Header);
    const double top = twipsToPixels(setup.headerDistance);
    const double height = shownHeight(header, twipsToPixels(setup.contentWidth()));
    const double bottom = std::max(twipsToPixels(setup.marginTop), top + height);
    return QRectF(twipsToPixels(setup.marginLeft), top, twipsToPixels(setup.contentWidth()),
                  bottom - top);
}

QRectF PageLayout::footerArea(int page) const {
    const PageSetup& setup = pageSetup(page);
    const QTextDocument* footer = margin(page, PageRegion::Footer);
    const double bottom = twipsToPixels(setup.height - setup.footerDistance);
    const double top = std::min(twipsToPixels(setup.height - setup.marginBottom),
                                bottom - shownHeight(footer, twipsToPixels(setup.contentWidth())));
    return QRectF(twipsToPixels(setup.marginLeft), top, twipsToPixels(setup.contentWidth()),
                  bottom - top);
}

std::unique_ptr<QTextDocument> PageLayout::marginCopy(int page, PageRegion region,
                                                      QPointF* origin) const {
    const QTextDocument* source = margin(page, region);
    if (!source) return nullptr;
    const PageSetup& setup = pageSetup(page);
    auto copy =
        withPageValues(*source, twipsToPixels(setup.contentWidth()), pageNumber(page), m_pageCount);
    const double top = region == PageRegion::Header ? twipsToPixels(setup.headerDistance)
                                                    : footerTop(setup, *copy);
    *origin = QPointF(twipsToPixels(setup.marginLeft), top);
    return copy;
}

QRectF PageLayout::bodyArea(int page) const {
    const PageSetup& setup = pageSetup(page);
    return QRectF(twipsToPixels(setup.marginLeft), bodyTop(page),
                  twipsToPixels(setup.contentWidth()), section(page).contentHeight);
}

QRectF PageLayout::marginCaretRect(int page, PageRegion region, int qtPosition) const {
    QPointF origin;
    const auto copy = marginCopy(page, region, &origin);
    if (!copy) return {};
    return lineRect(*copy, std::clamp(qtPosition, 0, copy->characterCount() - 1))
        .translated(origin);
}

bool PageLayout::lineBounds(int page, PageRegion region, int qtPosition, int* start,
                            int* end) const {
    std::unique_ptr<QTextDocument> copy;
    const QTextDocument* document = nullptr;
    int inDocument = qtPosition;
    const Pages* pages = nullptr;
    if (region == PageRegion::Body) {
        pages = &sectionOfQt(qtPosition);
        QRectF inFrame;
        int framePage = 0;
        if (pages->frames.caretRect(qtPosition - pages->qtStart, &inFrame, &framePage))
            return false;
        document = pages->body.get();
        inDocument = pages->frames.toLayout(qtPosition - pages->qtStart);
    } else {
        QPointF origin;
        copy = marginCopy(page, region, &origin);
        document = copy.get();
    }
    if (!document) return false;
    const QTextBlock block = document->findBlock(inDocument);
    if (!block.isValid() || !block.layout()) return false;
    const QTextLine line = block.layout()->lineForTextPosition(inDocument - block.position());
    if (!line.isValid()) return false;
    int first = block.position() + line.textStart();
    int last = first + line.textLength();
    // A wrapped line ends before the blank it broke at, whose end is the next line's start.
    if (line.lineNumber() + 1 < block.layout()->lineCount() && last > first &&
        document->characterAt(last - 1).isSpace())
        --last;
    if (pages) {
        first = pages->qtStart + pages->frames.toBody(first);
        last = pages->qtStart + pages->frames.toBody(last);
    }
    *start = first;
    *end = last;
    return true;
}

void PageLayout::drawMargin(QPainter& painter, const QTextDocument* source, bool header, int page,
                            const ScreenMarks* marks) const {
    if (!source || source->isEmpty()) return;
    QPointF origin;
    const auto copy = marginCopy(page, header ? PageRegion::Header : PageRegion::Footer, &origin);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    if (marks) {
        const auto found = marks->margins.find(source);
        if (found != marks->margins.end())
            addMarks(context, *copy, &found->second, [](int position) { return position; });
    }
    painter.save();
    painter.translate(origin);
    copy->documentLayout()->draw(&painter, context);
    painter.restore();
}

void PageLayout::drawPage(QPainter& painter, int page, const ScreenMarks* marks) const {
    const Pages& pages = section(page);
    // The body's marks at the section's own positions.
    std::vector<QTextLayout::FormatRange> bodyMarks;
    if (marks) {
        for (QTextLayout::FormatRange mark : marks->body) {
            mark.start -= pages.qtStart;
            bodyMarks.push_back(mark);
        }
    }
    const double width = twipsToPixels(pages.page.contentWidth());
    const double offset = (page - pages.firstPage) * pages.contentHeight;
    painter.save();
    painter.translate(twipsToPixels(pages.page.marginLeft), bodyTop(page) - offset);
    const QRectF clip(0, offset, width, pages.contentHeight);
    painter.setClipRect(clip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    // The layout draws each line that touches its clip, and the first line of the next page
    // starts where this page ends: drawn here, clipped out of sight, it would still be text of
    // this page in a PDF.
    context.clip = clip.adjusted(0, 0.5, 0, -0.5);
    addMarks(context, *pages.body, &bodyMarks,
             [&pages](int position) { return pages.frames.toLayout(position); });
    drawWithinClip(painter, *pages.body, context);
    drawParagraphBorders(painter, *pages.body, clip);
    painter.restore();
    drawMargin(painter, margin(page, PageRegion::Header), true, page, marks);
    drawMargin(painter, margin(page, PageRegion::Footer), false, page, marks);
    pages.frames.draw(painter, page - pages.firstPage, &bodyMarks);
    drawNotes(painter, page);
}

int PageLayout::pageOfBlock(int blockNumber) const {
    size_t s = 0;
    while (s + 1 < m_sections.size() && m_sections[s + 1].firstBlock <= blockNumber) ++s;
    const Pages& pages = m_sections[s];
    const QTextBlock block = pages.body->findBlockByNumber(blockNumber - pages.firstBlock);
    // A block number with no block in the section's copy counts as being on the last page of the
    // document.
    if (!block.isValid()) return m_pageCount - 1;
    const QRectF rect = pages.body->documentLayout()->blockBoundingRect(block);
    double y = rect.top();
    // The first line decides, not the paragraph's top: Qt can move that line to the next page
    // while the paragraph's rectangle still starts at the foot of this one.
    if (block.layout() && block.layout()->lineCount() > 0) y += block.layout()->lineAt(0).y();
    return pages.firstPage +
           std::clamp(static_cast<int>(y / pages.contentHeight), 0, pages.pageCount - 1);
}

int PageLayout::pageOfPosition(int qtPosition) const {
    int page = 0;
    caretRect(qtPosition, &page);  // a frame's text is on its anchor's page
    return page;
}

int PageLayout::firstBlockOfPage(int page) const {
    // The first paragraph that begins on the page; on a page that none begins on, the one that
    // runs on to it from the pages before (a blank page: the last one before it).
    const Pages& pages = section(page);
    int before = pages.firstBlock;
    for (QTextBlock block = pages.body->begin(); block.isValid(); block = block.next()) {
        const int number = pages.firstBlock + block.blockNumber();
        const int on = pageOfBlock(number);
        if (on == page) return number;
        if (on > page) return before;
        before = number;
    }
    return before;
}

QRectF PageLayout::caretRect(int qtPosition, int* page) const {
    const Pages& pages = sectionOfQt(qtPosition);
    QRectF inFrame;
    int pageInSection = 0;
    // Frames are asked first; their rectangle is returned as it is, and only their page index
    // needs shifting from section to document. `page` must not be null, as it is written on either
    // path.
    if (pages.frames.caretRect(qtPosition - pages.qtStart, &inFrame, &pageInSection)) {
        *page = pages.firstPage + pageInSection;
        return inFrame;
    }
    return bodyCaretRect(qtPosition, page);
}

QRectF PageLayout::objectRect(int qtPosition, QSizeF size, int* page) const {
    const QRectF caret = caretRect(qtPosition, page);
    const Pages& pages = sectionOfQt(qtPosition);
    const int inCopy = pages.frames.toLayout(qtPosition - pages.qtStart);
    const QTextBlock block = pages.body->findBlock(inCopy);
    // Without a valid line, the object's own height stands in for the ascent, which puts its top
    // at the caret's top. With caret top 100, ascent 50 and height 30, the box runs from 120 to
    // 150, the baseline.
    double ascent = size.height();
    if (block.layout()) {
        const QTextLine line = block.layout()->lineForTextPosition(inCopy - block.position());
        if (line.isValid()) ascent = line.ascent();
    }
    return QRectF(QPointF(caret.left(), caret.top() + ascent - size.height()), size);
}

QRectF PageLayout::bodyCaretRect(int qtPosition, int* page) const {
    const Pages& pages = sectionOfQt(qtPosition);
    *page = pages.firstPage;
    const QRectF box = lineRect(*pages.body, pages.frames.toLayout(qtPosition - pages.qtStart));
    if (box.isNull()) return {};
    const int inSection = pageOfBox(box, pages.contentHeight, pages.pageCount);
    *page = pages.firstPage + inSection;
    return box.translated(twipsToPixels(pages.page.marginLeft),
                          bodyTop(*page) - inSection * pages.contentHeight);
}

PageRegion PageLayout::hit(int page, QPointF point, int* qtPosition) const {
    const Pages& pages = section(page);
    int inFrame = 0;
    if (pages.frames.hit(page - pages.firstPage, point, &inFrame)) {
        *qtPosition = pages.qtStart + inFrame;
        return PageRegion::Body;
    }
    const PageSetup& setup = pages.page;
    const double top = bodyTop(page);
    // Below the text of a page that a taller header or footer of its section left short, the
    // body still reaches down to its own footer.
    const double bottom = std::max(top + pages.contentHeight, footerArea(page).top());
    const QPointF local(point.x() - twipsToPixels(setup.marginLeft),
                        point.y() - twipsToPixels(setup.headerDistance));
    if (point.y() < top || point.y() > bottom) {
        const PageRegion region = point.y() < top ? PageRegion::Header : PageRegion::Footer;
        const QTextDocument* source = margin(page, region);
        if (!source || source->isEmpty()) return PageRegion::Margin;
        // Hit where the page shows it, laid out at the page's width.
        QPointF origin;
        const auto copy = marginCopy(page, region, &origin);
        *qtPosition = std::max(0, copy->documentLayout()->hitTest(point - origin, Qt::FuzzyHit));
        return region;
    }
    const QPointF inBody(local.x(),
                         point.y() - top + (page - pages.firstPage) * pages.contentHeight);
    const int inCopy = std::max(0, pages.body->documentLayout()->hitTest(inBody, Qt::FuzzyHit));
    *qtPosition = pages.qtStart + pages.frames.toBody(inCopy);
    return PageRegion::Body;
}

}  // namespace ter
