#pragma once
// Inside the Format function: a pattern cut into sections and items, and the three writers
// (numbers, dates, texts) that read the items.

#include "oleaut/variant.h"

#include <QString>

#include <vector>

namespace oleaut::format {

// A piece of a section: a character that may have a meaning in the format language, or literal
// text (quoted, or escaped with "\") that is copied as it stands.
struct Item {
    bool literal = false;
    QChar ch;      // when not literal
    QString text;  // when literal
};
using Section = std::vector<Item>;

// Splits a pattern at the ";" outside literals. A quote left open runs to the end.
std::vector<Section> splitSections(const QString& pattern);

enum class SectionKind { Literal, Number, Date, Text };
SectionKind classify(const Section& section);

// The character of a non-literal item at `i`, lower-cased; a null character past the end or on a
// literal.
QChar lowerAt(const Section& section, std::size_t i);

QString formatNumber(double value, const Section& section, bool withSign);
QString formatDate(Date value, const Section& section, int firstDayOfWeek, int firstWeekOfYear);
// The day of the week, 1 for `firstDayOfWeek`.
int weekdayOf(Date value, int firstDayOfWeek);
QString formatText(const QString& value, const Section& section);

// Literals of a section alone (for the Null section).
QString literalsOf(const Section& section);

}  // namespace oleaut::format
