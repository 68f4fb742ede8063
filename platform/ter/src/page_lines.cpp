#include "page_lines.h"

#include "page_layout.h"
#include "window.h"

#include <algorithm>

namespace ter {

namespace {

constexpr double kInside = 0.01;  // keeps a clamped point inside an area's edge
constexpr double kProbe = 3;      // how far each probe for the next line goes, in layout pixels

PageRegion regionOf(Target target) {
    switch (target) {
        case Target::Header:
            return PageRegion::Header;
        case Target::Footer:
            return PageRegion::Footer;
        case Target::Body:
            break;
    }
    return PageRegion::Body;
}

// Later on the pages: a later page, or lower on the same one.
bool below(const PageSpot& a, const PageSpot& b) {
    return a.page > b.page || (a.page == b.page && a.rect.top() > b.rect.top() + kInside);
}

}  // namespace

PageLines::PageLines(TerWindow& window, int marginPage)
    : m_window(window), m_layout(window.layout()), m_region(regionOf(window.target())) {
    if (m_region == PageRegion::Body) return;
    const int pages = m_layout.pageCount();
    m_marginPage = std::clamp(marginPage, 0, pages - 1);
    if (m_layout.margin(m_marginPage, m_region) == window.document()) return;
    for (int page = 0; page < pages; ++page) {
        if (m_layout.margin(page, m_region) == window.document()) {
            m_marginPage = page;
            return;
        }
    }
}

PageSpot PageLines::caret(int qtPosition) const {
    PageSpot spot;
    if (m_region == PageRegion::Body) {
        spot.rect = m_layout.caretRect(qtPosition, &spot.page);
    } else if (m_layout.margin(m_marginPage, m_region) == m_window.document()) {
        spot.page = m_marginPage;
        spot.rect = m_layout.marginCaretRect(m_marginPage, m_region, qtPosition);
    }
    if (spot.rect.isNull()) spot.page = -1;
    return spot;
}

// The part of a page that shows the edited document; a hit inside it falls in that document.
QRectF PageLines::area(int page) const {
    const QRectF body = m_layout.bodyArea(page);
    switch (m_region) {
        case PageRegion::Header: {
            const QRectF header = m_layout.headerArea(page);
            return QRectF(header.left(), header.top(), header.width(),
                          std::min(header.bottom(), body.top()) - header.top());
        }
        case PageRegion::Footer: {
            const QRectF footer = m_layout.footerArea(page);
            const double top = std::max(footer.top(), body.bottom());
            return QRectF(footer.left(), top, footer.width(), footer.bottom() - top);
        }
        default:
            return body;
    }
}

int PageLines::positionAt(int page, QPointF paperPoint) const {
    if (m_region != PageRegion::Body) page = m_marginPage;
    page = std::clamp(page, 0, m_layout.pageCount() - 1);
    const QRectF shown = area(page);
    const QPointF point(paperPoint.x(),
                        std::clamp(paperPoint.y(), shown.top() + kInside,
                                   std::max(shown.top(), shown.bottom() - kInside)));
    int position = -1;
    if (m_layout.hit(page, point, &position) != m_region) return -1;
    return position;
}

int PageLines::lineStart(int qtPosition) const {
    const PageSpot spot = caret(qtPosition);
    int start = qtPosition, end = qtPosition;
    m_layout.lineBounds(spot.page, m_region, qtPosition, &start, &end);
    return start;
}

int PageLines::lineEnd(int qtPosition) const {
    const PageSpot spot = caret(qtPosition);
    int start = qtPosition, end = qtPosition;
    m_layout.lineBounds(spot.page, m_region, qtPosition, &start, &end);
    return end;
}

int PageLines::lineBelow(int qtPosition, double x) const {
    return step(qtPosition, x, 1);
}

int PageLines::lineAbove(int qtPosition, double x) const {
    return step(qtPosition, x, -1);
}

// Probes from the caret's line down (or up) the pages until a point falls on another line: the
// space between paragraphs and the foot of a page hold none.
int PageLines::step(int qtPosition, double x, int direction) const {
    const PageSpot from = caret(qtPosition);
    if (from.page < 0) return qtPosition;
    const int lastPage = m_region == PageRegion::Body ? m_layout.pageCount() - 1 : from.page;
    const int firstPage = m_region == PageRegion::Body ? 0 : from.page;
    int page = from.page;
    double y = direction > 0 ? from.rect.bottom() + kInside : from.rect.top() - kInside;
    while (page >= firstPage && page <= lastPage) {
        const QRectF shown = area(page);
        if (y > shown.bottom() || y < shown.top()) {
            page += direction;
            if (page < firstPage || page > lastPage) break;
            y = direction > 0 ? area(page).top() + kInside : area(page).bottom() - kInside;
            continue;
        }
        const int position = positionAt(page, QPointF(x, y));
        const PageSpot to = caret(position);
        // A point just off a line falls at one of its ends: the line found is hit again at x.
        if (position >= 0 && to.page >= 0 && (direction > 0 ? below(to, from) : below(from, to))) {
            const int onLine = positionAt(to.page, QPointF(x, to.rect.center().y()));
            return onLine >= 0 ? onLine : position;
        }
        y += direction * kProbe;
    }
    return qtPosition;
}

}  // namespace ter
