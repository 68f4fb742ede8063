#pragma once
// Regional settings: the separators and date order with which the runtime reads and writes
// numbers and dates as text. They come from the process locale (LC_ALL, then LC_NUMERIC or
// LC_TIME, then LANG): Spanish locales give "," for decimals and day-month-year, others "." and
// month-day-year. Tests switch between them within one process with setRegionalSettings.

#include <QString>
#include <QStringList>

namespace oleaut {

enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

struct RegionalSettings {
    QChar decimal = QLatin1Char('.');
    QChar thousands = QLatin1Char(',');
    QChar dateSeparator = QLatin1Char('/');
    QChar timeSeparator = QLatin1Char(':');
    DateOrder dateOrder = DateOrder::MonthDayYear;
    bool twentyFourHour = false;
    QString am = QStringLiteral("AM");
    QString pm = QStringLiteral("PM");
    // Names for the format patterns "mmm", "mmmm", "ddd" and "dddd" (January first, Sunday
    // first), and the short and long date and long time patterns of "ddddd", "dddddd", "ttttt".
    QStringList monthNames;
    QStringList monthAbbreviations;
    QStringList dayNames;
    QStringList dayAbbreviations;
    QString shortDate;
    QString longDate;
    QString longTime;
};

// The settings in force: read from the environment on first use, or those last set.
const RegionalSettings& regionalSettings();
void setRegionalSettings(const RegionalSettings& settings);
// Settings for a locale name such as "es_CR.UTF-8" or "en_US".
RegionalSettings regionalSettingsFor(const QString& localeName);
// Forgets what was set and reads the environment again.
void resetRegionalSettings();

}  // namespace oleaut
