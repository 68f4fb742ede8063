// Dates and times by the letters d, w, m, q, y, h, n, s, the AM/PM forms, c, ddddd, dddddd and
// ttttt, with the names and separators of the regional settings.

#include "format_internal.h"

#include "oleaut/dates.h"
#include "oleaut/error.h"
#include "oleaut/format.h"
#include "oleaut/regional.h"

#include <cmath>

namespace oleaut::format {
namespace {

// A regional name, or the English one when the settings carry no list.
QString nameAt(const QStringList& configured, const char* english, int index) {
    if (index >= 0 && index < configured.size()) return configured[index];
    return QString::fromLatin1(english).split(QLatin1Char(' ')).value(index);
}

QString monthName(int month, bool abbreviated) {
    const RegionalSettings& rs = regionalSettings();
    if (abbreviated)
        return nameAt(rs.monthAbbreviations, "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec",
                      month - 1);
    return nameAt(rs.monthNames,
                  "January February March April May June July August September October "
                  "November December",
                  month - 1);
}

QString dayName(int weekday, bool abbreviated) {
    const RegionalSettings& rs = regionalSettings();
    if (abbreviated) return nameAt(rs.dayAbbreviations, "Sun Mon Tue Wed Thu Fri Sat", weekday - 1);
    return nameAt(rs.dayNames, "Sunday Monday Tuesday Wednesday Thursday Friday Saturday",
                  weekday - 1);
}

int relativeWeekday(int sundayBased, int firstDay) {
    if (firstDay < vbSunday || firstDay > vbSaturday) firstDay = vbSunday;
    return (sundayBased - firstDay + 7) % 7 + 1;
}

// The week of the year, week 1 being the one the rule names; days before it belong to the last
// week of the year before.
int weekOfYear(double serial, int firstDay, int firstWeek) {
    const DateParts p = PartsFromDate(serial);
    for (int year = p.year; year >= p.year - 1; --year) {
        double jan1 = 0;
        DateFromParts(year, 1, 1, jan1);
        const int wd = relativeWeekday(PartsFromDate(jan1).weekday, firstDay) - 1;
        double start = jan1 - wd;
        if (firstWeek == vbFirstFourDays && wd > 3) start = jan1 + 7 - wd;
        if (firstWeek == vbFirstFullWeek && wd > 0) start = jan1 + 7 - wd;
        const double day = std::floor(serial);
        if (day >= start) return static_cast<int>((day - start) / 7) + 1;
    }
    return 1;
}

int runLength(const Section& s, std::size_t i, QChar letter) {
    int n = 0;
    while (lowerAt(s, i + n) == letter) ++n;
    return n;
}

bool matchesAt(const Section& s, std::size_t i, const char* word) {
    for (std::size_t k = 0; word[k]; ++k)
        if (lowerAt(s, i + k) != QLatin1Char(word[k])) return false;
    return true;
}

QString caseOf(const Section& s, std::size_t i, const QString& upper) {
    return s[i].ch.isUpper() ? upper : upper.toLower();
}

class DateWriter {
public:
    DateWriter(Date value, const Section& s, int firstDay, int firstWeek)
        : m_serial(value.serial),
          m_p(PartsFromDate(value.serial)),
          m_s(s),
          m_firstDay(firstDay),
          m_firstWeek(firstWeek) {
        for (std::size_t i = 0; i < s.size(); ++i)
            if (lowerAt(s, i) == QLatin1Char('a') &&
                (matchesAt(s, i, "am/pm") || matchesAt(s, i, "a/p") || matchesAt(s, i, "ampm")))
                m_twelveHour = true;
    }

    QString write() {
        for (std::size_t i = 0; i < m_s.size();) i = writeAt(i);
        return m_out;
    }

private:
    static QString two(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

    std::size_t writeAt(std::size_t i) {
        const Item& item = m_s[i];
        if (item.literal) {
            m_out += item.text;
            return i + 1;
        }
        const RegionalSettings& rs = regionalSettings();
        const QChar c = item.ch.toLower();
        switch (c.unicode()) {
            case 'c':
                m_out += GeneralDateText(Date{m_serial});
                return i + 1;
            case 'd':
                return i + writeDay(runLength(m_s, i, c));
            case 'w':
                return i + writeWeek(runLength(m_s, i, c));
            case 'm':
                return i + writeMonthOrMinute(i, runLength(m_s, i, c));
            case 'q':
                m_out += QString::number((m_p.month - 1) / 3 + 1);
                return i + 1;
            case 'y':
                return i + writeYear(runLength(m_s, i, c));
            case 'h':
                return i + writeHour(std::min(2, runLength(m_s, i, c)));
            case 'n':
                return i + writeTwoOrOne(m_p.minute, runLength(m_s, i, c));
            case 's':
                return i + writeTwoOrOne(m_p.second, runLength(m_s, i, c));
            case '/':
                m_out += rs.dateSeparator;
                return i + 1;
            case ':':
                m_out += rs.timeSeparator;
                return i + 1;
            case 't':
                if (runLength(m_s, i, c) >= 5) {
                    m_out += subPattern(rs.longTime, QStringLiteral("h:nn:ss AMPM"));
                    return i + 5;
                }
                break;
            case 'a':
                return writeAmPm(i);
            default:
                break;
        }
        m_out += item.ch;
        return i + 1;
    }

    QString subPattern(const QString& pattern, const QString& fallback) const {
        const auto sections = splitSections(pattern.isEmpty() ? fallback : pattern);
        return DateWriter(Date{m_serial}, sections.front(), m_firstDay, m_firstWeek).write();
    }

    int writeDay(int run) {
        const RegionalSettings& rs = regionalSettings();
        const int n = std::min(run, 6);
        switch (n) {
            case 1:
                m_out += QString::number(m_p.day);
                break;
            case 2:
                m_out += two(m_p.day);
                break;
            case 3:
                m_out += dayName(m_p.weekday, true);
                break;
            case 4:
                m_out += dayName(m_p.weekday, false);
                break;
            case 5:
                m_out += subPattern(rs.shortDate, QStringLiteral("m/d/yyyy"));
                break;
            default:
                m_out += subPattern(rs.longDate, QStringLiteral("dddd, mmmm dd, yyyy"));
                break;
        }
        return n;
    }

    int writeWeek(int run) {
        if (run >= 2) {
            m_out += QString::number(weekOfYear(m_serial, m_firstDay, m_firstWeek));
            return 2;
        }
        m_out += QString::number(relativeWeekday(m_p.weekday, m_firstDay));
        return 1;
    }

    // "m" and "mm" are minutes right after an hour, or right before a second unless they follow
    // another "m" field (which then was the month and keeps them a month too).
    bool isMinuteAt(std::size_t i, int run) const {
        for (std::size_t k = i; k-- > 0;) {
            const QChar c = lowerAt(m_s, k);
            if (c == QLatin1Char('h')) return true;
            if (c == QLatin1Char('m')) return false;
            if (!c.isNull() && QStringLiteral("dywqcnst").contains(c)) break;
        }
        for (std::size_t k = i + run; k < m_s.size(); ++k) {
            const QChar c = lowerAt(m_s, k);
            if (c == QLatin1Char('s')) return true;
            if (!c.isNull() && QStringLiteral("dmywqchnt").contains(c)) break;
        }
        return false;
    }

    int writeMonthOrMinute(std::size_t i, int run) {
        const int n = std::min(run, 4);
        if (n <= 2 && isMinuteAt(i, n)) return writeTwoOrOne(m_p.minute, n);
        switch (n) {
            case 1:
                m_out += QString::number(m_p.month);
                break;
            case 2:
                m_out += two(m_p.month);
                break;
            case 3:
                m_out += monthName(m_p.month, true);
                break;
            default:
                m_out += monthName(m_p.month, false);
                break;
        }
        return n;
    }

    int writeYear(int run) {
        if (run >= 4) {
            m_out += QString::number(m_p.year).rightJustified(4, QLatin1Char('0'));
            return 4;
        }
        if (run >= 2) {
            m_out += two(m_p.year % 100);
            return 2;
        }
        m_out += QString::number(m_p.dayOfYear);
        return 1;
    }

    int writeHour(int run) {
        int h = m_p.hour;
        if (m_twelveHour) h = h % 12 == 0 ? 12 : h % 12;
        m_out += run == 2 ? two(h) : QString::number(h);
        return run;
    }

    int writeTwoOrOne(int value, int run) {
        const int n = std::min(run, 2);
        m_out += n == 2 ? two(value) : QString::number(value);
        return n;
    }

    std::size_t writeAmPm(std::size_t i) {
        const bool morning = m_p.hour < 12;
        if (matchesAt(m_s, i, "am/pm")) {
            m_out += caseOf(m_s, i, morning ? QStringLiteral("AM") : QStringLiteral("PM"));
            return i + 5;
        }
        if (matchesAt(m_s, i, "a/p")) {
            m_out += caseOf(m_s, i, morning ? QStringLiteral("A") : QStringLiteral("P"));
            return i + 3;
        }
        if (matchesAt(m_s, i, "ampm")) {
            const RegionalSettings& rs = regionalSettings();
            m_out += morning ? rs.am : rs.pm;
            return i + 4;
        }
        m_out += m_s[i].ch;
        return i + 1;
    }

    double m_serial;
    DateParts m_p;
    const Section& m_s;
    int m_firstDay;
    int m_firstWeek;
    bool m_twelveHour = false;
    QString m_out;
};

}  // namespace

QString formatDate(Date value, const Section& section, int firstDayOfWeek, int firstWeekOfYear) {
    if (!IsValidDateSerial(value.serial)) throw AutomationError(DISP_E_OVERFLOW);
    return DateWriter(value, section, firstDayOfWeek, firstWeekOfYear).write();
}

int weekdayOf(Date value, int firstDayOfWeek) {
    return relativeWeekday(PartsFromDate(value.serial).weekday, firstDayOfWeek);
}

}  // namespace oleaut::format
