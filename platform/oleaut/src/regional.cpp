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

}  // namespace

RegionalSettings regionalSettingsFor(const QString& localeName) {
    RegionalSettings s;
    const QString lang = localeName.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('.'), 0, 0);
    if (lang == QLatin1String("es")) {
        s.decimal = QLatin1Char(',');
        s.thousands = QLatin1Char('.');
        s.dateOrder = DateOrder::DayMonthYear;
        s.twentyFourHour = false;
        s.am = QStringLiteral("a.m.");
        s.pm = QStringLiteral("p.m.");
    }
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
