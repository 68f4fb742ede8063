// FormatDateTime, FormatNumber, FormatCurrency and FormatPercent, with the regional settings.
// Null has no text here: unlike Abs, Int and Fix, which give it back, these raise error 94.

#include "builtins_util.h"

#include "oleaut/dates.h"
#include "oleaut/regional.h"

#include <QLocale>

#include <cmath>
#include <cstdlib>

namespace script {

using namespace oleaut;

namespace {

constexpr std::int32_t kUseDefault = -2;

const char* const kMonths[] = {"enero",      "febrero", "marzo",     "abril",
                               "mayo",       "junio",   "julio",     "agosto",
                               "septiembre", "octubre", "noviembre", "diciembre"};
const char* const kWeekdays[] = {"domingo", "lunes",   "martes", "miércoles",
                                 "jueves",  "viernes", "sábado"};

QString shortDate(const DateParts& p) {
    const RegionalSettings& rs = regionalSettings();
    const QChar s = rs.dateSeparator;
    switch (rs.dateOrder) {
        case DateOrder::DayMonthYear:
            return QStringLiteral("%2%1%3%1%4")
                .arg(s)
                .arg(p.day, 2, 10, QLatin1Char('0'))
                .arg(p.month, 2, 10, QLatin1Char('0'))
                .arg(p.year);
        case DateOrder::MonthDayYear:
            return QStringLiteral("%2%1%3%1%4").arg(s).arg(p.month).arg(p.day).arg(p.year);
        default:
            return QStringLiteral("%2%1%3%1%4")
                .arg(s)
                .arg(p.year)
                .arg(p.month, 2, 10, QLatin1Char('0'))
                .arg(p.day, 2, 10, QLatin1Char('0'));
    }
}

QString longDate(const DateParts& p) {
    return QStringLiteral("%1, %2 de %3 de %4")
        .arg(QString::fromUtf8(kWeekdays[p.weekday - 1]))
        .arg(p.day)
        .arg(QString::fromUtf8(kMonths[p.month - 1]))
        .arg(p.year);
}

QString longTime(const DateParts& p) {
    const RegionalSettings& rs = regionalSettings();
    const QChar s = rs.timeSeparator;
    if (rs.twentyFourHour)
        return QStringLiteral("%2%1%3%1%4")
            .arg(s)
            .arg(p.hour)
            .arg(p.minute, 2, 10, QLatin1Char('0'))
            .arg(p.second, 2, 10, QLatin1Char('0'));
    const int h12 = p.hour % 12 == 0 ? 12 : p.hour % 12;
    return QStringLiteral("%2%1%3%1%4 %5")
        .arg(s)
        .arg(h12)
        .arg(p.minute, 2, 10, QLatin1Char('0'))
        .arg(p.second, 2, 10, QLatin1Char('0'))
        .arg(p.hour < 12 ? rs.am : rs.pm);
}

Variant FormatDateTime(Interpreter& in, Args& a) {
    const Variant v = arg(in, a, 0);
    if (v.isNull()) throw ScriptError(kErrInvalidNull);
    const std::int32_t kind = intArg(in, a, 1, 0);
    if (kind < 0 || kind > 4) throw ScriptError(kErrInvalidCall);
    const Date d = convert(v, VT_DATE).date();
    const DateParts p = PartsFromDate(d.serial);
    switch (kind) {
        case 1:
            return Variant(longDate(p));
        case 2:
            return Variant(shortDate(p));
        case 3:
            return Variant(longTime(p));
        case 4:
            return Variant(QStringLiteral("%2%1%3")
                               .arg(regionalSettings().timeSeparator)
                               .arg(p.hour, 2, 10, QLatin1Char('0'))
                               .arg(p.minute, 2, 10, QLatin1Char('0')));
        default:
            return Variant(GeneralDateText(d));
    }
}

// The digits of a number with its decimals, grouping and sign, as FormatNumber writes them.
QString formatDigits(double value, std::int32_t decimals, std::int32_t leading, std::int32_t parens,
                     std::int32_t group) {
    const RegionalSettings& rs = regionalSettings();
    if (decimals == kUseDefault) decimals = 2;
    if (decimals < 0 || decimals > 99) throw ScriptError(kErrInvalidCall);
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(std::fabs(value) * scale) / scale;
    QString text = QString::number(rounded, 'f', decimals);
    QString whole = text.section(QLatin1Char('.'), 0, 0);
    const QString fraction = text.section(QLatin1Char('.'), 1);
    if (group != 0)
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, rs.thousands);
    if (whole == QLatin1String("0") && leading == 0 && decimals > 0) whole.clear();
    QString out = whole;
    if (decimals > 0) out += rs.decimal + fraction;
    const bool negative = value < 0 && rounded != 0;
    if (negative)
        out = parens == -1 ? QLatin1Char('(') + out + QLatin1Char(')') : QLatin1Char('-') + out;
    return out;
}

QString numberText(Interpreter& in, const Args& a, double value) {
    return formatDigits(value, intArg(in, a, 1, kUseDefault), intArg(in, a, 2, kUseDefault),
                        intArg(in, a, 3, kUseDefault), intArg(in, a, 4, kUseDefault));
}

Variant FormatNumber(Interpreter& in, Args& a) {
    const Variant v = arg(in, a, 0);
    return Variant(numberText(in, a, toDouble(v)));
}

Variant FormatPercent(Interpreter& in, Args& a) {
    const Variant v = arg(in, a, 0);
    return Variant(numberText(in, a, toDouble(v) * 100) + QLatin1Char('%'));
}

// The currency symbol of the process locale, read like the regional settings are.
QString currencySymbol() {
    for (const char* name : {"LC_ALL", "LC_MONETARY", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v) {
            const QString locale = QString::fromLocal8Bit(v).section(QLatin1Char('.'), 0, 0);
            const QString symbol = QLocale(locale).currencySymbol();
            if (!symbol.isEmpty()) return symbol;
        }
    }
    return QStringLiteral("$");
}

Variant FormatCurrency(Interpreter& in, Args& a) {
    const Variant v = arg(in, a, 0);
    const double d = toDouble(v);
    QString digits = numberText(in, a, std::fabs(d));
    QString out = currencySymbol() + digits;
    if (d < 0 && digits != formatDigits(0, intArg(in, a, 1, kUseDefault),
                                        intArg(in, a, 2, kUseDefault), 0, 0))
        out = intArg(in, a, 3, kUseDefault) == -1 ? QLatin1Char('(') + out + QLatin1Char(')')
                                                  : QLatin1Char('-') + out;
    return Variant(out);
}

}  // namespace

void addFormatBuiltins(BuiltinTable& t) {
    t.insert(QStringLiteral("FORMATDATETIME"), {FormatDateTime, 1, 2});
    t.insert(QStringLiteral("FORMATNUMBER"), {FormatNumber, 1, 5});
    t.insert(QStringLiteral("FORMATCURRENCY"), {FormatCurrency, 1, 5});
    t.insert(QStringLiteral("FORMATPERCENT"), {FormatPercent, 1, 5});
}

}  // namespace script
