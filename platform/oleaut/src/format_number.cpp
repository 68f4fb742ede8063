// Numbers by the digit placeholders "0" and "#", the decimal point, the thousands separator (or
// scaling by thousands), the percent sign and scientific notation.

#include "format_internal.h"

#include "oleaut/error.h"
#include "oleaut/regional.h"

#include <cmath>

namespace oleaut::format {
namespace {

// A non-negative number as decimal digits, from its 15 significant digits as the runtime keeps
// them, so that 0.1 + 0.2 writes as 0.3 and 1.005 rounds to 1.01.
struct Decimal {
    QString whole;     // no leading zeros; empty for zero
    QString fraction;  // no trailing zeros

    // The value with its decimal point moved `shift` places to the left.
    static Decimal of(double value, int shift = 0) {
        Decimal d;
        if (value == 0) return d;
        const QString e = QString::number(value, 'e', 14);  // d.dddddddddddddde±x
        const qsizetype ePos = e.indexOf(QLatin1Char('e'));
        const QString digits = e.left(1) + e.mid(2, ePos - 2);
        const int exponent = e.mid(ePos + 1).toInt() - shift;
        if (exponent >= 0) {
            d.whole = digits.left(exponent + 1).leftJustified(exponent + 1, QLatin1Char('0'));
            d.fraction = digits.mid(exponent + 1);
        } else {
            d.fraction = QString(-exponent - 1, QLatin1Char('0')) + digits;
        }
        d.trim();
        return d;
    }

    void trim() {
        while (whole.startsWith(QLatin1Char('0'))) whole.remove(0, 1);
        while (fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
    }

    // Rounds half away from zero to `places` fraction digits.
    void round(int places) {
        if (fraction.size() <= places) return;
        const bool up = fraction[places] >= QLatin1Char('5');
        fraction.truncate(places);
        if (up) {
            QString all = whole + fraction;
            qsizetype i = all.size() - 1;
            for (; i >= 0 && all[i] == QLatin1Char('9'); --i) all[i] = QLatin1Char('0');
            if (i < 0)
                all.prepend(QLatin1Char('1'));
            else
                all[i] = QChar(all[i].unicode() + 1);
            whole = all.left(all.size() - places);
            fraction = all.right(places);
        }
        trim();
    }

    bool isZero() const { return whole.isEmpty() && fraction.isEmpty(); }
};

// What a number section asks for, read once before writing.
struct Layout {
    int wholePlaces = 0;
    int fractionPlaces = 0;
    int exponentPlaces = 0;
    int exponentZeros = 0;    // the digits the exponent always shows
    int firstWholeZero = -1;  // placeholders of the whole part from this one on show zeros
    bool grouping = false;
    int scaleThousands = 0;
    bool percent = false;
    bool scientific = false;
};

bool isDigit(QChar c) {
    return c == QLatin1Char('0') || c == QLatin1Char('#');
}

bool isExponentAt(const Section& s, std::size_t i) {
    const QChar c = lowerAt(s, i), sign = lowerAt(s, i + 1);
    return c == QLatin1Char('e') && (sign == QLatin1Char('+') || sign == QLatin1Char('-'));
}

// A comma is a thousands separator between digit placeholders of the whole part; commas after
// the last placeholder of the whole part or of the fraction divide by 1000 each.
Layout readLayout(const Section& s) {
    Layout l;
    bool inFraction = false, inExponent = false;
    int pendingCommas = 0, trailingCommas = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const QChar c = lowerAt(s, i);
        if (c.isNull()) continue;
        if (isDigit(c)) {
            if (inExponent) {
                ++l.exponentPlaces;
                l.exponentZeros += c == QLatin1Char('0');
            } else if (inFraction) {
                ++l.fractionPlaces;
                trailingCommas = 0;
            } else {
                if (pendingCommas && l.wholePlaces) l.grouping = true;
                pendingCommas = 0;
                if (c == QLatin1Char('0') && l.firstWholeZero < 0) l.firstWholeZero = l.wholePlaces;
                ++l.wholePlaces;
            }
        } else if (c == QLatin1Char(',') && !inExponent) {
            if (inFraction)
                ++trailingCommas;
            else
                ++pendingCommas;
        } else if (c == QLatin1Char('.') && !inFraction && !inExponent) {
            inFraction = true;
        } else if (c == QLatin1Char('%')) {
            l.percent = true;
        } else if (isExponentAt(s, i) && !inExponent) {
            l.scientific = inExponent = true;
            ++i;
        }
    }
    if (l.wholePlaces) l.scaleThousands = pendingCommas;
    if (trailingCommas) l.scaleThousands = trailingCommas;
    return l;
}

// Writes the section's items with the digits already decided.
class Writer {
public:
    Writer(const Section& s, const Layout& l, const Decimal& d, int exponent)
        : m_section(s), m_layout(l), m_exponent(exponent), m_fraction(d.fraction) {
        m_fraction = m_fraction.leftJustified(l.fractionPlaces, QLatin1Char('0'));
        m_fractionStart = firstFractionItem();
        m_wholeDigits = wholeDigits(d.whole);
        for (const QString& digits : m_wholeDigits) m_wholeTotal += static_cast<int>(digits.size());
        m_fractionShown = shownFraction();
    }

    QString write() {
        const RegionalSettings& rs = regionalSettings();
        bool inFraction = false, inExponent = false;
        int wholeSeen = 0, fractionSeen = 0, exponentSeen = 0;
        for (std::size_t i = 0; i < m_section.size(); ++i) {
            const Item& item = m_section[i];
            if (item.literal) {
                m_out += item.text;
                continue;
            }
            const QChar c = item.ch;
            if (isDigit(c)) {
                if (inExponent)
                    writeExponentDigit(exponentSeen++);
                else if (inFraction) {
                    if (fractionSeen < m_fractionShown) m_out += m_fraction[fractionSeen];
                    ++fractionSeen;
                } else
                    writeWholePlace(wholeSeen++);
            } else if (c == QLatin1Char(',')) {
                // grouping and scaling are decided by the layout
            } else if (c == QLatin1Char('.') && !inFraction && !inExponent) {
                if (!m_layout.wholePlaces) m_out += m_wholeDigits.join(QString());
                m_out += rs.decimal;
                inFraction = true;
            } else if (isExponentAt(m_section, i) && !inExponent) {
                m_out += c;
                const bool plus = m_section[i + 1].ch == QLatin1Char('+');
                if (m_exponent < 0)
                    m_out += QLatin1Char('-');
                else if (plus)
                    m_out += QLatin1Char('+');
                // Without placeholders of its own the exponent still shows its digits.
                if (!m_layout.exponentPlaces) writeExponentDigit(0);
                inExponent = true;
                ++i;
            } else {
                m_out += c;
            }
        }
        return m_out;
    }

private:
    // The digits each whole placeholder shows, left to right; the first one also takes the
    // digits that have no placeholder of their own.
    QStringList wholeDigits(const QString& whole) const {
        const int places = m_layout.wholePlaces;
        QStringList shown;
        for (int k = 0; k < places; ++k) shown << QString();
        if (!places) {
            if (!whole.isEmpty()) shown << whole;
            return shown;
        }
        int placeIndex = places - 1;
        qsizetype digit = whole.size() - 1;
        for (std::size_t i = m_section.size(); i-- > 0 && placeIndex >= 0;) {
            const QChar c = lowerAt(m_section, i);
            if (!isDigit(c) || i >= m_fractionStart) continue;
            if (digit >= 0)
                shown[placeIndex] = QString(whole[digit--]);
            else if (m_layout.firstWholeZero >= 0 && placeIndex >= m_layout.firstWholeZero)
                shown[placeIndex] = QStringLiteral("0");
            --placeIndex;
        }
        if (digit >= 0) shown[0].prepend(whole.left(digit + 1));
        return shown;
    }

    std::size_t firstFractionItem() const {
        for (std::size_t i = 0; i < m_section.size(); ++i) {
            const QChar c = lowerAt(m_section, i);
            if (c == QLatin1Char('.') || isExponentAt(m_section, i)) return i;
        }
        return m_section.size();
    }

    // Trailing zeros under "#" placeholders are not shown.
    int shownFraction() const {
        std::vector<QChar> places;
        bool inFraction = false;
        for (std::size_t i = 0; i < m_section.size(); ++i) {
            const QChar c = lowerAt(m_section, i);
            if (c == QLatin1Char('.') && !inFraction)
                inFraction = true;
            else if (isExponentAt(m_section, i))
                break;
            else if (inFraction && isDigit(c))
                places.push_back(c);
        }
        int shown = static_cast<int>(places.size());
        while (shown > 0 && places[shown - 1] == QLatin1Char('#') &&
               m_fraction[shown - 1] == QLatin1Char('0'))
            --shown;
        return shown;
    }

    void writeWholePlace(int index) {
        const QString& digits = m_wholeDigits[index];
        for (QChar d : digits) {
            m_out += d;
            ++m_wholeWritten;
            const int remaining = m_wholeTotal - m_wholeWritten;
            if (m_layout.grouping && remaining > 0 && remaining % 3 == 0)
                m_out += regionalSettings().thousands;
        }
    }

    // The exponent's digits go at its first placeholder, padded to its "0" placeholders and
    // never fewer than one.
    void writeExponentDigit(int index) {
        if (index) return;
        m_out += QString::number(std::abs(m_exponent))
                     .rightJustified(std::max(1, m_layout.exponentZeros), QLatin1Char('0'));
    }

    const Section& m_section;
    const Layout& m_layout;
    int m_exponent;
    QString m_fraction;
    QStringList m_wholeDigits;
    std::size_t m_fractionStart = 0;
    int m_fractionShown = 0;
    int m_wholeTotal = 0;
    int m_wholeWritten = 0;
    QString m_out;
};

bool anyDigitShown(const QString& text) {
    for (QChar c : text)
        if (c.isDigit() && c != QLatin1Char('0')) return true;
    return false;
}

}  // namespace

QString formatNumber(double value, const Section& section, bool withSign) {
    if (!std::isfinite(value)) throw AutomationError(DISP_E_OVERFLOW);
    const Layout layout = readLayout(section);
    double magnitude = std::fabs(value);
    if (layout.percent) magnitude *= 100;
    magnitude /= std::pow(1000.0, layout.scaleThousands);
    // The percent scaling can take the largest numbers past the type's range.
    if (!std::isfinite(magnitude)) throw AutomationError(DISP_E_OVERFLOW);
    int exponent = 0;
    Decimal d;
    if (layout.scientific) {
        if (magnitude != 0)
            exponent = static_cast<int>(std::floor(std::log10(magnitude))) -
                       std::max(0, layout.wholePlaces - 1) + (layout.wholePlaces ? 0 : 1);
        d = Decimal::of(magnitude, exponent);
        d.round(layout.fractionPlaces);
        const int room = std::max(1, layout.wholePlaces);
        if (d.whole.size() > room) {  // rounding carried into a new digit
            ++exponent;
            d = Decimal::of(magnitude, exponent);
            d.round(layout.fractionPlaces);
        }
    } else {
        d = Decimal::of(magnitude);
        d.round(layout.fractionPlaces);
    }
    const QString body = Writer(section, layout, d, exponent).write();
    if (withSign && value < 0 && anyDigitShown(body)) return QLatin1Char('-') + body;
    return body;
}

}  // namespace oleaut::format
