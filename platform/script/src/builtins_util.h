#pragma once
// Helpers shared by the built-in functions.

#include "errors.h"
#include "interpreter.h"

namespace script {

using Args = std::vector<Variant>;

inline bool given(const Args& a, std::size_t i) {
    return i < a.size() && !a[i].isMissing();
}
// The argument's value, an object replaced by its default value.
inline Variant arg(Interpreter& in, const Args& a, std::size_t i) {
    return given(a, i) ? in.defaultValue(a[i]) : Variant();
}
inline std::int32_t intArg(Interpreter& in, const Args& a, std::size_t i, std::int32_t fallback) {
    return given(a, i) ? toLong(arg(in, a, i)) : fallback;
}
// The comparison argument: 0 binary, 1 text.
inline bool textCompareArg(Interpreter& in, const Args& a, std::size_t i) {
    const std::int32_t c = intArg(in, a, i, 0);
    if (c < 0 || c > 1) throw ScriptError(kErrInvalidCall);
    return c == 1;
}

void addStringBuiltins(BuiltinTable& t);
void addConversionBuiltins(BuiltinTable& t);
void addDateBuiltins(BuiltinTable& t);
void addArrayBuiltins(BuiltinTable& t);
void addFormatBuiltins(BuiltinTable& t);
void addEngineBuiltins(BuiltinTable& t);

}  // namespace script
