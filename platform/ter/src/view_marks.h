#pragma once
// The control's marks on its views: the page-break line of the normal view, the page labels of
// the page view, the header and footer areas while they are edited and the live spelling
// underline. They are screen-only: the PDF and the printer draw the pages without them.

#include <QRectF>
#include <QTextLayout>

#include <vector>

class QPainter;
class QTextDocument;

namespace ter {

class PageLayout;
class TerWindow;
struct ScreenMarks;

// The words that the live spelling pass has underlined in a document, at its own positions and
// with the format it underlines them in (spelling.cpp); none while it is off.
std::vector<QTextLayout::FormatRange> misspelledWords(const QTextDocument& document);
// The page view's marks over the text of the pages.
ScreenMarks pageTextMarks(const TerWindow& window, const PageLayout& layout);

// In document coordinates of the normal view, over the part `clip` shows.
void drawBreakMarks(const TerWindow& window, QPainter& painter, const QRectF& clip);
// In paper coordinates of one page.
void drawHeaderFooterMarks(const TerWindow& window, QPainter& painter, const PageLayout& layout,
                           int page);
// In the view's own pixels, in the gap of `gap` pixels above the page that starts at `pageTop`.
void drawPageLabel(const TerWindow& window, QPainter& painter, int page, double left,
                   double pageTop, double gap);

}  // namespace ter
