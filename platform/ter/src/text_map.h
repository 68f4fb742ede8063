#pragma once
// The control's position space over a QTextDocument. The document model holds a field as one
// object character; the control counts it as name length + text length + 2 positions, so that a
// caller's arithmetic over the name and the text steps exactly over one field. This map converts
// between the two spaces, with the model's own counting.

#include "gap_buffer.h"
#include "terdoc/objects.h"

#include <QString>
#include <QTextFormat>

#include <span>
#include <utility>
#include <vector>

class QTextBlock;
class QTextDocument;

namespace ter {

struct FieldSpan {
    int qtStart = 0;
    int qtEnd = 0;  // one past the last character
    long terStart = 0;
    long terEnd = 0;
    terdoc::FieldKind kind = terdoc::FieldKind::Data;
    QString name;
    QString text;
};

// A paragraph's place in both position spaces, and its fields.
struct TextMapLine {
    int qtStart;
    int qtLength;  // without the separator
    long terStart;
    long terLength;
    int firstField;  // index into the fields
    int fieldCount;
};

// An edit moves every later line and field by the same amounts. The move is kept pending for the
// entries from an index on and made when they are read, so that a run of edits from the start of
// the document to its end moves each entry once rather than once per edit.
struct TextMapLineShift {
    int qt = 0;
    long ter = 0;
    int field = 0;
    TextMapLineShift operator+(const TextMapLineShift& o) const {
        return {qt + o.qt, ter + o.ter, field + o.field};
    }
};
struct TextMapFieldShift {
    int qt = 0;
    long ter = 0;
    TextMapFieldShift operator+(const TextMapFieldShift& o) const {
        return {qt + o.qt, ter + o.ter};
    }
};

class TextMap {
public:
    explicit TextMap(const QTextDocument& document);

    // Follows one change of the document (QTextDocument::contentsChange): only the paragraphs
    // it touched are read again, so that replacing every field of a long document stays linear.
    void update(int position, int removed, int added);

    long terLength() const { return m_terLength; }
    int lineCount() const { return static_cast<int>(m_lines.size()); }
    long lineStart(int line) const;
    long lineLength(int line) const;
    // A position inside a field counts as the field's start.
    long toTer(int qtPosition) const;
    // A position inside a field gives the field's start; insideField says so.
    int toQt(long terPosition, bool* insideField = nullptr) const;
    int lineOf(long terPosition) const;
    const FieldSpan* fieldAt(long terPosition) const;
    const FieldSpan* fieldAtQt(int qtPosition) const;  // a field holding or starting at it
    // The first field from a control position on for which match(kind, name) holds, or nullptr.
    template <typename Match>
    const FieldSpan* findField(long from, Match match) const;
    std::span<const FieldSpan> fields() const;
    // The text in control positions: a field is U+E000, one U+E001 per name character, its text
    // and U+E002; each paragraph ends with '\n'.
    QString terText() const;

private:
    using Line = TextMapLine;

    Line scanBlock(const QTextBlock& block, long terStart, std::vector<FieldSpan>& fields) const;
    void rebuild();
    int qtLength() const;
    int lineOfQt(
        int qtPosition) const;  // characters of the document, the last paragraph mark included
    // The entries before `end` with their pending move made.
    void settleLines(std::size_t end) const;
    void settleFields(std::size_t end) const;
    const Line& settledLine(int line) const;  // with its fields
    int lineQtStart(std::size_t line) const;
    long lineTerStart(std::size_t line) const;
    int fieldQtStart(std::size_t field) const;
    long fieldTerStart(std::size_t field) const;
    // The first field whose control start is not before `from`.
    std::size_t firstFieldIndexFrom(long from) const;

    const QTextDocument& m_document;
    // Edits follow one another through the document, and many change the count of fields or
    // paragraphs where they are.
    mutable GapBuffer<Line> m_lines;
    mutable GapBuffer<FieldSpan> m_fields;
    mutable std::size_t m_linesSettled = 0;  // lines from here on still owe m_lineShift
    mutable TextMapLineShift m_lineShift;
    mutable std::size_t m_fieldsSettled = 0;
    mutable TextMapFieldShift m_fieldShift;
    long m_terLength = 0;
};

template <typename Match>
const FieldSpan* TextMap::findField(long from, Match match) const {
    // What a field is does not move with it: only the one found has its move made.
    for (std::size_t i = firstFieldIndexFrom(from); i < m_fields.size(); ++i) {
        if (!match(std::as_const(m_fields[i]).kind, std::as_const(m_fields[i]).name)) continue;
        settleFields(i + 1);
        return &m_fields[i];
    }
    return nullptr;
}

}  // namespace ter
