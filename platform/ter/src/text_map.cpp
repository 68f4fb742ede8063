#include "text_map.h"

#include <QHash>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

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

}  // namespace

TextMap::TextMap(const QTextDocument& document) : m_document(document) {
    long ter = 0;
    FieldCache cache;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        Line line{
            block.position(), block.length() - 1, ter, 0, static_cast<int>(m_fields.size()), 0};
        collectFields(block, m_fields, cache);
        line.fieldCount = static_cast<int>(m_fields.size()) - line.firstField;
        long extra = 0;
        for (int i = line.firstField; i < line.firstField + line.fieldCount; ++i) {
            FieldSpan& field = m_fields[static_cast<std::size_t>(i)];
            field.terStart = ter + (field.qtStart - line.qtStart) + extra;
            field.terEnd = field.terStart + field.name.size() + field.text.size() + 2;
            extra += (field.terEnd - field.terStart) - (field.qtEnd - field.qtStart);
        }
        line.terLength = line.qtLength + extra;
        m_lines.push_back(line);
        ter += line.terLength + 1;
    }
    m_terLength = std::max(0L, ter - 1);  // the last paragraph mark is not text
}

long TextMap::lineStart(int line) const {
    if (line < 0 || line >= lineCount()) return -1;
    return m_lines[static_cast<std::size_t>(line)].terStart;
}

long TextMap::lineLength(int line) const {
    if (line < 0 || line >= lineCount()) return 0;
    return m_lines[static_cast<std::size_t>(line)].terLength;
}

int TextMap::lineOf(long terPosition) const {
    auto it = std::upper_bound(m_lines.begin(), m_lines.end(), terPosition,
                               [](long pos, const Line& line) { return pos < line.terStart; });
    if (it == m_lines.begin()) return 0;
    return static_cast<int>(it - m_lines.begin()) - 1;
}

long TextMap::toTer(int qtPosition) const {
    auto it = std::upper_bound(m_lines.begin(), m_lines.end(), qtPosition,
                               [](int pos, const Line& line) { return pos < line.qtStart; });
    if (it == m_lines.begin()) return 0;
    const Line& line = *(it - 1);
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
    const Line& line = m_lines[static_cast<std::size_t>(lineOf(terPosition))];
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
    auto it = std::upper_bound(m_fields.begin(), m_fields.end(), terPosition,
                               [](long pos, const FieldSpan& f) { return pos < f.terStart; });
    if (it == m_fields.begin()) return nullptr;
    const FieldSpan& field = *(it - 1);
    return terPosition < field.terEnd ? &field : nullptr;
}

const FieldSpan* TextMap::fieldAtQt(int qtPosition) const {
    auto it = std::upper_bound(m_fields.begin(), m_fields.end(), qtPosition,
                               [](int pos, const FieldSpan& f) { return pos < f.qtStart; });
    if (it == m_fields.begin()) return nullptr;
    const FieldSpan& field = *(it - 1);
    return qtPosition < field.qtEnd ? &field : nullptr;
}

QString TextMap::terText() const {
    QString out;
    out.reserve(static_cast<int>(m_terLength) + 1);
    for (const Line& line : m_lines) {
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
