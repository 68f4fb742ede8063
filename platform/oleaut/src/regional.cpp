#include "oleaut/regional.h"

#include <cstdlib>
#include <optional>

namespace oleaut {
namespace {

std::optional<RegionalSettings>& current() {
    static std::optional<RegionalSettings> settings;
    return settings;
}

QString environmentLocale() {
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LC_TIME", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v) return QString::fromLocal8Bit(v);
    }
    return QStringLiteral("C");
}

QStringList words(const char* list) {
    return QString::fromUtf8(list).split(QLatin1Char(' '));
}

void setEnglish(RegionalSettings& s) {
    s.monthNames = words(
        "January February March April May June July August September October "
        "November December");
    s.monthAbbreviations = words("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec");
    s.dayNames = words("Sunday Monday Tuesday Wednesday Thursday Friday Saturday");
    s.dayAbbreviations = words("Sun Mon Tue Wed Thu Fri Sat");
    s.shortDate = QStringLiteral("m/d/yyyy");
    s.longDate = QStringLiteral("dddd, mmmm dd, yyyy");
    s.longTime = QStringLiteral("h:nn:ss AMPM");
}

void setSpanish(RegionalSettings& s) {
    s.decimal = QLatin1Char(',');
    s.thousands = QLatin1Char('.');
    s.dateOrder = DateOrder::DayMonthYear;
    s.twentyFourHour = false;
    s.am = QStringLiteral("a.m.");
    s.pm = QStringLiteral("p.m.");
    s.monthNames = words(
        "enero febrero marzo abril mayo junio julio agosto setiembre octubre "
        "noviembre diciembre");
    s.monthAbbreviations = words("ene feb mar abr may jun jul ago set oct nov dic");
    s.dayNames = words("domingo lunes martes miércoles jueves viernes sábado");
    s.dayAbbreviations = words("dom lun mar mié jue vie sáb");
    s.shortDate = QStringLiteral("dd/mm/yyyy");
    s.longDate = QStringLiteral("dddd, d \"de\" mmmm \"de\" yyyy");
    s.longTime = QStringLiteral("hh:nn:ss AMPM");
}

}  // namespace

RegionalSettings regionalSettingsFor(const QString& localeName) {
    RegionalSettings s;
    const QString lang = localeName.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('.'), 0, 0);
    if (lang == QLatin1String("es"))
        setSpanish(s);
    else
        setEnglish(s);
    return s;
}

const RegionalSettings& regionalSettings() {
    auto& s = current();
    if (!s) s = regionalSettingsFor(environmentLocale());
    return *s;
}

void setRegionalSettings(const RegionalSettings& settings) {
    current() = settings;
}

void resetRegionalSettings() {
    current().reset();
}

}  // namespace oleaut
