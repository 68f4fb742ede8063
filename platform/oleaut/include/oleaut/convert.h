#pragma once
// Conversions between automation values, as the automation runtime makes them: the coercions
// of arguments to a declared type, and of script operands. Text is read and written with the
// regional settings of the process (see regional.h).

#include "oleaut/variant.h"

namespace oleaut {

// Converts to the given kind (VT_EMPTY..VT_UI1, not arrays). Throws AutomationError with
// DISP_E_TYPEMISMATCH when the value cannot become that kind and DISP_E_OVERFLOW when it does not
// fit. Null converts only to VT_NULL (and VT_VARIANT); Empty converts to 0, "" or false.
Variant VariantChangeType(const Variant& value, VARTYPE to);

// Shorthands over VariantChangeType.
std::int16_t toI2(const Variant& v);
std::int32_t toI4(const Variant& v);
double toR8(const Variant& v);
QString toBstr(const Variant& v);
bool toBool(const Variant& v);  // any non-zero number is true

// The numeric test: true when the text reads as a number under the regional settings (blanks
// around, a sign, thousands separators, one decimal separator, an exponent, "&H" and "&O").
bool IsNumeric(const QString& text);
// Reads such a text; false when it is no number.
bool ParseNumber(const QString& text, double& out);

// Rounds half to even, as the runtime does when a real becomes an integer.
double roundHalfEven(double v);

}  // namespace oleaut
