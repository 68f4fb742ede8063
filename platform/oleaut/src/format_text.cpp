// Texts by the placeholders "@" (a character or a blank) and "&" (a character or nothing),
// filled from the right unless "!" asks for the left, with "<" and ">" for lower and upper case.

#include "format_internal.h"

namespace oleaut::format {
namespace {

bool isPlaceholder(const Item& item) {
    return !item.literal && (item.ch == QLatin1Char('@') || item.ch == QLatin1Char('&'));
}

bool hasFlag(const Section& s, char flag) {
    for (const Item& item : s)
        if (!item.literal && item.ch == QLatin1Char(flag)) return true;
    return false;
}

// The first of "<" and ">" decides the case; a later one of the other kind is ignored.
QString withCase(const QString& value, const Section& s) {
    for (const Item& item : s) {
        if (item.literal) continue;
        if (item.ch == QLatin1Char('<')) return value.toLower();
        if (item.ch == QLatin1Char('>')) return value.toUpper();
    }
    return value;
}

}  // namespace

QString formatText(const QString& input, const Section& section) {
    const QString value = withCase(input, section);
    qsizetype places = 0;
    for (const Item& item : section) places += isPlaceholder(item);
    // A text longer than its placeholders fills them from the left, whatever "!" says, and the
    // characters left over follow the last one.
    const bool fromLeft = hasFlag(section, '!') || value.size() > places;

    QString out;
    qsizetype place = 0;
    const qsizetype first = fromLeft ? 0 : value.size() - places;  // index of place 0
    for (const Item& item : section) {
        if (item.literal) {
            out += item.text;
            continue;
        }
        if (!isPlaceholder(item)) {
            if (QStringLiteral("<>!").contains(item.ch)) continue;
            out += item.ch;
            continue;
        }
        const qsizetype index = first + place;
        if (index >= 0 && index < value.size())
            out += value[index];
        else if (item.ch == QLatin1Char('@'))
            out += QLatin1Char(' ');
        ++place;
    }
    if (places && value.size() > places) out += value.mid(places);
    // Without placeholders the whole text follows what the pattern writes.
    if (!places) out += value;
    return out;
}

}  // namespace oleaut::format
