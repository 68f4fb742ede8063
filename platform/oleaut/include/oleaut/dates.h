#pragma once
// Date serial numbers and dates as text, as the automation runtime keeps them: days since
// 30 December 1899, the time of day as the fraction.

#include "oleaut/variant.h"

#include <QDateTime>

namespace oleaut {

// The serial of a calendar date; months and days outside their range carry over (month 13 is
// January of the next year), as DateSerial does. False when the year leaves 100..9999.
bool DateFromParts(int year, int month, int day, double& serial);
double TimeFromParts(int hour, int minute, int second);

// The serials a date may have: 1 January 100 to the last second of 31 December 9999. NaN is none.
constexpr double kMinDateSerial = -657434.0;
constexpr double kEndDateSerial = 2958466.0;  // first serial past the range
constexpr bool IsValidDateSerial(double serial) {
    return serial >= kMinDateSerial && serial < kEndDateSerial;
}

struct DateParts {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;
    int weekday = 7;  // 1 = Sunday .. 7 = Saturday
    int dayOfYear = 364;
};
// A serial outside the valid range gives the parts of day 0: callers check the range first.
DateParts PartsFromDate(double serial);

Date DateFromQDateTime(const QDateTime& dt);
QDateTime QDateTimeFromDate(Date d);

// Reads a text as a date in the regional date order ("15/3/2024", "15-mar-2024", "2024-03-15",
// "15 de marzo de 2024", with an optional time). False when it is no date.
bool ParseDate(const QString& text, Date& out);

// The general date text of the regional settings: the date alone when there is no time, the time
// alone when the date is day 0, otherwise both.
QString GeneralDateText(Date d);

}  // namespace oleaut
