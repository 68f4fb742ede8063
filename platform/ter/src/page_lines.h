#pragma once
// The lines of the edited document as the page view shows them: where the caret stands on a
// page, which position a point of a page leads to, and where the line keys take the caret. The
// normal view's editing surface lays the text out at its own width, so its lines are not the
// pages' lines. Points and rectangles are in paper coordinates of a page.

#include <QPointF>
#include <QRectF>

namespace ter {

class PageLayout;
class TerWindow;
enum class PageRegion;

struct PageSpot {
    int page = -1;  // -1: not shown on any page
    QRectF rect;
};

class PageLines {
public:
    // `marginPage` is the page whose header or footer is being edited, where the caret of a
    // header or footer stands (the first page that shows it when that page does not).
    PageLines(TerWindow& window, int marginPage);

    PageSpot caret(int qtPosition) const;
    // The position of the edited document nearest to a point of a page: a point outside its
    // part of the page leads to that part's nearest line. -1 when the page does not show it.
    int positionAt(int page, QPointF paperPoint) const;
    int lineStart(int qtPosition) const;
    int lineEnd(int qtPosition) const;
    // The position at x on the line below or above; the position itself at the last or first
    // line.
    int lineBelow(int qtPosition, double x) const;
    int lineAbove(int qtPosition, double x) const;
    int marginPage() const { return m_marginPage; }

private:
    QRectF area(int page) const;
    int step(int qtPosition, double x, int direction) const;

    TerWindow& m_window;
    PageLayout& m_layout;
    PageRegion m_region;
    int m_marginPage = 0;
};

}  // namespace ter
