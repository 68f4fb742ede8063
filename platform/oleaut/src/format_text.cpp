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

}  // namespace

QString formatText(const QString& input, const Section& section) {
    QString value = input;
    if (hasFlag(section, '<')) value = value.toLower();
    if (hasFlag(section, '>')) value = value.toUpper();
    const bool fromLeft = hasFlag(section, '!');
    qsizetype places = 0;
    for (const Item& item : section) places += isPlaceholder(item);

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
        // Characters without a place of their own go with the first place (filled from the
        // right) or with the last (filled from the left).
        if (!fromLeft && place == 0 && first > 0) out += value.left(first);
        const qsizetype index = first + place;
        if (index >= 0 && index < value.size())
            out += value[index];
        else if (item.ch == QLatin1Char('@'))
            out += QLatin1Char(' ');
        if (fromLeft && place == places - 1 && value.size() > places) out += value.mid(places);
        ++place;
    }
    // Without placeholders the whole text follows what the pattern writes.
    if (!places) out += value;
    return out;
}

}  // namespace oleaut::format
