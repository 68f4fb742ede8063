#pragma once
// Page geometry of one section of the document, in twips.

#include "terdoc/document.h"

namespace ter {

struct PageSetup {
    int width = 12240;  // letter, portrait
    int height = 15840;
    int orientation = 1;  // DMORIENT_PORTRAIT
    int left = 1701;
    int right = 1701;
    int top = 1417;
    int bottom = 1417;
    int header = 709;
    int footer = 709;
    int firstPageNumber = 1;   // of the section's first page; 0 = go on from the section before
    bool titlePage = false;    // the first page shows the first-page header and footer
    bool facingPages = false;  // even pages show the even header and footer (whole document)
    terdoc::SectionBreak breakKind = terdoc::SectionBreak::Page;  // how the section begins

    int contentWidth() const { return width - left - right; }
    int contentHeight() const { return height - top - bottom; }
    // A section that begins on the page where the one before ends: a continuous break on the
    // same paper and margins (with one column, a column break is a new page).
    bool continues(const PageSetup& before) const {
        return breakKind == terdoc::SectionBreak::None && width == before.width &&
               height == before.height && orientation == before.orientation &&
               left == before.left && right == before.right && top == before.top &&
               bottom == before.bottom;
    }
};

// Layout units are pixels at 96 per inch: 15 twips each.
inline constexpr double kTwipsPerPixel = 15.0;
inline double twipsToPixels(int twips) {
    return twips / kTwipsPerPixel;
}
inline int pixelsToTwips(double pixels) {
    return static_cast<int>(pixels * kTwipsPerPixel + (pixels >= 0 ? 0.5 : -0.5));
}

}  // namespace ter
