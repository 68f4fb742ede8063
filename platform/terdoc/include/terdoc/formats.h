#pragma once
// Character and paragraph attributes of the model. Measures are kept in twips in custom
// properties, so that files round-trip exactly; the setters also fill Qt's own attributes, so that
// QTextDocument lays the text out as the control shows it.

#include <QList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextTableFormat>

#include "terdoc/properties.h"

namespace terdoc {

// Style bits of a character format (underline, bold, italic, sensitive, protected).
unsigned styleBits(const QTextCharFormat& format);
void setStyleBits(QTextCharFormat& format, unsigned bits, bool on);

QString fontFace(const QTextCharFormat& format);
void setFontFace(QTextCharFormat& format, const QString& face);

// Super- and subscript.
enum class Script { Normal, Super, Sub };
Script script(const QTextCharFormat& format);
void setScript(QTextCharFormat& format, Script value);

enum class TabKind { Left = 0, Centre = 1, Right = 2, Decimal = 3 };
struct TabStop {
    int position = 0;  // twips from the left indent's origin
    TabKind kind = TabKind::Left;
    bool operator==(const TabStop&) const = default;
};

enum class ListKind { None = 0, Bullet = 1, Numbered = 2 };

// A paragraph's measures and flags as the control reports them.
struct ParagraphAttributes {
    unsigned alignment =
        kDefaultAlignment;  // one of kParaLeft, kParaCentre, kParaRight, kParaJustify
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int spacingPercent = 0;  // extra line spacing: 0 single, 50 one and a half, 100 double
    int exactSpacing = 0;    // exact line height in twips; 0 = none
    int minimumSpacing = 0;  // least line height in twips when not exact; 0 = none
    unsigned borders = 0;    // kParaBorder... bits
    unsigned placement = 0;  // 0 body, kParaHeader, kParaFooter
    unsigned variant = kHeaderDefault;  // of header and footer text
    ListKind list = ListKind::None;
    bool pageBreakBefore = false;
    int frameId = 0;  // 0 = not in a frame
    QList<TabStop> tabs;

    static constexpr unsigned kDefaultAlignment = 0x400;
    bool operator==(const ParagraphAttributes&) const = default;
};

ParagraphAttributes paragraphAttributes(const QTextBlockFormat& format);
void setParagraphAttributes(QTextBlockFormat& format, const ParagraphAttributes& attributes);

// The control's paragraph flags: alignment, borders and placement.
unsigned paragraphFlags(const QTextBlockFormat& format);

// A table cell's border widths in twips (top, bottom, left, right; 0 = none), kept for the file
// and drawn as solid black lines. Qt draws a cell's own borders only in a table whose borders
// collapse (collapseBorders).
void setCellBorders(QTextTableCellFormat& format, const int widths[4]);
void collapseBorders(QTextTableFormat& format);

}  // namespace terdoc
