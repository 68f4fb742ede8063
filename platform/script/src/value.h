#pragma once
// Coercions of script values with VBScript's errors: a value that cannot become the wanted kind
// raises 13, one that does not fit raises 6, Null where a value is needed raises 94.

#include "oleaut/variant.h"

#include <QString>

namespace script {

using oleaut::Variant;

bool isObject(const Variant& v);       // an object reference, Nothing included
bool isNumericKind(const Variant& v);  // numbers, booleans, dates and Empty

Variant convert(const Variant& v, oleaut::VARTYPE to);
double toDouble(const Variant& v);
std::int32_t toLong(const Variant& v);  // rounded half to even
QString toText(const Variant& v);
bool toBoolean(const Variant& v);
// An integer argument of a built-in (a position, a count): Null raises 94.
std::int32_t toIndexArg(const Variant& v);

// The longest text a script may build. Without a limit a doubling loop (s = s & s) would take
// all the host's memory before the time limit stops it.
constexpr qsizetype kMaxStringLength = 64 * 1024 * 1024;
// Throws VBScript's out-of-memory error when a text of `length` characters would pass the limit.
void requireStringLength(qsizetype length);

// The VBScript name of a value's kind, as TypeName gives it.
QString typeName(const Variant& v);

}  // namespace script
