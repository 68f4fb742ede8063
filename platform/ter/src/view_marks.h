#pragma once
// The control's marks on its views: the page-break line of the normal view, the page labels of
// the page view and the header and footer areas while they are edited. They are screen-only:
// the PDF and the printer draw the pages without them.

#include <QRectF>

class QPainter;

namespace ter {

class PageLayout;
class TerWindow;

// In document coordinates of the normal view, over the part `clip` shows.
void drawBreakMarks(const TerWindow& window, QPainter& painter, const QRectF& clip);
// In paper coordinates of one page.
void drawHeaderFooterMarks(const TerWindow& window, QPainter& painter, const PageLayout& layout,
                           int page);
// In the view's own pixels, in the gap of `gap` pixels above the page that starts at `pageTop`.
void drawPageLabel(const TerWindow& window, QPainter& painter, int page, double left,
                   double pageTop, double gap);

}  // namespace ter
