// Date and time functions.

#include "builtins_util.h"

#include "oleaut/dates.h"

#include <QDateTime>

#include <cmath>

namespace script {

using namespace oleaut;

namespace {

const char* const kMonths[] = {"enero",      "febrero", "marzo",     "abril",
                               "mayo",       "junio",   "julio",     "agosto",
                               "septiembre", "octubre", "noviembre", "diciembre"};
const char* const kWeekdays[] = {"domingo", "lunes",   "martes", "miércoles",
                                 "jueves",  "viernes", "sábado"};

Variant dateArg(Interpreter& in, const Args& a, std::size_t i) {
    const Variant v = arg(in, a, i);
    if (v.isNull()) return v;
    if (v.vt() == VT_DATE) return v;
    return convert(v, VT_DATE);
}

Variant Now(Interpreter&, Args&) {
    return Variant(DateFromQDateTime(QDateTime::currentDateTime()));
}
Variant DateNow(Interpreter&, Args&) {
    return Variant(Date{std::floor(DateFromQDateTime(QDateTime::currentDateTime()).serial)});
}
Variant TimeNow(Interpreter&, Args&) {
    const double s = DateFromQDateTime(QDateTime::currentDateTime()).serial;
    return Variant(Date{s - std::floor(s)});
}
Variant Timer(Interpreter&, Args&) {
    const QTime t = QTime::currentTime();
    return Variant(static_cast<float>(t.msecsSinceStartOfDay() / 1000.0));
}

template <int DateParts::*field>
Variant part(Interpreter& in, Args& a) {
    const Variant d = dateArg(in, a, 0);
    if (d.isNull()) return d;
    return Variant(static_cast<std::int16_t>(PartsFromDate(d.date().serial).*field));
}

std::int32_t firstDayArg(Interpreter& in, const Args& a, std::size_t i) {
    std::int32_t first = intArg(in, a, i, 1);
    if (first == 0) first = 1;  // the system's setting: Sunday here
    if (first < 1 || first > 7) throw ScriptError(kErrInvalidCall);
    return first;
}

Variant Weekday(Interpreter& in, Args& a) {
    const Variant d = dateArg(in, a, 0);
    if (d.isNull()) return d;
    const int wd = PartsFromDate(d.date().serial).weekday;
    const int first = firstDayArg(in, a, 1);
    return Variant(static_cast<std::int16_t>((wd - first + 7) % 7 + 1));
}

Variant WeekdayName(Interpreter& in, Args& a) {
    const std::int32_t n = toLong(arg(in, a, 0));
    const bool abbreviate = given(a, 1) && toBoolean(arg(in, a, 1));
    const int first = firstDayArg(in, a, 2);
    if (n < 1 || n > 7) throw ScriptError(kErrInvalidCall);
    const QString name = QString::fromUtf8(kWeekdays[(n - 1 + first - 1) % 7]);
    return Variant(abbreviate ? name.left(3) : name);
}

Variant MonthName(Interpreter& in, Args& a) {
    const std::int32_t n = toLong(arg(in, a, 0));
    const bool abbreviate = given(a, 1) && toBoolean(arg(in, a, 1));
    if (n < 1 || n > 12) throw ScriptError(kErrInvalidCall);
    const QString name = QString::fromUtf8(kMonths[n - 1]);
    return Variant(abbreviate ? name.left(3) : name);
}

Date makeDate(int y, int m, int d, double time) {
    double serial = 0;
    if (!DateFromParts(y, m, d, serial)) throw ScriptError(kErrInvalidCall);
    return Date{serial + (serial < 0 ? -time : time)};
}

double timeOf(double serial) {
    return std::fabs(serial - std::trunc(serial));
}

Variant DateSerial(Interpreter& in, Args& a) {
    return Variant(
        makeDate(toLong(arg(in, a, 0)), toLong(arg(in, a, 1)), toLong(arg(in, a, 2)), 0));
}

Variant TimeSerial(Interpreter& in, Args& a) {
    const double seconds =
        toLong(arg(in, a, 0)) * 3600.0 + toLong(arg(in, a, 1)) * 60.0 + toLong(arg(in, a, 2));
    return Variant(Date{seconds / 86400.0});
}

Variant DateValue(Interpreter& in, Args& a) {
    const Variant d = dateArg(in, a, 0);
    if (d.isNull()) return d;
    return Variant(Date{std::trunc(d.date().serial)});
}

Variant TimeValue(Interpreter& in, Args& a) {
    const Variant d = dateArg(in, a, 0);
    if (d.isNull()) return d;
    return Variant(Date{timeOf(d.date().serial)});
}

enum class Interval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

Interval intervalArg(Interpreter& in, const Args& a) {
    static const struct {
        const char* code;
        Interval i;
    } kCodes[] = {{"yyyy", Interval::Year},   {"q", Interval::Quarter}, {"m", Interval::Month},
                  {"y", Interval::DayOfYear}, {"d", Interval::Day},     {"w", Interval::Weekday},
                  {"ww", Interval::Week},     {"h", Interval::Hour},    {"n", Interval::Minute},
                  {"s", Interval::Second}};
    const QString code = toText(arg(in, a, 0)).toLower();
    for (const auto& c : kCodes)
        if (code == QLatin1String(c.code)) return c.i;
    throw ScriptError(kErrInvalidCall);
}

Variant DateAdd(Interpreter& in, Args& a) {
    const Interval iv = intervalArg(in, a);
    const double n = std::trunc(toDouble(arg(in, a, 1)));
    const Variant d = dateArg(in, a, 2);
    if (d.isNull()) return d;
    const double serial = d.date().serial;
    const DateParts p = PartsFromDate(serial);
    auto addMonths = [&](double months) {
        const int total = p.month - 1 + static_cast<int>(months);
        int y = p.year + (total >= 0 ? total / 12 : -((11 - total) / 12));
        int m = ((total % 12) + 12) % 12 + 1;
        if (y < 100 || y > 9999) throw ScriptError(kErrInvalidCall);
        const int day = std::min(p.day, QDate(y, m, 1).daysInMonth());
        return Variant(makeDate(y, m, day, timeOf(serial)));
    };
    double days = 0;
    switch (iv) {
        case Interval::Year:
            return addMonths(n * 12);
        case Interval::Quarter:
            return addMonths(n * 3);
        case Interval::Month:
            return addMonths(n);
        case Interval::Week:
            days = n * 7;
            break;
        case Interval::Hour:
            days = n / 24;
            break;
        case Interval::Minute:
            days = n / 1440;
            break;
        case Interval::Second:
            days = n / 86400;
            break;
        default:
            days = n;
    }
    const double result = serial + days;
    if (result < -657434.0 || result >= 2958466.0) throw ScriptError(kErrInvalidCall);
    return Variant(Date{result});
}

// Whole units between two dates, counted as boundaries crossed.
Variant DateDiff(Interpreter& in, Args& a) {
    const Interval iv = intervalArg(in, a);
    const Variant d1 = dateArg(in, a, 1), d2 = dateArg(in, a, 2);
    if (d1.isNull() || d2.isNull()) return Variant::null();
    const int first = firstDayArg(in, a, 3);
    const DateParts p1 = PartsFromDate(d1.date().serial), p2 = PartsFromDate(d2.date().serial);
    auto dayNumber = [](const DateParts& p) { return QDate(p.year, p.month, p.day).toJulianDay(); };
    const qint64 days = dayNumber(p2) - dayNumber(p1);
    auto seconds = [&](const DateParts& p) {
        return dayNumber(p) * 86400LL + p.hour * 3600LL + p.minute * 60LL + p.second;
    };
    qint64 r = 0;
    switch (iv) {
        case Interval::Year:
            r = p2.year - p1.year;
            break;
        case Interval::Quarter:
            r = (p2.year * 4 + (p2.month - 1) / 3) - (p1.year * 4 + (p1.month - 1) / 3);
            break;
        case Interval::Month:
            r = (p2.year * 12 + p2.month) - (p1.year * 12 + p1.month);
            break;
        case Interval::Weekday:
            r = days / 7;
            break;
        case Interval::Week: {
            // Week starts crossed: days back to the first day of each one's week.
            auto weekStart = [&](const DateParts& p) {
                return dayNumber(p) - ((p.weekday - first + 7) % 7);
            };
            r = (weekStart(p2) - weekStart(p1)) / 7;
            break;
        }
        case Interval::Hour:
            r = seconds(p2) / 3600 - seconds(p1) / 3600;
            break;
        case Interval::Minute:
            r = seconds(p2) / 60 - seconds(p1) / 60;
            break;
        case Interval::Second:
            r = seconds(p2) - seconds(p1);
            break;
        default:
            r = days;
    }
    return Variant(static_cast<std::int32_t>(r));
}

Variant DatePart(Interpreter& in, Args& a) {
    const Interval iv = intervalArg(in, a);
    const Variant d = dateArg(in, a, 1);
    if (d.isNull()) return d;
    const int first = firstDayArg(in, a, 2);
    const DateParts p = PartsFromDate(d.date().serial);
    int r = 0;
    switch (iv) {
        case Interval::Year:
            r = p.year;
            break;
        case Interval::Quarter:
            r = (p.month - 1) / 3 + 1;
            break;
        case Interval::Month:
            r = p.month;
            break;
        case Interval::DayOfYear:
            r = p.dayOfYear;
            break;
        case Interval::Day:
            r = p.day;
            break;
        case Interval::Weekday:
            r = (p.weekday - first + 7) % 7 + 1;
            break;
        case Interval::Week: {
            // The week that holds 1 January is week 1.
            const int jan1 = QDate(p.year, 1, 1).dayOfWeek() % 7 + 1;
            const int offset = (jan1 - first + 7) % 7;
            r = (p.dayOfYear - 1 + offset) / 7 + 1;
            break;
        }
        case Interval::Hour:
            r = p.hour;
            break;
        case Interval::Minute:
            r = p.minute;
            break;
        case Interval::Second:
            r = p.second;
            break;
    }
    return Variant(static_cast<std::int16_t>(r));
}

}  // namespace

void addDateBuiltins(BuiltinTable& t) {
    struct Entry {
        const char* name;
        Builtin b;
    };
    const Entry entries[] = {
        {"NOW", {Now, 0, 0}},
        {"DATE", {DateNow, 0, 0}},
        {"TIME", {TimeNow, 0, 0}},
        {"TIMER", {Timer, 0, 0}},
        {"YEAR", {part<&DateParts::year>, 1, 1}},
        {"MONTH", {part<&DateParts::month>, 1, 1}},
        {"DAY", {part<&DateParts::day>, 1, 1}},
        {"HOUR", {part<&DateParts::hour>, 1, 1}},
        {"MINUTE", {part<&DateParts::minute>, 1, 1}},
        {"SECOND", {part<&DateParts::second>, 1, 1}},
        {"WEEKDAY", {Weekday, 1, 2}},
        {"WEEKDAYNAME", {WeekdayName, 1, 3}},
        {"MONTHNAME", {MonthName, 1, 2}},
        {"DATESERIAL", {DateSerial, 3, 3}},
        {"TIMESERIAL", {TimeSerial, 3, 3}},
        {"DATEVALUE", {DateValue, 1, 1}},
        {"TIMEVALUE", {TimeValue, 1, 1}},
        {"DATEADD", {DateAdd, 3, 3}},
        {"DATEDIFF", {DateDiff, 3, 5}},
        {"DATEPART", {DatePart, 2, 4}},
    };
    for (const Entry& e : entries) t.insert(QString::fromLatin1(e.name), e.b);
}

}  // namespace script
