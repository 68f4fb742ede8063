#pragma once
// The automation runtime's Format function and the date functions beside it: a value written by a
// pattern of the number, date and text format language, with the separators and names of the
// regional settings (regional.h).

#include "oleaut/variant.h"

#include <QString>

namespace oleaut {

// First day of the week, as the format and weekday functions take it (0: the system's, Sunday).
enum FirstDayOfWeek : int {
    vbUseSystemDayOfWeek = 0,
    vbSunday = 1,
    vbMonday = 2,
    vbTuesday = 3,
    vbWednesday = 4,
    vbThursday = 5,
    vbFriday = 6,
    vbSaturday = 7,
};

// First week of the year for "ww" (0: the system's, the week of 1 January).
enum FirstWeekOfYear : int {
    vbUseSystem = 0,
    vbFirstJan1 = 1,
    vbFirstFourDays = 2,
    vbFirstFullWeek = 3,
};

// Writes `value` by `pattern`: up to four sections separated by ";" (positive, negative, zero,
// Null) for numbers, the date and time letters for dates, "@", "&", "<", ">", "!" for texts,
// and the named formats ("General Number", "Short Date", ...). A text that reads as a number or
// a date under the regional settings is formatted as one. An empty pattern gives the value's
// plain text. Characters without a meaning are copied as they stand. Throws AutomationError
// (DISP_E_TYPEMISMATCH, DISP_E_OVERFLOW) when the value cannot become what the pattern asks.
QString VarFormat(const Variant& value, const QString& pattern, int firstDayOfWeek = vbSunday,
                  int firstWeekOfYear = vbFirstJan1);

// The value as a date: a date, a number as a date serial, or a text read as a date or a number.
// Throws AutomationError DISP_E_TYPEMISMATCH for anything else, DISP_E_OVERFLOW out of range.
Date DateOf(const Variant& value);

// The day of the week of a date value, 1 for `firstDayOfWeek` .. 7.
int Weekday(const Variant& value, int firstDayOfWeek = vbSunday);
// The month of a date value, 1 .. 12.
int Month(const Variant& value);

}  // namespace oleaut
