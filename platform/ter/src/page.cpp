// The section's page: paper, orientation, margins, numbering, header and footer editing.

#include "page_layout.h"
#include "section_headers.h"
#include "sections.h"
#include "window.h"

#include "ter/ter.h"

#include <QTextDocument>

#include <algorithm>
#include <utility>
#include <vector>

namespace ter {

namespace {

constexpr int inches(double value) {
    return static_cast<int>(value * 1440 + 0.5);
}
constexpr int millimetres(int value) {
    return (value * 5668 + 50) / 100;
}

struct Paper {
    int code;
    int width;
    int height;
};

// The Windows paper codes with their sizes in twips (width x height, portrait).
constexpr Paper kPapers[] = {
    {1, inches(8.5), inches(11)},
    {2, inches(8.5), inches(11)},
    {3, inches(11), inches(17)},
    {4, inches(17), inches(11)},
    {5, inches(8.5), inches(14)},
    {6, inches(5.5), inches(8.5)},
    {7, inches(7.25), inches(10.5)},
    {8, millimetres(297), millimetres(420)},
    {9, millimetres(210), millimetres(297)},
    {10, millimetres(210), millimetres(297)},
    {11, millimetres(148), millimetres(210)},
    {12, millimetres(250), millimetres(354)},
    {13, millimetres(182), millimetres(257)},
    {15, millimetres(215), millimetres(275)},
    {24, inches(17), inches(22)},
    {25, inches(22), inches(34)},
    {26, inches(34), inches(44)},
    {27, millimetres(110), millimetres(220)},
    {28, millimetres(162), millimetres(229)},
    {29, millimetres(324), millimetres(458)},
    {30, millimetres(229), millimetres(324)},
    {31, millimetres(114), millimetres(162)},
    {32, millimetres(114), millimetres(229)},
    {33, millimetres(250), millimetres(353)},
    {34, millimetres(176), millimetres(250)},
    {35, millimetres(176), millimetres(125)},
    {36, millimetres(110), millimetres(230)},
};

void relayout(TerWindow& window, BOOL repaint) {
    window.invalidate();
    if (repaint) window.repaintNow();
}

}  // namespace

BOOL TerPaperSize(int paper, int* width, int* height) {
    for (const Paper& entry : kPapers) {
        if (entry.code != paper) continue;
        if (width) *width = entry.width;
        if (height) *height = entry.height;
        return TRUE;
    }
    return FALSE;
}

BOOL TerEditHeaderFooter(HWND hwnd, BOOL header, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    // The header or footer of the caret's page; entering the footer after the header stays on
    // the same page.
    if (window->target() == Target::Body)
        editMarginsOfPage(*window, window->layout().pageOfPosition(window->cursor().position()));
    window->setHeaderFooterMode(true);
    window->setTarget(header ? Target::Header : Target::Footer);
    QTextCursor cursor(window->document());
    window->setCursor(cursor);
    if (repaint) window->repaintNow();
    return TRUE;
}

BOOL TerEditHeaderFooter(HWND hwnd, int, BOOL header, int, BOOL repaint) {
    return TerEditHeaderFooter(hwnd, header, repaint);
}

int GetTerCurrentSection(HWND hwnd) {
    TerWindow* window = control(hwnd);
    return window ? currentSection(*window) : -1;
}

BOOL GetTerSectionPageSize(HWND hwnd, int section, int* width, int* height, int* orientation) {
    TerWindow* window = control(hwnd);
    const int s = window ? resolveSection(*window, section) : -1;
    if (s < 0) return FALSE;
    const PageSetup page = sectionsOf(*window)[s].page;
    if (width) *width = page.width;
    if (height) *height = page.height;
    if (orientation) *orientation = orientationOf(page);
    return TRUE;
}

BOOL GetTerMargins(HWND hwnd, int section, int* left, int* right, int* top, int* bottom,
                   int* header, int* footer) {
    TerWindow* window = control(hwnd);
    const int s = window ? resolveSection(*window, section) : -1;
    if (s < 0) return FALSE;
    const PageSetup page = sectionsOf(*window)[s].page;
    if (left) *left = page.marginLeft;
    if (right) *right = page.marginRight;
    if (top) *top = page.marginTop;
    if (bottom) *bottom = page.marginBottom;
    if (header) *header = page.headerDistance;
    if (footer) *footer = page.footerDistance;
    return TRUE;
}

namespace {

// Runs `change` on the set-up of every section that `section` names: kAllSections = all, -1 = the
// current one, or one by number. Nothing changes unless every one accepts the change.
template <typename Change>
BOOL changeSections(HWND hwnd, int section, BOOL repaint, Change change) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    const std::vector<Section> sections = sectionsOf(*window);
    std::vector<int> chosen;
    if (section == kAllSections) {
        for (int s = 0; s < static_cast<int>(sections.size()); ++s) chosen.push_back(s);
    } else {
        const int s = resolveSection(*window, section);
        if (s < 0) return FALSE;
        chosen.push_back(s);
    }
    std::vector<PageSetup> pages;
    for (const int s : chosen) {
        PageSetup page = sections[s].page;
        if (!change(page)) return FALSE;
        pages.push_back(page);
    }
    for (size_t i = 0; i < chosen.size(); ++i)
        setSectionPage(window->content(), chosen[i], pages[i]);
    relayout(*window, repaint);
    return TRUE;
}

}  // namespace

BOOL SetTerMargins(HWND hwnd, int section, int left, int right, int top, int bottom, int header,
                   int footer, BOOL repaint) {
    return changeSections(hwnd, section, repaint, [&](PageSetup& page) {
        // Margins that leave no room for text are refused rather than laid out into nothing.
        if (left < 0 || right < 0 || top < 0 || bottom < 0 || header < 0 || footer < 0 ||
            left + right >= page.width - 720 || top + bottom >= page.height - 720)
            return false;
        page.marginLeft = left;
        page.marginRight = right;
        page.marginTop = top;
        page.marginBottom = bottom;
        page.headerDistance = header;
        page.footerDistance = footer;
        return true;
    });
}

BOOL SetTerPaperSize(HWND hwnd, int paper, int section, BOOL repaint) {
    int width = 0, height = 0;
    if (!TerPaperSize(paper, &width, &height)) return FALSE;
    return changeSections(hwnd, section, repaint, [&](PageSetup& page) {
        if (page.marginLeft + page.marginRight >= std::min(width, height) - 720 ||
            page.marginTop + page.marginBottom >= std::min(width, height) - 720)
            return false;
        page.width = page.landscape ? height : width;
        page.height = page.landscape ? width : height;
        return true;
    });
}

// The orientation of the caret's section, as the page set-up shows it.
BOOL SetTerOrientation(HWND hwnd, int orientation, BOOL repaint) {
    if (orientation != DMORIENT_PORTRAIT && orientation != DMORIENT_LANDSCAPE) return FALSE;
    return changeSections(hwnd, -1, repaint, [&](PageSetup& page) {
        const bool landscape = orientation == DMORIENT_LANDSCAPE;
        if (page.landscape != landscape) std::swap(page.width, page.height);
        page.landscape = landscape;
        return true;
    });
}

int GetTerPageOrientation(HWND hwnd, int page) {
    TerWindow* window = control(hwnd);
    if (!window) return 0;
    PageLayout& layout = window->layout();
    return orientationOf(layout.pageSetup(std::clamp(page, 0, layout.pageCount() - 1)));
}

BOOL GetTerPageNumbering(HWND hwnd, int section, int* format, int* restart, int* firstPage) {
    TerWindow* window = control(hwnd);
    const int s = window ? resolveSection(*window, section) : -1;
    if (s < 0) return FALSE;
    const Section here = sectionsOf(*window)[s];
    if (format) *format = 0;
    if (restart) *restart = s == 0 ? here.page.firstPageNumber > 1 : here.page.firstPageNumber != 0;
    // A section that goes on from the one before reports the number its first page shows.
    PageLayout& layout = window->layout();
    if (firstPage)
        *firstPage = here.page.firstPageNumber > 0
                         ? here.page.firstPageNumber
                         : layout.pageNumber(layout.pageOfBlock(here.firstBlock));
    return TRUE;
}

// A later section that does not restart goes on from the one before; the first always starts at
// its first page number, 0 standing for 1.
BOOL SetTerPageNumbering(HWND hwnd, int section, int, BOOL restart, int firstPage) {
    if (firstPage < 0) return FALSE;
    return changeSections(hwnd, section, TRUE, [&](PageSetup& page) {
        page.firstPageNumber = restart || firstPage > 0 ? std::max(1, firstPage) : 0;
        return true;
    });
}

int GetTerPageNumberState(HWND hwnd, int) {
    TerWindow* window = control(hwnd);
    return window && window->editable() ? 1 : 0;
}

int TerGetPageCount(HWND hwnd) {
    TerWindow* window = control(hwnd);
    return window ? window->layout().pageCount() : 0;
}

BOOL TerGoToPage(HWND hwnd, int page) {
    TerWindow* window = control(hwnd);
    if (!window || page < 0 || page >= window->layout().pageCount()) return FALSE;
    window->setTarget(Target::Body);
    PageLayout& layout = window->layout();
    const int block = layout.firstBlockOfPage(page);
    int qtPosition = 0;
    // A page that a paragraph runs on to: the caret goes to the first line that the page shows.
    if (layout.pageOfBlock(block) == page ||
        layout.hit(page, layout.bodyArea(page).topLeft() + QPointF(1, 1), &qtPosition) !=
            PageRegion::Body)
        return SetTerCursorPos(hwnd, block, 0, TRUE);
    return SetTerCursorAbsPos(hwnd, window->map().toTer(qtPosition));
}

}  // namespace ter
