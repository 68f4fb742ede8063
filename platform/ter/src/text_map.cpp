#include "text_map.h"

#include <QHash>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <iterator>

namespace ter {

namespace {

// Fields of the formats met so far, by format index: a document has few formats and many runs.
using FieldCache = QHash<int, std::optional<terdoc::Field>>;

// Collects the fields of one block; each field is one object character.
void collectFields(const QTextBlock& block, std::vector<FieldSpan>& fields, FieldCache& cache) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        auto known = cache.constFind(fragment.charFormatIndex());
        if (known == cache.constEnd())
            known =
                cache.insert(fragment.charFormatIndex(), terdoc::fieldOf(fragment.charFormat()));
        const std::optional<terdoc::Field>& field = known.value();
        if (!field) continue;
        for (int i = 0; i < fragment.length(); ++i) {
            FieldSpan span;
            span.qtStart = fragment.position() + i;
            span.qtEnd = span.qtStart + 1;
            span.kind = field->kind;
            span.name = field->name;
            span.text = field->text;
            fields.push_back(span);
        }
    }
}

void apply(TextMapLine& line, const TextMapLineShift& shift) {
    line.qtStart += shift.qt;
    line.terStart += shift.ter;
    line.firstField += shift.field;
}

void apply(FieldSpan& field, const TextMapFieldShift& shift) {
    field.qtStart += shift.qt;
    field.qtEnd += shift.qt;
    field.terStart += shift.ter;
    field.terEnd += shift.ter;
}

// Moves the entries of `entries` from `from` on by `shift`, where those from `settled` on already
// owe `pending`: the entries between are moved now, unless there are more of them than of those
// owing, which are then moved instead so that all from `from` on owe one move. A run of edits
// from the start to the end leaves nothing between and moves nothing.
template <typename Entries, typename Shift>
void moveFrom(Entries& entries, std::size_t from, std::size_t& settled, Shift& pending,
              const Shift& shift) {
    if (settled - from <= entries.size() - settled) {
        for (std::size_t i = from; i < settled; ++i) apply(entries[i], shift);
        pending = pending + shift;
    } else {
        for (std::size_t i = settled; i < entries.size(); ++i) apply(entries[i], pending);
        settled = from;
        pending = shift;
    }
    if (settled == entries.size()) pending = {};
}

// The first index in [0, count) whose key is above value: the keys rise with the index.
template <typename Key>
std::size_t firstAbove(std::size_t count, long value, Key key) {
    std::size_t low = 0, high = count;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (value < key(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

}  // namespace

TextMap::TextMap(const QTextDocument& document) : m_document(document) {
    rebuild();
}

TextMap::Line TextMap::scanBlock(const QTextBlock& block, long terStart,
                                 std::vector<FieldSpan>& fields) const {
    Line line{
        block.position(), block.length() - 1, terStart, 0, static_cast<int>(fields.size()), 0};
    FieldCache cache;
    collectFields(block, fields, cache);
    line.fieldCount = static_cast<int>(fields.size()) - line.firstField;
    long extra = 0;
    for (int i = line.firstField; i < line.firstField + line.fieldCount; ++i) {
        FieldSpan& field = fields[static_cast<std::size_t>(i)];
        field.terStart = terStart + (field.qtStart - line.qtStart) + extra;
        field.terEnd = field.terStart + field.name.size() + field.text.size() + 2;
        extra += (field.terEnd - field.terStart) - (field.qtEnd - field.qtStart);
    }
    line.terLength = line.qtLength + extra;
    return line;
}

void TextMap::rebuild() {
    std::vector<Line> lines;
    std::vector<FieldSpan> fields;
    long ter = 0;
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        lines.push_back(scanBlock(block, ter, fields));
        ter += lines.back().terLength + 1;
    }
    m_lines.assign(std::move(lines));
    m_fields.assign(std::move(fields));
    m_terLength = std::max(0L, ter - 1);  // the last paragraph mark is not text
    m_linesSettled = m_lines.size();
    m_lineShift = {};
    m_fieldsSettled = m_fields.size();
    m_fieldShift = {};
}

void TextMap::settleLines(std::size_t end) const {
    end = std::min(end, m_lines.size());
    for (; m_linesSettled < end; ++m_linesSettled) apply(m_lines[m_linesSettled], m_lineShift);
    if (m_linesSettled == m_lines.size()) m_lineShift = {};
}

void TextMap::settleFields(std::size_t end) const {
    end = std::min(end, m_fields.size());
    for (; m_fieldsSettled < end; ++m_fieldsSettled) apply(m_fields[m_fieldsSettled], m_fieldShift);
    if (m_fieldsSettled == m_fields.size()) m_fieldShift = {};
}

const TextMap::Line& TextMap::settledLine(int line) const {
    const auto index = static_cast<std::size_t>(line);
    settleLines(index + 1);
    const Line& settled = m_lines[index];
    settleFields(static_cast<std::size_t>(settled.firstField + settled.fieldCount));
    return settled;
}

int TextMap::lineQtStart(std::size_t line) const {
    return m_lines[line].qtStart + (line < m_linesSettled ? 0 : m_lineShift.qt);
}

long TextMap::lineTerStart(std::size_t line) const {
    return m_lines[line].terStart + (line < m_linesSettled ? 0 : m_lineShift.ter);
}

int TextMap::fieldQtStart(std::size_t field) const {
    return m_fields[field].qtStart + (field < m_fieldsSettled ? 0 : m_fieldShift.qt);
}

long TextMap::fieldTerStart(std::size_t field) const {
    return m_fields[field].terStart + (field < m_fieldsSettled ? 0 : m_fieldShift.ter);
}

std::size_t TextMap::firstFieldIndexFrom(long from) const {
    // The first field whose start is above from - 1.
    return firstAbove(m_fields.size(), from - 1,
                      [this](std::size_t i) { return fieldTerStart(i); });
}

std::span<const FieldSpan> TextMap::fields() const {
    settleFields(m_fields.size());
    return m_fields.contiguous();
}

int TextMap::qtLength() const {
    if (m_lines.empty()) return 0;
    return lineQtStart(m_lines.size() - 1) + m_lines.back().qtLength + 1;
}

int TextMap::lineOfQt(int qtPosition) const {
    const std::size_t above =
        firstAbove(m_lines.size(), qtPosition, [this](std::size_t i) { return lineQtStart(i); });
    return above == 0 ? 0 : static_cast<int>(above) - 1;
}

void TextMap::update(int position, int removed, int added) {
    const int oldTotal = qtLength();
    const int newTotal = m_document.characterCount();
    if (m_lines.empty() || position < 0 || position >= oldTotal) return rebuild();
    // Qt may report a change of the whole document one character longer than it is.
    const int first = lineOfQt(position);
    const int last = lineOfQt(std::min(position + removed, oldTotal - 1));
    settledLine(last);
    const QTextBlock begin = m_document.findBlock(position);
    const QTextBlock end = m_document.findBlock(std::min(position + added, newTotal - 1));
    const Line& lastLine = m_lines[static_cast<std::size_t>(last)];
    const int oldAfter = oldTotal - (lastLine.qtStart + lastLine.qtLength + 1);
    // A report that does not add up to the document is read whole rather than trusted.
    if (!begin.isValid() || !end.isValid() ||
        begin.position() != m_lines[static_cast<std::size_t>(first)].qtStart ||
        newTotal - (end.position() + end.length()) != oldAfter)
        return rebuild();

    const int firstField = m_lines[static_cast<std::size_t>(first)].firstField;
    const int oldFieldEnd = lastLine.firstField + lastLine.fieldCount;
    const long oldTerEnd = lastLine.terStart + lastLine.terLength + 1;
    std::vector<Line> lines;
    std::vector<FieldSpan> fields;
    long ter = m_lines[static_cast<std::size_t>(first)].terStart;
    for (QTextBlock block = begin;; block = block.next()) {
        lines.push_back(scanBlock(block, ter, fields));
        lines.back().firstField += firstField;
        ter += lines.back().terLength + 1;
        if (block == end) break;
    }
    const int qtShift = newTotal - oldTotal;
    const long terShift = ter - oldTerEnd;
    const int fieldShift = static_cast<int>(fields.size()) - (oldFieldEnd - firstField);

    const std::size_t linesAfter = static_cast<std::size_t>(first) + lines.size();
    m_lines.replace(static_cast<std::size_t>(first), static_cast<std::size_t>(last) + 1, lines);
    m_linesSettled += linesAfter - static_cast<std::size_t>(last + 1);
    moveFrom(m_lines, linesAfter, m_linesSettled, m_lineShift, {qtShift, terShift, fieldShift});
    const std::size_t fieldsAfter = static_cast<std::size_t>(firstField) + fields.size();
    m_fields.replace(static_cast<std::size_t>(firstField), static_cast<std::size_t>(oldFieldEnd),
                     fields);
    m_fieldsSettled += fieldsAfter - static_cast<std::size_t>(oldFieldEnd);
    moveFrom(m_fields, fieldsAfter, m_fieldsSettled, m_fieldShift, {qtShift, terShift});
    m_terLength = std::max(0L, lineTerStart(m_lines.size() - 1) + m_lines.back().terLength);
}

long TextMap::lineStart(int line) const {
    if (line < 0 || line >= lineCount()) return -1;
    return lineTerStart(static_cast<std::size_t>(line));
}

long TextMap::lineLength(int line) const {
    if (line < 0 || line >= lineCount()) return 0;
    return m_lines[static_cast<std::size_t>(line)].terLength;
}

int TextMap::lineOf(long terPosition) const {
    const std::size_t above =
        firstAbove(m_lines.size(), terPosition, [this](std::size_t i) { return lineTerStart(i); });
    return above == 0 ? 0 : static_cast<int>(above) - 1;
}

long TextMap::toTer(int qtPosition) const {
    if (m_lines.empty() || qtPosition < 0) return 0;
    const Line& line = settledLine(lineOfQt(qtPosition));
    const int offset = std::min(qtPosition - line.qtStart, line.qtLength + 1);
    long ter = line.terStart + offset;
    for (int i = line.firstField; i < line.firstField + line.fieldCount; ++i) {
        const FieldSpan& field = m_fields[static_cast<std::size_t>(i)];
        if (qtPosition >= field.qtEnd) {
            ter += (field.terEnd - field.terStart) - (field.qtEnd - field.qtStart);
        } else if (qtPosition > field.qtStart) {
            return field.terStart;
        }
    }
    return ter;
}

int TextMap::toQt(long terPosition, bool* insideField) const {
    if (insideField) *insideField = false;
    if (m_lines.empty()) return 0;
    terPosition = std::clamp(terPosition, 0L, m_terLength);
    const Line& line = settledLine(lineOf(terPosition));
    int qt = line.qtStart + static_cast<int>(terPosition - line.terStart);
    for (int i = line.firstField; i < line.firstField + line.fieldCount; ++i) {
        const FieldSpan& field = m_fields[static_cast<std::size_t>(i)];
        if (terPosition >= field.terEnd) {
            qt -= static_cast<int>((field.terEnd - field.terStart) - (field.qtEnd - field.qtStart));
        } else if (terPosition > field.terStart) {
            if (insideField) *insideField = true;
            return field.qtStart;
        } else {
            break;
        }
    }
    return std::min(qt, line.qtStart + line.qtLength);
}

const FieldSpan* TextMap::fieldAt(long terPosition) const {
    const std::size_t above = firstAbove(m_fields.size(), terPosition,
                                         [this](std::size_t i) { return fieldTerStart(i); });
    if (above == 0) return nullptr;
    settleFields(above);
    const FieldSpan& field = m_fields[above - 1];
    return terPosition < field.terEnd ? &field : nullptr;
}

const FieldSpan* TextMap::fieldAtQt(int qtPosition) const {
    const std::size_t above =
        firstAbove(m_fields.size(), qtPosition, [this](std::size_t i) { return fieldQtStart(i); });
    if (above == 0) return nullptr;
    settleFields(above);
    const FieldSpan& field = m_fields[above - 1];
    return qtPosition < field.qtEnd ? &field : nullptr;
}

QString TextMap::terText() const {
    settleLines(m_lines.size());
    settleFields(m_fields.size());
    QString out;
    out.reserve(static_cast<int>(m_terLength) + 1);
    for (const Line& line : m_lines.contiguous()) {
        const QTextBlock block = m_document.findBlock(line.qtStart);
        const QString text = block.text();
        int cursor = 0;
        for (int i = line.firstField; i < line.firstField + line.fieldCount; ++i) {
            const FieldSpan& field = m_fields[static_cast<std::size_t>(i)];
            out += text.mid(cursor, field.qtStart - line.qtStart - cursor);
            out += QChar(0xE000);
            out += QString(field.name.size(), QChar(0xE001));
            out += field.text;
            out += QChar(0xE002);
            cursor = field.qtEnd - line.qtStart;
        }
        out += text.mid(cursor);
        out += QLatin1Char('\n');
    }
    out.chop(1);
    return out;
}

}  // namespace ter
