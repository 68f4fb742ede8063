#pragma once
// The control's position space over a QTextDocument. The document model holds a field as one
// object character; the control counts it as name length + text length + 2 positions, so that a
// caller's arithmetic over the name and the text steps exactly over one field. This map converts
// between the two spaces, with the model's own counting.

#include "terdoc/objects.h"

#include <QString>
#include <QTextFormat>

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
    const std::vector<FieldSpan>& fields() const { return m_fields; }
    // The text in control positions: a field is U+E000, one U+E001 per name character, its text
    // and U+E002; each paragraph ends with '\n'.
    QString terText() const;

private:
    struct Line {
        int qtStart;
        int qtLength;  // without the separator
        long terStart;
        long terLength;
        int firstField;  // index into m_fields
        int fieldCount;
    };
    Line scanBlock(const QTextBlock& block, long terStart, std::vector<FieldSpan>& fields) const;
    void rebuild();
    int qtLength() const;
    int lineOfQt(
        int qtPosition) const;  // characters of the document, the last paragraph mark included

    const QTextDocument& m_document;
    std::vector<Line> m_lines;
    std::vector<FieldSpan> m_fields;
    long m_terLength = 0;
};

}  // namespace ter
