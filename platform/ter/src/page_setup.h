#pragma once
// Page geometry of one section of the document, in twips, and the layout's units.

#include "ter/constants.h"
#include "terdoc/document.h"

namespace ter {

// The control lays out the model's own page set-up: one type and one set of defaults, those a
// document without page properties has.
using PageSetup = terdoc::PageSetup;

inline int orientationOf(const PageSetup& page) {
    return page.landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
}

// Layout units are pixels at 96 per inch: 15 twips each.
inline constexpr double kTwipsPerPixel = 15.0;
inline double twipsToPixels(int twips) {
    return twips / kTwipsPerPixel;
}
inline int pixelsToTwips(double pixels) {
    return static_cast<int>(pixels * kTwipsPerPixel + (pixels >= 0 ? 0.5 : -0.5));
}

}  // namespace ter
