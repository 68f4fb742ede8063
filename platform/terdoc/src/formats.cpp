#include "terdoc/formats.h"

#include <QTextOption>

#include "terdoc/properties.h"

namespace terdoc {

unsigned styleBits(const QTextCharFormat& format) {
    unsigned bits = unsigned(format.intProperty(kStyleBitsProperty));
    if (format.fontUnderline()) bits |= kStyleUnderline;
    if (format.fontWeight() >= QFont::Bold) bits |= kStyleBold;
    if (format.fontItalic()) bits |= kStyleItalic;
    return bits;
}

void setStyleBits(QTextCharFormat& format, unsigned bits, bool on) {
    if (bits & kStyleUnderline) format.setFontUnderline(on);
    if (bits & kStyleBold) format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    if (bits & kStyleItalic) format.setFontItalic(on);
    constexpr unsigned kOwnBits = kStyleSensitive | kStyleProtected;
    unsigned own = unsigned(format.intProperty(kStyleBitsProperty));
    own = on ? (own | (bits & kOwnBits)) : (own & ~(bits & kOwnBits));
    if (own)
        format.setProperty(kStyleBitsProperty, int(own));
    else
        format.clearProperty(kStyleBitsProperty);
}

QString fontFace(const QTextCharFormat& format) {
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.front();
}

void setFontFace(QTextCharFormat& format, const QString& face) {
    format.setFontFamilies(QStringList{face});
}

Script script(const QTextCharFormat& format) {
    switch (format.verticalAlignment()) {
        case QTextCharFormat::AlignSuperScript:
            return Script::Super;
        case QTextCharFormat::AlignSubScript:
            return Script::Sub;
        default:
            return Script::Normal;
    }
}

void setScript(QTextCharFormat& format, Script value) {
    if (value == Script::Normal)
        format.clearProperty(QTextFormat::TextVerticalAlignment);
    else
        format.setVerticalAlignment(value == Script::Super ? QTextCharFormat::AlignSuperScript
                                                           : QTextCharFormat::AlignSubScript);
}

namespace {

Qt::Alignment qtAlignment(unsigned flags) {
    switch (flags & kParaAlignMask) {
        case kParaCentre:
            return Qt::AlignHCenter;
        case kParaRight:
            return Qt::AlignRight;
        case kParaJustify:
            return Qt::AlignJustify;
        default:
            return Qt::AlignLeft;
    }
}

unsigned alignmentFlag(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter) return kParaCentre;
    if (alignment & Qt::AlignRight) return kParaRight;
    if (alignment & Qt::AlignJustify) return kParaJustify;
    return kParaLeft;
}

// Tab stops are stored as position * 4 + kind, one integer each.
QVariantList encodeTabs(const QList<TabStop>& tabs) {
    QVariantList list;
    for (const TabStop& tab : tabs) list.append(tab.position * 4 + int(tab.kind));
    return list;
}

QList<TabStop> decodeTabs(const QVariant& value) {
    QList<TabStop> tabs;
    for (const QVariant& item : value.toList()) {
        const int code = item.toInt();
        tabs.append({code >> 2, TabKind(code & 3)});
    }
    return tabs;
}

QList<QTextOption::Tab> layoutTabs(const QList<TabStop>& tabs) {
    QList<QTextOption::Tab> result;
    for (const TabStop& tab : tabs) {
        QTextOption::Tab t;
        t.position = twipsToLayout(tab.position);
        t.type = tab.kind == TabKind::Right     ? QTextOption::RightTab
                 : tab.kind == TabKind::Centre  ? QTextOption::CenterTab
                 : tab.kind == TabKind::Decimal ? QTextOption::DelimiterTab
                                                : QTextOption::LeftTab;
        if (tab.kind == TabKind::Decimal) t.delimiter = QLatin1Char(',');
        result.append(t);
    }
    return result;
}

void setOrClear(QTextBlockFormat& format, int property, int value) {
    if (value)
        format.setProperty(property, value);
    else
        format.clearProperty(property);
}

}  // namespace

ParagraphAttributes paragraphAttributes(const QTextBlockFormat& format) {
    ParagraphAttributes a;
    a.alignment = alignmentFlag(format.alignment());
    a.leftIndent = format.intProperty(kLeftIndentProperty);
    a.rightIndent = format.intProperty(kRightIndentProperty);
    a.firstIndent = format.intProperty(kFirstIndentProperty);
    a.spaceBefore = format.intProperty(kSpaceBeforeProperty);
    a.spaceAfter = format.intProperty(kSpaceAfterProperty);
    a.spacingPercent = format.intProperty(kLineSpacingPercentProperty);
    a.exactSpacing = format.intProperty(kLineSpacingExactProperty);
    a.minimumSpacing = format.intProperty(kLineSpacingMinimumProperty);
    a.borders = unsigned(format.intProperty(kBordersProperty));
    a.placement = unsigned(format.intProperty(kParaPlacementProperty));
    a.variant = unsigned(format.intProperty(kHeaderVariantProperty));
    a.list = ListKind(format.intProperty(kListKindProperty));
    a.pageBreakBefore = format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    a.frameId = format.intProperty(kFrameIdProperty);
    a.tabs = decodeTabs(format.property(kTabStopsProperty));
    return a;
}

void setParagraphAttributes(QTextBlockFormat& format, const ParagraphAttributes& a) {
    format.setAlignment(qtAlignment(a.alignment));
    setOrClear(format, kLeftIndentProperty, a.leftIndent);
    setOrClear(format, kRightIndentProperty, a.rightIndent);
    setOrClear(format, kFirstIndentProperty, a.firstIndent);
    setOrClear(format, kSpaceBeforeProperty, a.spaceBefore);
    setOrClear(format, kSpaceAfterProperty, a.spaceAfter);
    setOrClear(format, kLineSpacingPercentProperty, a.spacingPercent);
    setOrClear(format, kLineSpacingExactProperty, a.exactSpacing);
    setOrClear(format, kLineSpacingMinimumProperty, a.minimumSpacing);
    setOrClear(format, kBordersProperty, int(a.borders));
    setOrClear(format, kParaPlacementProperty, int(a.placement));
    setOrClear(format, kHeaderVariantProperty, int(a.variant));
    setOrClear(format, kListKindProperty, int(a.list));
    setOrClear(format, kFrameIdProperty, a.frameId);
    if (a.tabs.isEmpty()) {
        format.clearProperty(kTabStopsProperty);
        format.clearProperty(QTextFormat::TabPositions);
    } else {
        format.setProperty(kTabStopsProperty, encodeTabs(a.tabs));
        format.setTabPositions(layoutTabs(a.tabs));
    }
    format.setPageBreakPolicy(a.pageBreakBefore ? QTextFormat::PageBreak_AlwaysBefore
                                                : QTextFormat::PageBreak_Auto);
    format.setLeftMargin(twipsToLayout(a.leftIndent));
    format.setRightMargin(twipsToLayout(a.rightIndent));
    format.setTextIndent(twipsToLayout(a.firstIndent));
    format.setTopMargin(twipsToLayout(a.spaceBefore));
    format.setBottomMargin(twipsToLayout(a.spaceAfter));
    if (a.exactSpacing > 0)
        format.setLineHeight(twipsToLayout(a.exactSpacing), QTextBlockFormat::FixedHeight);
    else if (a.minimumSpacing > 0)
        format.setLineHeight(twipsToLayout(a.minimumSpacing), QTextBlockFormat::MinimumHeight);
    else
        format.setLineHeight(100 + a.spacingPercent, QTextBlockFormat::ProportionalHeight);
}

unsigned paragraphFlags(const QTextBlockFormat& format) {
    return alignmentFlag(format.alignment()) | unsigned(format.intProperty(kBordersProperty)) |
           unsigned(format.intProperty(kParaPlacementProperty));
}

void setCellBorders(QTextTableCellFormat& format, const int widths[4]) {
    format.setProperty(kCellBordersProperty,
                       QVariantList{widths[0], widths[1], widths[2], widths[3]});
    format.setTopBorder(twipsToLayout(widths[0]));
    format.setBottomBorder(twipsToLayout(widths[1]));
    format.setLeftBorder(twipsToLayout(widths[2]));
    format.setRightBorder(twipsToLayout(widths[3]));
    constexpr QTextFormat::Property kStyles[] = {
        QTextFormat::TableCellTopBorderStyle, QTextFormat::TableCellBottomBorderStyle,
        QTextFormat::TableCellLeftBorderStyle, QTextFormat::TableCellRightBorderStyle};
    for (int side = 0; side < 4; ++side)
        format.setProperty(kStyles[side], widths[side] ? QTextFrameFormat::BorderStyle_Solid
                                                       : QTextFrameFormat::BorderStyle_None);
    format.setBorderBrush(Qt::black);
}

void collapseBorders(QTextTableFormat& format) {
    format.setBorderCollapse(true);
    format.setBorder(0);
}

}  // namespace terdoc
