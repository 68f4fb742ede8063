#include "oleaut/dates.h"

#include "oleaut/regional.h"

#include <QDate>
#include <QRegularExpression>

#include <cmath>

namespace oleaut {
namespace {

const qint64 kEpochJulian = QDate(1899, 12, 30).toJulianDay();

int monthFromName(const QString& word) {
    static const char* const names[][2] = {{"ene", "jan"}, {"feb", "feb"}, {"mar", "mar"},
                                           {"abr", "apr"}, {"may", "may"}, {"jun", "jun"},
                                           {"jul", "jul"}, {"ago", "aug"}, {"sep", "sep"},
                                           {"oct", "oct"}, {"nov", "nov"}, {"dic", "dec"}};
    const QString w = word.left(3).toLower();
    for (int m = 0; m < 12; ++m)
        if (w == QLatin1String(names[m][0]) || w == QLatin1String(names[m][1])) return m + 1;
    if (word.toLower().startsWith(QStringLiteral("set"))) return 9;  // "setiembre"
    return 0;
}

}  // namespace

bool DateFromParts(int year, int month, int day, double& serial) {
    if (year >= 0 && year < 30)
        year += 2000;
    else if (year >= 30 && year < 100)
        year += 1900;
    // Months outside 1..12 carry into the year, days outside the month carry into the months.
    const int m0 = month - 1;
    year += m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
    month = ((m0 % 12) + 12) % 12 + 1;
    if (year < 100 || year > 9999) return false;
    const QDate first(year, month, 1);
    serial = static_cast<double>(first.toJulianDay() - kEpochJulian + (day - 1));
    return true;
}

double TimeFromParts(int hour, int minute, int second) {
    return (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

DateParts PartsFromDate(double serial) {
    DateParts p;
    if (!IsValidDateSerial(serial)) return p;
    const double whole = std::trunc(serial);
    double frac = std::fabs(serial - whole);
    // Round to the second, carrying a full day over.
    long long secs = std::llround(frac * 86400.0);
    long long days = static_cast<long long>(whole);
    if (secs >= 86400) {
        secs -= 86400;
        days += serial < 0 ? -1 : 1;
    }
    const QDate d = QDate::fromJulianDay(kEpochJulian + days);
    p.year = d.year();
    p.month = d.month();
    p.day = d.day();
    p.weekday = d.dayOfWeek() % 7 + 1;
    p.dayOfYear = d.dayOfYear();
    p.hour = static_cast<int>(secs / 3600);
    p.minute = static_cast<int>((secs / 60) % 60);
    p.second = static_cast<int>(secs % 60);
    return p;
}

Date DateFromQDateTime(const QDateTime& dt) {
    double serial = 0;
    DateFromParts(dt.date().year(), dt.date().month(), dt.date().day(), serial);
    const QTime t = dt.time();
    return Date{serial + TimeFromParts(t.hour(), t.minute(), t.second())};
}

QDateTime QDateTimeFromDate(Date d) {
    const DateParts p = PartsFromDate(d.serial);
    return QDateTime(QDate(p.year, p.month, p.day), QTime(p.hour, p.minute, p.second));
}

bool ParseDate(const QString& input, Date& out) {
    QString text = input.trimmed().toLower();
    if (text.isEmpty()) return false;
    const RegionalSettings& rs = regionalSettings();

    // Time part: h:mm[:ss] with an optional AM/PM marker.
    static const QRegularExpression timeRe(QStringLiteral(
        "(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*(a\\.?\\s*m\\.?|p\\.?\\s*m\\.?)?\\s*$"));
    double time = 0;
    bool hasTime = false;
    const QRegularExpressionMatch tm = timeRe.match(text);
    if (tm.hasMatch()) {
        int h = tm.captured(1).toInt();
        const int mi = tm.captured(2).toInt();
        const int s = tm.captured(3).isEmpty() ? 0 : tm.captured(3).toInt();
        const QString ampm = tm.captured(4);
        if (!ampm.isEmpty()) {
            if (h < 1 || h > 12) return false;
            if (ampm.startsWith(QLatin1Char('p')) && h != 12) h += 12;
            if (ampm.startsWith(QLatin1Char('a')) && h == 12) h = 0;
        }
        if (h > 23 || mi > 59 || s > 59) return false;
        time = TimeFromParts(h, mi, s);
        hasTime = true;
        text = text.left(tm.capturedStart()).trimmed();
    }
    if (text.isEmpty()) {
        if (!hasTime) return false;
        out = Date{time};
        return true;
    }

    // Date part: numbers and at most one month name, separated by / - . , blanks or "de".
    text.replace(QStringLiteral(" de "), QStringLiteral(" "));
    static const QRegularExpression sep(QStringLiteral("[/\\-\\.,\\s]+"));
    const QStringList tokens = text.split(sep, Qt::SkipEmptyParts);
    if (tokens.size() < 2 || tokens.size() > 3) return false;
    std::vector<int> numbers;
    int namedMonth = 0;
    for (const QString& t : tokens) {
        bool ok = false;
        const int n = t.toInt(&ok);
        if (ok) {
            numbers.push_back(n);
        } else {
            const int m = monthFromName(t);
            if (!m || namedMonth) return false;
            namedMonth = m;
        }
    }
    int y = 0, m = 0, d = 0;
    const int thisYear = QDate::currentDate().year();
    if (namedMonth) {
        m = namedMonth;
        if (numbers.size() == 2) {
            d = numbers[0];
            y = numbers[1];
            if (d > 31) std::swap(d, y);
        } else if (numbers.size() == 1) {
            d = numbers[0];
            y = thisYear;
        } else {
            return false;
        }
    } else if (numbers.size() == 3) {
        if (tokens[0].size() == 4) {
            y = numbers[0];
            m = numbers[1];
            d = numbers[2];
        } else if (rs.dateOrder == DateOrder::DayMonthYear) {
            d = numbers[0];
            m = numbers[1];
            y = numbers[2];
        } else if (rs.dateOrder == DateOrder::MonthDayYear) {
            m = numbers[0];
            d = numbers[1];
            y = numbers[2];
        } else {
            y = numbers[0];
            m = numbers[1];
            d = numbers[2];
        }
    } else {
        y = thisYear;
        if (rs.dateOrder == DateOrder::MonthDayYear) {
            m = numbers[0];
            d = numbers[1];
        } else {
            d = numbers[0];
            m = numbers[1];
        }
    }
    // A day that cannot be a month, written where the month goes, is read as the day: the
    // runtime accepts 25/12/2009 under month-day-year settings as well.
    if (!namedMonth && m > 12 && d >= 1 && d <= 12) std::swap(d, m);
    if (m < 1 || m > 12 || d < 1) return false;
    if (y >= 0 && y < 30)
        y += 2000;
    else if (y >= 30 && y < 100)
        y += 1900;
    if (y < 100 || y > 9999 || d > QDate(y, m, 1).daysInMonth()) return false;
    double serial = 0;
    if (!DateFromParts(y, m, d, serial)) return false;
    out = Date{serial + (serial < 0 ? -time : time)};
    return true;
}

QString GeneralDateText(Date d) {
    const RegionalSettings& rs = regionalSettings();
    const DateParts p = PartsFromDate(d.serial);
    const auto two = [](int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); };
    const QString ds = rs.dateSeparator;
    QString date;
    switch (rs.dateOrder) {
        case DateOrder::DayMonthYear:
            date = two(p.day) + ds + two(p.month) + ds + QString::number(p.year);
            break;
        case DateOrder::MonthDayYear:
            date = QString::number(p.month) + ds + QString::number(p.day) + ds +
                   QString::number(p.year);
            break;
        case DateOrder::YearMonthDay:
            date = QString::number(p.year) + ds + two(p.month) + ds + two(p.day);
            break;
    }
    const bool hasDate = std::trunc(d.serial) != 0;
    const bool hasTime = p.hour || p.minute || p.second;
    QString time;
    if (hasTime || !hasDate) {
        const QString ts = rs.timeSeparator;
        if (rs.twentyFourHour) {
            time = QString::number(p.hour) + ts + two(p.minute) + ts + two(p.second);
        } else {
            const int h12 = p.hour % 12 == 0 ? 12 : p.hour % 12;
            time = QString::number(h12) + ts + two(p.minute) + ts + two(p.second) +
                   QLatin1Char(' ') + (p.hour < 12 ? rs.am : rs.pm);
        }
    }
    if (!hasDate) return time;
    if (!hasTime) return date;
    return date + QLatin1Char(' ') + time;
}

}  // namespace oleaut
