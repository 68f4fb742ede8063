#pragma once
// The control's constants and the custom format properties that carry what QTextDocument has no
// notion of. Every module that reads or writes the model takes its names from here.

#include <QTextFormat>

namespace terdoc {

// Character style bits of the control.
constexpr unsigned kStyleUnderline = 0x1;
constexpr unsigned kStyleBold = 0x2;
constexpr unsigned kStyleItalic = 0x4;
constexpr unsigned kStyleSensitive = 0x40;
constexpr unsigned kStyleProtected = 0x200;
constexpr unsigned kStyleAll = 0xFFFF;

// Paragraph flags of the control.
constexpr unsigned kParaCentre = 0x001;
constexpr unsigned kParaRight = 0x002;
constexpr unsigned kParaLeft = 0x400;
constexpr unsigned kParaJustify = 0x800;
constexpr unsigned kParaAlignMask = 0xC03;
constexpr unsigned kParaBorderTop = 0x10;
constexpr unsigned kParaBorderBottom = 0x20;
constexpr unsigned kParaBorderLeft = 0x40;
constexpr unsigned kParaBorderRight = 0x80;
constexpr unsigned kParaBorderAll = 0xF0;
constexpr unsigned kParaHeader = 0x1000;
constexpr unsigned kParaFooter = 0x2000;
constexpr unsigned kParaHeaderFooter = 0x3000;

// Which pages a header or footer paragraph belongs to: every page (the odd ones when the
// document has facing pages), the even ones, or the first page of its section.
enum HeaderVariant : unsigned { kHeaderDefault = 0, kHeaderEven = 1, kHeaderFirst = 2 };
inline constexpr unsigned kHeaderVariantCount = 3;

// Document-information items.
constexpr int kInfoTitle = 0;
constexpr int kInfoAuthor = 2;
constexpr int kInfoCompany = 4;
constexpr int kInfoComment = 8;
constexpr int kInfoDocComment = 9;

// Inline objects: each takes one character (U+FFFC) of the QTextDocument.
enum ObjectType {
    kFieldObject = QTextFormat::UserObject + 1,
    kFootnoteObject,
};

enum Property {
    // Character formats.
    kStyleBitsProperty = QTextFormat::UserProperty + 1,  // sensitive and protected bits
    kFieldKindProperty,
    kFieldNameProperty,
    kFieldTextProperty,
    kFootnoteTextProperty,
    kFootnoteEndnoteProperty,
    kPictureIdProperty,
    kRevisionKindProperty,
    kRevisionAuthorProperty,
    kRevisionTimeProperty,
    // Paragraph formats; measures in twips.
    kParaPlacementProperty = QTextFormat::UserProperty + 100,  // 0, kParaHeader or kParaFooter
    kLeftIndentProperty,
    kRightIndentProperty,
    kFirstIndentProperty,
    kSpaceBeforeProperty,
    kSpaceAfterProperty,
    kLineSpacingPercentProperty,
    kLineSpacingExactProperty,
    kBordersProperty,
    kTabStopsProperty,
    kListKindProperty,
    kFrameIdProperty,
    // Tables: column widths on the table, border widths (top, bottom, left, right) on a cell.
    kColumnWidthsProperty,
    kCellBordersProperty,
    // Text frames placed on the page (QTextFrame formats); twips from the page's left and top
    // margins, and the frame's size.
    kFrameXProperty = QTextFormat::UserProperty + 60,
    kFrameYProperty,
    kFrameWidthProperty,
    kFrameHeightProperty,
    // Section set-up, on the first paragraph of each section.
    kSectionBreakProperty = QTextFormat::UserProperty + 200,
    kPageWidthProperty,
    kPageHeightProperty,
    kLandscapeProperty,
    kMarginLeftProperty,
    kMarginRightProperty,
    kMarginTopProperty,
    kMarginBottomProperty,
    kHeaderDistanceProperty,
    kFooterDistanceProperty,
    kFirstPageNumberProperty,
    kTitlePageProperty,
    kFacingPagesProperty,
    kHeaderVariantProperty,     // on header and footer paragraphs
    kSectionBreakKindProperty,  // terdoc::SectionBreak; none = a new page
    kLineSpacingMinimumProperty,
};

// Layout units of QTextDocument are pixels at 96 dots per inch: 15 twips each.
constexpr double kTwipsPerLayoutUnit = 15.0;
inline double twipsToLayout(int twips) {
    return twips / kTwipsPerLayoutUnit;
}

}  // namespace terdoc
