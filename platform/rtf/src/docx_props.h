#pragma once
// Run and paragraph properties as a ".docx" part states them: each one may be left unsaid, so
// that direct formatting lies over the styles and the styles over the document's defaults.

#include <QColor>
#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QXmlStreamReader>
#include <optional>

#include "terdoc/formats.h"

namespace rtf::docx {

struct RunProps {
    std::optional<bool> bold, italic, underline, strike;
    std::optional<terdoc::Script> script;
    std::optional<QColor> foreground, background;  // an invalid colour: automatic
    std::optional<int> halfPoints;
    std::optional<QString> font;
    QString style;  // the run's character style; not inherited

    void overlay(const RunProps& over);
    // The model's character format, on the new-document defaults for what is left unsaid.
    QTextCharFormat charFormat() const;
};

struct ParaProps {
    std::optional<unsigned> alignment;
    std::optional<int> leftIndent, rightIndent, firstIndent;
    std::optional<int> spaceBefore, spaceAfter;
    std::optional<int> lineSpacing;  // twips, or 240ths of a line when `lineMultiple`
    bool lineMultiple = true;
    bool lineExact = false;  // otherwise a least height, when not a multiple
    std::optional<unsigned> borders;
    std::optional<QList<terdoc::TabStop>> tabs;
    std::optional<QString> numbering;  // numbering instance id; "0" removes numbering
    std::optional<bool> pageBreakBefore;

    void overlay(const ParaProps& over);
    void applyTo(terdoc::ParagraphAttributes& attributes) const;
};

// Border widths in twips, 0 for none, of a table or cell: top, bottom, left, right, and for a
// table the inner horizontal and vertical ones.
struct Borders {
    enum Side { Top, Bottom, Left, Right, InsideH, InsideV, Count };
    std::optional<int> side[Count];
    void overlay(const Borders& over);
};

// The element's attribute by its local name.
QString attribute(const QXmlStreamReader& xml, const char* name);
// A whole number attribute, clamped to what the model holds; `fallback` when absent or bad.
int intAttribute(const QXmlStreamReader& xml, const char* name, int fallback = 0);
// A measure in English Metric Units (914400 to the inch), as twips.
int emuAttributeAsTwips(const QXmlStreamReader& xml, const char* name);

// Readers of an <rPr> or <pPr> element, positioned on its start; they consume the element.
// Inside <pPr>, `sectionEnd` is set when the paragraph closes a section and `mark` receives the
// paragraph mark's run properties.
RunProps readRunProps(QXmlStreamReader& xml);
// Of a <tblBorders> or <tcBorders> element.
Borders readBorders(QXmlStreamReader& xml);
ParaProps readParaProps(QXmlStreamReader& xml, bool* sectionEnd, RunProps* mark, QString* style);

}  // namespace rtf::docx
