// The section's page: paper, orientation, margins, numbering, header and footer editing.

#include "page_layout.h"
#include "window.h"

#include "ter/ter.h"

#include <QTextDocument>

#include <utility>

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

bool validSection(int section) {
    return section == 0 || section == -1 || section == kAllSections;
}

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
    window->headerFooterMode = true;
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
    return control(hwnd) ? 0 : -1;
}

BOOL GetTerSectionPageSize(HWND hwnd, int section, int* width, int* height, int* orientation) {
    TerWindow* window = control(hwnd);
    if (!window || !validSection(section)) return FALSE;
    if (width) *width = window->page.width;
    if (height) *height = window->page.height;
    if (orientation) *orientation = window->page.orientation;
    return TRUE;
}

BOOL GetTerMargins(HWND hwnd, int section, int* left, int* right, int* top, int* bottom,
                   int* header, int* footer) {
    TerWindow* window = control(hwnd);
    if (!window || !validSection(section)) return FALSE;
    const PageSetup& page = window->page;
    if (left) *left = page.left;
    if (right) *right = page.right;
    if (top) *top = page.top;
    if (bottom) *bottom = page.bottom;
    if (header) *header = page.header;
    if (footer) *footer = page.footer;
    return TRUE;
}

BOOL SetTerMargins(HWND hwnd, int section, int left, int right, int top, int bottom, int header,
                   int footer, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window || !validSection(section)) return FALSE;
    PageSetup& page = window->page;
    // Margins that leave no room for text are refused rather than laid out into nothing.
    if (left < 0 || right < 0 || top < 0 || bottom < 0 || header < 0 || footer < 0 ||
        left + right >= page.width - 720 || top + bottom >= page.height - 720)
        return FALSE;
    page.left = left;
    page.right = right;
    page.top = top;
    page.bottom = bottom;
    page.header = header;
    page.footer = footer;
    relayout(*window, repaint);
    return TRUE;
}

BOOL SetTerPaperSize(HWND hwnd, int paper, int section, BOOL repaint) {
    TerWindow* window = control(hwnd);
    int width = 0, height = 0;
    if (!window || !validSection(section) || !TerPaperSize(paper, &width, &height)) return FALSE;
    PageSetup& page = window->page;
    if (page.left + page.right >= std::min(width, height) - 720 ||
        page.top + page.bottom >= std::min(width, height) - 720)
        return FALSE;
    if (page.orientation == DMORIENT_LANDSCAPE) std::swap(width, height);
    page.width = width;
    page.height = height;
    relayout(*window, repaint);
    return TRUE;
}

BOOL SetTerOrientation(HWND hwnd, int orientation, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window || (orientation != DMORIENT_PORTRAIT && orientation != DMORIENT_LANDSCAPE))
        return FALSE;
    PageSetup& page = window->page;
    if (page.orientation != orientation) std::swap(page.width, page.height);
    page.orientation = orientation;
    relayout(*window, repaint);
    return TRUE;
}

int GetTerPageOrientation(HWND hwnd, int) {
    TerWindow* window = control(hwnd);
    return window ? window->page.orientation : 0;
}

BOOL GetTerPageNumbering(HWND hwnd, int section, int* format, int* restart, int* firstPage) {
    TerWindow* window = control(hwnd);
    if (!window || !validSection(section)) return FALSE;
    if (format) *format = 0;
    if (restart) *restart = window->page.firstPageNumber != 1;
    if (firstPage) *firstPage = window->page.firstPageNumber;
    return TRUE;
}

BOOL SetTerPageNumbering(HWND hwnd, int section, int, BOOL, int firstPage) {
    TerWindow* window = control(hwnd);
    if (!window || !validSection(section) || firstPage < 0) return FALSE;
    window->page.firstPageNumber = firstPage == 0 ? 1 : firstPage;
    relayout(*window, TRUE);
    return TRUE;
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
    const int block = window->layout().firstBlockOfPage(page);
    return SetTerCursorPos(hwnd, block, 0, TRUE);
}

}  // namespace ter
