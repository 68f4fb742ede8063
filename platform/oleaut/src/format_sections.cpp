#include "format_internal.h"

namespace oleaut::format {
namespace {

void appendLiteral(Section& section, const QString& text) {
    if (!section.empty() && section.back().literal)
        section.back().text += text;
    else
        section.push_back(Item{true, QChar(), text});
}

bool isDateLetter(const Section& s, std::size_t i) {
    const QChar c = lowerAt(s, i);
    static const QString letters = QStringLiteral("dmyhnswqc");
    if (!c.isNull() && letters.contains(c)) return true;
    if (c == QLatin1Char('t')) {
        for (std::size_t k = 1; k < 5; ++k)
            if (lowerAt(s, i + k) != QLatin1Char('t')) return false;
        return true;
    }
    if (c == QLatin1Char('a'))  // AM/PM, A/P, AMPM
        return (lowerAt(s, i + 1) == QLatin1Char('/') && lowerAt(s, i + 2) == QLatin1Char('p')) ||
               (lowerAt(s, i + 1) == QLatin1Char('m') &&
                (lowerAt(s, i + 2) == QLatin1Char('/') || lowerAt(s, i + 2) == QLatin1Char('p')));
    return false;
}

}  // namespace

QChar lowerAt(const Section& section, std::size_t i) {
    if (i >= section.size() || section[i].literal) return QChar();
    return section[i].ch.toLower();
}

std::vector<Section> splitSections(const QString& pattern) {
    std::vector<Section> sections(1);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        Section& current = sections.back();
        if (c == QLatin1Char('"')) {
            const qsizetype end = pattern.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            appendLiteral(current, pattern.mid(i + 1, stop - i - 1));
            i = stop;
        } else if (c == QLatin1Char('\\')) {
            if (i + 1 < pattern.size()) appendLiteral(current, QString(pattern[++i]));
        } else if (c == QLatin1Char(';')) {
            sections.emplace_back();
        } else {
            current.push_back(Item{false, c, QString()});
        }
    }
    return sections;
}

SectionKind classify(const Section& section) {
    bool number = false, text = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        if (section[i].literal) continue;
        // Letters after a digit placeholder are literals of a number pattern.
        if (!number && isDateLetter(section, i)) return SectionKind::Date;
        const QChar c = section[i].ch;
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) number = true;
        if (c == QLatin1Char('@') || c == QLatin1Char('&') || c == QLatin1Char('<') ||
            c == QLatin1Char('>') || c == QLatin1Char('!'))
            text = true;
    }
    return number ? SectionKind::Number : text ? SectionKind::Text : SectionKind::Literal;
}

QString literalsOf(const Section& section) {
    QString out;
    for (const Item& item : section) out += item.literal ? item.text : QString(item.ch);
    return out;
}

}  // namespace oleaut::format
