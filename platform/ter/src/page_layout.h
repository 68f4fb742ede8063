#pragma once
// The pages of the document as the screen's page view, the PDF and the printer all draw them:
// one paginated copy of the body at the content size of the page, with the page header and
// footer drawn in the margins. Units are layout pixels (page_setup.h).

#include "page_setup.h"
#include "placed_frames.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QTextDocument;

namespace ter {

enum class PageRegion { Header, Body, Footer, Margin };

class PageLayout {
public:
    PageLayout(const QTextDocument& body, const QTextDocument& header, const QTextDocument& footer,
               const PageSetup& page);
    ~PageLayout();

    int pageCount() const { return m_pageCount; }
    QSizeF paperSize() const;
    // Draws one page (from 0) with its paper's top-left corner at the painter's origin.
    void drawPage(QPainter& painter, int page) const;
    int pageOfPosition(int qtPosition) const;
    int pageOfBlock(int blockNumber) const;
    int firstBlockOfPage(int page) const;
    // The caret's rectangle on its page, in paper coordinates.
    QRectF caretRect(int qtPosition, int* page) const;
    // The box of an inline object of `size` (a picture) at a position, on its page's paper: it
    // stands on its line's baseline.
    QRectF objectRect(int qtPosition, QSizeF size, int* page) const;
    // Where a point on the paper of a page falls; the body position or the header or footer
    // position under it.
    PageRegion hit(int page, QPointF paperPoint, int* qtPosition) const;
    // The margins that hold the page header and footer, in paper coordinates.
    QRectF headerArea() const;
    QRectF footerArea() const;

private:
    struct Note {
        int page;
        bool endnote;
        QString mark;
        QString text;
    };
    void collectNotes();
    void drawBorders(QPainter& painter, const QRectF& clip) const;
    void drawNotes(QPainter& painter, int page) const;
    void drawMargin(QPainter& painter, const QTextDocument& source, double top, int page) const;
    double headerTop() const;
    double footerTop(const QTextDocument& footer) const;
    QRectF bodyCaretRect(int qtPosition, int* page) const;

    PageSetup m_page;
    std::unique_ptr<QTextDocument> m_body;
    const QTextDocument& m_header;
    const QTextDocument& m_footer;
    double m_contentHeight;
    int m_pageCount = 1;
    std::vector<Note> m_notes;
    PlacedFrames m_frames;
};

}  // namespace ter
