#pragma once
// The pages of the document as the screen's page view, the PDF and the printer all draw them,
// grouped by section: each section's part of the body is paginated at the content size of its own
// page, with the header and footer that each of its pages shows drawn in the margins. Pages are
// counted from 0 over the whole document. Units are layout pixels (page_setup.h).

#include "page_setup.h"
#include "placed_frames.h"

#include "terdoc/properties.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <QString>
#include <QTextLayout>

#include <map>
#include <memory>
#include <vector>

class QPainter;
class QTextDocument;

namespace ter {

enum class PageRegion { Header, Body, Footer, Margin };

// Marks that the screen draws over the text and the PDF and the printer do not: ranges of the
// body and of each header and footer document (their documents' own positions) with the format
// each is drawn in.
struct ScreenMarks {
    std::vector<QTextLayout::FormatRange> body;
    std::map<const QTextDocument*, std::vector<QTextLayout::FormatRange>> margins;
};

class PageLayout {
public:
    struct SectionInput {
        PageSetup page;      // firstPageNumber 0 = numbering goes on from the section before
        int firstBlock = 0;  // in the body
        // By terdoc::HeaderVariant; nullptr = nothing shown there.
        const QTextDocument* headers[terdoc::kHeaderVariantCount] = {};
        const QTextDocument* footers[terdoc::kHeaderVariantCount] = {};
    };

    // A section that continues the pages of the one before (PageSetup::continues) is laid out
    // with it, on its pages and with its headers and footers.
    PageLayout(const QTextDocument& body, const std::vector<SectionInput>& sections);
    ~PageLayout();

    // Brings the pages up to date with an edit of the body (a contentsChange of it) that stays
    // inside one section's text, away from its first paragraph, its frames, tables and lists,
    // and leaves the sections beginning at `firstBlocks` (the body's, after the edit): the
    // edit is made to that section's copy alone and the pages are counted again. False when the
    // edit is not of that kind; the layout is then out of date and must be built again.
    bool followEdit(const QTextDocument& body, int position, int removed, int added,
                    const std::vector<int>& firstBlocks);

    int pageCount() const { return m_pageCount; }
    QSizeF paperSize(int page) const;
    // The papers of the pages before `page`, stacked; the widest paper of all.
    double heightBefore(int page) const;
    double widestPaper() const;
    const PageSetup& pageSetup(int page) const { return section(page).page; }
    int sectionOfPage(int page) const;  // the section whose pages these are
    int pageNumber(int page) const;     // the number that page fields show on it
    unsigned variantOfPage(int page) const;
    // The header or footer document shown on a page; nullptr when none.
    const QTextDocument* margin(int page, PageRegion region) const;
    // Draws one page (from 0) with its paper's top-left corner at the painter's origin.
    void drawPage(QPainter& painter, int page, const ScreenMarks* marks = nullptr) const;
    int pageOfPosition(int qtPosition) const;
    int pageOfBlock(int blockNumber) const;  // the page its first line stands on
    int firstBlockOfPage(int page) const;    // the paragraph at the top of the page
    // The caret's rectangle on its page, in paper coordinates.
    QRectF caretRect(int qtPosition, int* page) const;
    // The box of an inline object of `size` (a picture) at a position, on its page's paper: it
    // stands on its line's baseline.
    QRectF objectRect(int qtPosition, QSizeF size, int* page) const;
    // Where a point on the paper of a page falls; the body position or the header or footer
    // position under it.
    PageRegion hit(int page, QPointF paperPoint, int* qtPosition) const;
    // The caret's rectangle in the header or footer that a page shows, in paper coordinates.
    QRectF marginCaretRect(int page, PageRegion region, int qtPosition) const;
    // The first and last position of the line that shows a position on the pages: of the body,
    // or of the header or footer of `page`. False where no line shows it (a frame's text).
    bool lineBounds(int page, PageRegion region, int qtPosition, int* start, int* end) const;
    // The text area of a page, in paper coordinates.
    QRectF bodyArea(int page) const;
    // The margins that hold the page header and footer of a page, in paper coordinates.
    QRectF headerArea(int page) const;
    QRectF footerArea(int page) const;

private:
    struct Pages {
        PageSetup page;
        const QTextDocument* headers[terdoc::kHeaderVariantCount] = {};
        const QTextDocument* footers[terdoc::kHeaderVariantCount] = {};
        std::unique_ptr<QTextDocument> body;  // the section's text only, with its frames' floats
        PlacedFrames frames;                  // at the section's own positions and pages
        int firstSection = 0;                 // of the sections laid out on these pages
        int firstBlock = 0;
        int blankBefore = 0;  // an empty page to begin on an even or odd page
        int qtStart = 0;      // body position of its first character
        int length = 0;       // of its part of the body, to the next section's first character
        bool framed = false;  // frames stand on its pages
        int firstPage = 0;
        int pageCount = 1;
        int firstNumber = 1;
        double contentHeight = 1;  // of the text on each page
        // How far each variant's header pushes the body down from the top margin.
        double headerPush[terdoc::kHeaderVariantCount] = {};
    };
    struct Note {
        int page;
        bool endnote;
        QString mark;
        QString text;
    };
    void layOutSection(const QTextDocument& body, int end, Pages& pages);
    double pushMargins(Pages& pages) const;
    double bodyTop(int page) const;  // where the body's text area begins on the paper
    int sectionIndexOf(int qtPosition) const;
    int groupOfPage(int page) const;
    bool editFits(const QTextDocument& body, const Pages& pages, int position, int removed,
                  int added) const;
    bool startsFollow(const QTextDocument& body, size_t edited, int shift,
                      const std::vector<int>& firstBlocks) const;
    void paginate();
    void collectNotes(const QTextDocument& body);
    const Pages& section(int page) const { return m_sections[groupOfPage(page)]; }
    const Pages& sectionOfQt(int qtPosition) const;
    void drawNotes(QPainter& painter, int page) const;
    void drawMargin(QPainter& painter, const QTextDocument* source, bool header, int page,
                    const ScreenMarks* marks) const;
    double footerTop(const PageSetup& page, const QTextDocument& footer) const;
    // A header or footer laid out as a page shows it, and where its top stands on the page.
    std::unique_ptr<QTextDocument> marginCopy(int page, PageRegion region, QPointF* origin) const;
    QRectF bodyCaretRect(int qtPosition, int* page) const;

    std::vector<Pages> m_sections;  // one for each run of sections that share pages
    int m_sectionCount = 0;
    int m_pageCount = 1;
    std::vector<Note> m_notes;
    int m_bodyBlocks = 0;
    bool m_pageCountShown = false;  // the body shows the number of pages somewhere
};

}  // namespace ter
