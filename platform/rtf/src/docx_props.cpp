#include "docx_props.h"

#include <algorithm>
#include <climits>

#include "terdoc/document.h"
#include "terdoc/properties.h"

namespace rtf::docx {

using terdoc::Script;
using terdoc::TabKind;

namespace {

constexpr int kMaxMeasure = 31680 * 4;  // twips, as the RTF reader clamps them
constexpr int kMaxTabs = 64;

template <typename T>
void take(std::optional<T>& mine, const std::optional<T>& over) {
    if (over) mine = over;
}

bool isOn(const QXmlStreamReader& xml) {
    const QString v = attribute(xml, "val");
    return v.isEmpty() || (v != QLatin1String("0") && v != QLatin1String("false") &&
                           v != QLatin1String("none") && v != QLatin1String("off"));
}

QColor hexColour(const QString& value) {
    if (value.size() != 6 || value == QLatin1String("auto")) return {};
    return QColor(QLatin1Char('#') + value);
}

QColor highlightColour(const QString& name) {
    struct Entry {
        const char* name;
        Qt::GlobalColor colour;
    };
    static constexpr Entry kColours[] = {
        {"yellow", Qt::yellow},       {"green", Qt::green},
        {"cyan", Qt::cyan},           {"magenta", Qt::magenta},
        {"blue", Qt::blue},           {"red", Qt::red},
        {"darkBlue", Qt::darkBlue},   {"darkCyan", Qt::darkCyan},
        {"darkGreen", Qt::darkGreen}, {"darkMagenta", Qt::darkMagenta},
        {"darkRed", Qt::darkRed},     {"darkYellow", Qt::darkYellow},
        {"darkGray", Qt::darkGray},   {"lightGray", Qt::lightGray},
        {"black", Qt::black},         {"white", Qt::white}};
    for (const Entry& e : kColours)
        if (name == QLatin1String(e.name)) return QColor(e.colour);
    return {};
}

unsigned alignmentOf(const QString& v) {
    if (v == QLatin1String("center")) return terdoc::kParaCentre;
    if (v == QLatin1String("right") || v == QLatin1String("end")) return terdoc::kParaRight;
    if (v == QLatin1String("both") || v == QLatin1String("distribute")) return terdoc::kParaJustify;
    return terdoc::kParaLeft;
}

TabKind tabKindOf(const QString& v) {
    if (v == QLatin1String("right") || v == QLatin1String("end")) return TabKind::Right;
    if (v == QLatin1String("center")) return TabKind::Centre;
    if (v == QLatin1String("decimal")) return TabKind::Decimal;
    return TabKind::Left;
}

unsigned bordersOf(QXmlStreamReader& xml) {
    struct Side {
        const char* name;
        unsigned flag;
    };
    static constexpr Side kSides[] = {
        {"top", terdoc::kParaBorderTop},     {"bottom", terdoc::kParaBorderBottom},
        {"left", terdoc::kParaBorderLeft},   {"start", terdoc::kParaBorderLeft},
        {"right", terdoc::kParaBorderRight}, {"end", terdoc::kParaBorderRight}};
    unsigned borders = 0;
    while (xml.readNextStartElement()) {
        const QString v = attribute(xml, "val");
        if (v != QLatin1String("none") && v != QLatin1String("nil"))
            for (const Side& s : kSides)
                if (xml.name() == QLatin1String(s.name)) borders |= s.flag;
        xml.skipCurrentElement();
    }
    return borders;
}

QList<terdoc::TabStop> tabsOf(QXmlStreamReader& xml) {
    QList<terdoc::TabStop> tabs;
    while (xml.readNextStartElement()) {
        const QString v = attribute(xml, "val");
        if (v != QLatin1String("clear") && tabs.size() < kMaxTabs)
            tabs.append({std::max(0, intAttribute(xml, "pos")), tabKindOf(v)});
        xml.skipCurrentElement();
    }
    return tabs;
}

void readIndent(const QXmlStreamReader& xml, ParaProps& p) {
    const QXmlStreamAttributes a = xml.attributes();
    auto has = [&](const char* name) {
        for (const QXmlStreamAttribute& x : a)
            if (x.name() == QLatin1String(name)) return true;
        return false;
    };
    if (has("left") || has("start"))
        p.leftIndent = intAttribute(xml, "left", intAttribute(xml, "start"));
    if (has("right") || has("end"))
        p.rightIndent = intAttribute(xml, "right", intAttribute(xml, "end"));
    if (has("hanging"))
        p.firstIndent = -intAttribute(xml, "hanging");
    else if (has("firstLine"))
        p.firstIndent = intAttribute(xml, "firstLine");
}

void readSpacing(const QXmlStreamReader& xml, ParaProps& p) {
    const int unset = INT_MIN;
    const int before = intAttribute(xml, "before", unset);
    const int after = intAttribute(xml, "after", unset);
    const int line = intAttribute(xml, "line", unset);
    if (before != unset) p.spaceBefore = std::max(0, before);
    if (after != unset) p.spaceAfter = std::max(0, after);
    if (line != unset) {
        const QString rule = attribute(xml, "lineRule");
        p.lineSpacing = std::max(0, line);
        p.lineMultiple = rule.isEmpty() || rule == QLatin1String("auto");
        p.lineExact = rule == QLatin1String("exact");
    }
}

QString numberingIdOf(QXmlStreamReader& xml) {
    QString id;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("numId")) id = attribute(xml, "val");
        xml.skipCurrentElement();
    }
    return id;
}

}  // namespace

QString attribute(const QXmlStreamReader& xml, const char* name) {
    for (const QXmlStreamAttribute& a : xml.attributes())
        if (a.name() == QLatin1String(name)) return a.value().toString();
    return {};
}

int intAttribute(const QXmlStreamReader& xml, const char* name, int fallback) {
    for (const QXmlStreamAttribute& a : xml.attributes()) {
        if (a.name() != QLatin1String(name)) continue;
        bool ok = false;
        const double v = a.value().toDouble(&ok);
        return ok ? int(std::clamp(v, double(-kMaxMeasure), double(kMaxMeasure))) : fallback;
    }
    return fallback;
}

int emuAttributeAsTwips(const QXmlStreamReader& xml, const char* name) {
    constexpr double kEmuPerTwip = 635;
    bool ok = false;
    const double v = attribute(xml, name).toDouble(&ok);
    return ok ? int(std::clamp(v / kEmuPerTwip, 0.0, double(kMaxMeasure))) : 0;
}

void RunProps::overlay(const RunProps& o) {
    take(bold, o.bold);
    take(italic, o.italic);
    take(underline, o.underline);
    take(strike, o.strike);
    take(script, o.script);
    take(foreground, o.foreground);
    take(background, o.background);
    take(halfPoints, o.halfPoints);
    take(font, o.font);
}

QTextCharFormat RunProps::charFormat() const {
    QTextCharFormat f = terdoc::Document::defaultCharFormat();
    if (font && !font->isEmpty()) terdoc::setFontFace(f, *font);
    if (halfPoints && *halfPoints >= 2) f.setFontPointSize(*halfPoints / 2.0);
    if (bold.value_or(false)) f.setFontWeight(QFont::Bold);
    if (italic.value_or(false)) f.setFontItalic(true);
    if (underline.value_or(false)) f.setFontUnderline(true);
    if (strike.value_or(false)) f.setFontStrikeOut(true);
    terdoc::setScript(f, script.value_or(Script::Normal));
    if (foreground && foreground->isValid()) f.setForeground(*foreground);
    if (background && background->isValid()) f.setBackground(*background);
    return f;
}

void ParaProps::overlay(const ParaProps& o) {
    take(alignment, o.alignment);
    take(leftIndent, o.leftIndent);
    take(rightIndent, o.rightIndent);
    take(firstIndent, o.firstIndent);
    take(spaceBefore, o.spaceBefore);
    take(spaceAfter, o.spaceAfter);
    if (o.lineSpacing) {
        lineMultiple = o.lineMultiple;
        lineExact = o.lineExact;
    }
    take(lineSpacing, o.lineSpacing);
    take(borders, o.borders);
    take(tabs, o.tabs);
    take(numbering, o.numbering);
    take(pageBreakBefore, o.pageBreakBefore);
}

void ParaProps::applyTo(terdoc::ParagraphAttributes& a) const {
    a.alignment = alignment.value_or(terdoc::kParaLeft);
    a.leftIndent = leftIndent.value_or(0);
    a.rightIndent = rightIndent.value_or(0);
    a.firstIndent = firstIndent.value_or(0);
    a.spaceBefore = spaceBefore.value_or(0);
    a.spaceAfter = spaceAfter.value_or(0);
    const int line = lineSpacing.value_or(0);
    if (line > 0 && lineMultiple)
        a.spacingPercent = std::clamp((line * 100 + 120) / 240 - 100, 0, 1000);
    else if (line > 0 && lineExact)
        a.exactSpacing = line;
    else if (line > 0)
        a.minimumSpacing = line;
    a.borders = borders.value_or(0);
    a.tabs = tabs.value_or(QList<terdoc::TabStop>());
    a.pageBreakBefore = pageBreakBefore.value_or(false);
}

void Borders::overlay(const Borders& over) {
    for (int i = 0; i < Count; ++i) take(side[i], over.side[i]);
}

Borders readBorders(QXmlStreamReader& xml) {
    struct Name {
        const char* name;
        Borders::Side side;
    };
    static constexpr Name kNames[] = {{"top", Borders::Top},         {"bottom", Borders::Bottom},
                                      {"left", Borders::Left},       {"start", Borders::Left},
                                      {"right", Borders::Right},     {"end", Borders::Right},
                                      {"insideH", Borders::InsideH}, {"insideV", Borders::InsideV}};
    Borders borders;
    while (xml.readNextStartElement()) {
        const QString v = attribute(xml, "val");
        const bool none = v == QLatin1String("none") || v == QLatin1String("nil");
        // Eighths of a point; the thinnest border still shows. Without a width, a hairline:
        // one pixel, 0.75 pt, as the RTF reader takes a border style given without one.
        const int eighths = intAttribute(xml, "sz", 6);
        const int width = none ? 0 : std::clamp(eighths * 5 / 2, 1, 255);
        for (const Name& n : kNames)
            if (xml.name() == QLatin1String(n.name)) borders.side[n.side] = width;
        xml.skipCurrentElement();
    }
    return borders;
}

RunProps readRunProps(QXmlStreamReader& xml) {
    RunProps p;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QLatin1String("b")) p.bold = isOn(xml);
        if (name == QLatin1String("i")) p.italic = isOn(xml);
        if (name == QLatin1String("u")) p.underline = isOn(xml);
        if (name == QLatin1String("strike") || name == QLatin1String("dstrike"))
            p.strike = isOn(xml);
        if (name == QLatin1String("vertAlign")) {
            const QString v = attribute(xml, "val");
            p.script = v == QLatin1String("superscript") ? Script::Super
                       : v == QLatin1String("subscript") ? Script::Sub
                                                         : Script::Normal;
        }
        if (name == QLatin1String("color")) p.foreground = hexColour(attribute(xml, "val"));
        if (name == QLatin1String("highlight"))
            p.background = highlightColour(attribute(xml, "val"));
        if (name == QLatin1String("shd") && !p.background)
            p.background = hexColour(attribute(xml, "fill"));
        if (name == QLatin1String("sz"))
            p.halfPoints = std::clamp(intAttribute(xml, "val"), 0, 3276);
        if (name == QLatin1String("rStyle")) p.style = attribute(xml, "val");
        if (name == QLatin1String("rFonts")) {
            const QString ascii = attribute(xml, "ascii");
            if (!ascii.isEmpty()) p.font = ascii;
        }
        xml.skipCurrentElement();
    }
    return p;
}

ParaProps readParaProps(QXmlStreamReader& xml, bool* sectionEnd, RunProps* mark, QString* style) {
    ParaProps p;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QLatin1String("pBdr")) {
            p.borders = bordersOf(xml);
        } else if (name == QLatin1String("tabs")) {
            p.tabs = tabsOf(xml);
        } else if (name == QLatin1String("numPr")) {
            p.numbering = numberingIdOf(xml);
        } else if (name == QLatin1String("rPr")) {
            const RunProps run = readRunProps(xml);
            if (mark) *mark = run;
        } else {
            if (name == QLatin1String("jc")) p.alignment = alignmentOf(attribute(xml, "val"));
            if (name == QLatin1String("ind")) readIndent(xml, p);
            if (name == QLatin1String("spacing")) readSpacing(xml, p);
            if (name == QLatin1String("pageBreakBefore")) p.pageBreakBefore = isOn(xml);
            if (name == QLatin1String("sectPr") && sectionEnd) *sectionEnd = true;
            if (name == QLatin1String("pStyle") && style) *style = attribute(xml, "val");
            xml.skipCurrentElement();
        }
    }
    return p;
}

}  // namespace rtf::docx
