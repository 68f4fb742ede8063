// Conversions, tests of kind, and arithmetic functions.

#include "builtins_util.h"

#include "oleaut/convert.h"
#include "oleaut/dates.h"

#include <cmath>

namespace script {

using namespace oleaut;

namespace {

Variant convertArg(Interpreter& in, Args& a, VARTYPE to) {
    return convert(arg(in, a, 0), to);
}

Variant CStr(Interpreter& in, Args& a) {
    return convertArg(in, a, VT_BSTR);
}
Variant CInt(Interpreter& in, Args& a) {
    return convertArg(in, a, VT_I2);
}
Variant CLng(Interpreter& in, Args& a) {
    return convertArg(in, a, VT_I4);
}
Variant CDbl(Interpreter& in, Args& a) {
    return convertArg(in, a, VT_R8);
}
Variant CSng(Interpreter& in, Args& a) {
    return convertArg(in, a, VT_R4);
}
Variant CBool(Interpreter& in, Args& a) {
    return convertArg(in, a, VT_BOOL);
}
Variant CByte(Interpreter& in, Args& a) {
    return convertArg(in, a, VT_UI1);
}
Variant CCur(Interpreter& in, Args& a) {
    return convertArg(in, a, VT_CY);
}
Variant CDate(Interpreter& in, Args& a) {
    const Variant v = arg(in, a, 0);
    if (v.vt() == VT_BSTR) {
        Date d;
        if (ParseDate(v.bstr(), d)) return Variant(d);
        if (!oleaut::IsNumeric(v.bstr())) throw ScriptError(kErrTypeMismatch);
    }
    return convert(v, VT_DATE);
}

// Int and Fix keep the kind of their argument: a Double stays a Double, an Integer an Integer.
Variant rounded(Interpreter& in, Args& a, double (*fn)(double)) {
    const Variant v = arg(in, a, 0);
    switch (v.vt()) {
        case VT_NULL:
            return v;
        case VT_EMPTY:
            return Variant(std::int16_t(0));
        case VT_I2:
        case VT_I4:
        case VT_UI1:
            return v;
        case VT_BOOL:
            return Variant(static_cast<std::int16_t>(v.boolVal()));
        case VT_R4:
            return Variant(static_cast<float>(fn(v.r4())));
        case VT_CY:
            return Variant(Currency{static_cast<std::int64_t>(
                fn(static_cast<double>(v.cy().scaled) / 10000.0) * 10000.0)});
        case VT_DATE:
            return Variant(Date{fn(v.date().serial)});
        default:
            return Variant(fn(toDouble(v)));
    }
}
Variant Int(Interpreter& in, Args& a) {
    return rounded(in, a, [](double d) { return std::floor(d); });
}
Variant Fix(Interpreter& in, Args& a) {
    return rounded(in, a, [](double d) { return std::trunc(d); });
}

Variant Abs(Interpreter& in, Args& a) {
    const Variant v = arg(in, a, 0);
    switch (v.vt()) {
        case VT_NULL:
            return v;
        case VT_EMPTY:
            return Variant(std::int16_t(0));
        case VT_I2:
            return v.i2() == -32768 ? Variant(std::int32_t(32768))
                                    : Variant(static_cast<std::int16_t>(std::abs(v.i2())));
        case VT_I4:
            if (v.i4() == INT32_MIN) return Variant(2147483648.0);
            return Variant(static_cast<std::int32_t>(std::abs(v.i4())));
        case VT_UI1:
            return v;
        case VT_R4:
            return Variant(std::fabs(v.r4()));
        case VT_CY:
            return Variant(Currency{std::llabs(v.cy().scaled)});
        case VT_BOOL:
            return Variant(static_cast<std::int16_t>(v.boolVal() ? 1 : 0));
        default:
            return Variant(std::fabs(toDouble(v)));
    }
}

// Sgn(Null) is error 94, where Abs, Int and Fix give Null back.
Variant Sgn(Interpreter& in, Args& a) {
    const double d = toDouble(arg(in, a, 0));
    return Variant(static_cast<std::int16_t>(d > 0 ? 1 : d < 0 ? -1 : 0));
}

Variant Round(Interpreter& in, Args& a) {
    const Variant v = arg(in, a, 0);
    const std::int32_t digits = intArg(in, a, 1, 0);
    if (digits < 0) throw ScriptError(kErrInvalidCall);
    // Null, a truth value and a whole number are already rounded and keep their kind.
    switch (v.vt()) {
        case VT_NULL:
        case VT_BOOL:
        case VT_I2:
        case VT_I4:
        case VT_UI1:
            return v;
        case VT_EMPTY:
            return Variant(std::int16_t(0));
        default:
            break;
    }
    const double scale = std::pow(10.0, std::min(digits, 22));
    const double d = toDouble(v);
    // From 2^52 on a double has no fraction left to round, and scaling it could overflow.
    const double result = std::fabs(d * scale) >= 0x1p52 ? d : roundHalfEven(d * scale) / scale;
    if (v.vt() == VT_R4) return Variant(static_cast<float>(result));
    if (v.vt() == VT_CY) return convert(Variant(result), VT_CY);
    if (v.vt() == VT_DATE) return Variant(Date{result});
    return Variant(result);
}

Variant radix(Interpreter& in, Args& a, int base) {
    const Variant v = arg(in, a, 0);
    if (v.isNull()) return v;
    if (v.isEmpty()) return Variant(QStringLiteral("0"));
    std::uint32_t bits = 0;
    if (v.vt() == VT_I2 || v.vt() == VT_UI1 || v.vt() == VT_BOOL) {
        bits = static_cast<std::uint16_t>(toLong(v));
    } else {
        bits = static_cast<std::uint32_t>(toLong(v));
    }
    return Variant(QString::number(bits, base).toUpper());
}
Variant Hex(Interpreter& in, Args& a) {
    return radix(in, a, 16);
}
Variant Oct(Interpreter& in, Args& a) {
    return radix(in, a, 8);
}

// An object is tested by its default value; Nothing, or an object without one, is neither a number
// nor a date.
bool valueOfObject(Interpreter& in, const Variant& object, Variant& value) {
    if (!isObject(object)) {
        value = object;
        return true;
    }
    if (!object.dispatch()) return false;
    try {
        value = in.defaultValue(object);
        return true;
    } catch (const ScriptError&) {
        return false;
    }
}

Variant IsNumeric(Interpreter& in, Args& a) {
    Variant v;
    if (!valueOfObject(in, a[0], v)) return Variant::fromBool(false);
    if (v.vt() == VT_BSTR) return Variant::fromBool(oleaut::IsNumeric(v.bstr()));
    return Variant::fromBool(isNumericKind(v) && v.vt() != VT_DATE);
}

Variant IsDate(Interpreter& in, Args& a) {
    Variant v;
    if (!valueOfObject(in, a[0], v)) return Variant::fromBool(false);
    if (v.vt() == VT_DATE) return Variant::fromBool(true);
    Date d;
    return Variant::fromBool(v.vt() == VT_BSTR && ParseDate(v.bstr(), d));
}

Variant IsEmpty(Interpreter&, Args& a) {
    return Variant::fromBool(a[0].isEmpty());
}
Variant IsNull(Interpreter&, Args& a) {
    return Variant::fromBool(a[0].isNull());
}
Variant IsArray(Interpreter&, Args& a) {
    return Variant::fromBool(a[0].isArray());
}
Variant IsObject(Interpreter&, Args& a) {
    return Variant::fromBool(isObject(a[0]));
}
Variant TypeName(Interpreter& in, Args& a) {
    return Variant(in.typeNameOf(a[0]));
}
Variant VarType(Interpreter& in, Args& a) {
    const Variant& v = a[0];
    if (isObject(v) && v.dispatch()) {
        // An object with a default value reports the kind of that value.
        try {
            return Variant(static_cast<std::int16_t>(in.defaultValue(v).vt()));
        } catch (const ScriptError&) {
            return Variant(static_cast<std::int16_t>(VT_DISPATCH));
        }
    }
    return Variant(static_cast<std::int16_t>(v.vt()));
}

Variant math(Interpreter& in, Args& a, double (*fn)(double), bool positive, bool nonNegative) {
    const Variant v = arg(in, a, 0);
    if (v.isNull()) return v;
    const double d = toDouble(v);
    if ((positive && d <= 0) || (nonNegative && d < 0)) throw ScriptError(kErrInvalidCall);
    const double r = fn(d);
    if (!std::isfinite(r)) throw ScriptError(kErrOverflow);
    return Variant(r);
}
Variant Sqr(Interpreter& in, Args& a) {
    return math(
        in, a, [](double d) { return std::sqrt(d); }, false, true);
}
Variant Exp(Interpreter& in, Args& a) {
    return math(
        in, a, [](double d) { return std::exp(d); }, false, false);
}
Variant Log(Interpreter& in, Args& a) {
    return math(
        in, a, [](double d) { return std::log(d); }, true, false);
}
Variant Sin(Interpreter& in, Args& a) {
    return math(
        in, a, [](double d) { return std::sin(d); }, false, false);
}
Variant Cos(Interpreter& in, Args& a) {
    return math(
        in, a, [](double d) { return std::cos(d); }, false, false);
}
Variant Tan(Interpreter& in, Args& a) {
    return math(
        in, a, [](double d) { return std::tan(d); }, false, false);
}
Variant Atn(Interpreter& in, Args& a) {
    return math(
        in, a, [](double d) { return std::atan(d); }, false, false);
}
Variant Rnd(Interpreter& in, Args& a) {
    return Variant(static_cast<float>(in.rnd(given(a, 0) ? toDouble(arg(in, a, 0)) : 1.0)));
}

}  // namespace

void addConversionBuiltins(BuiltinTable& t) {
    struct Entry {
        const char* name;
        Builtin b;
    };
    const Entry entries[] = {
        {"CSTR", {CStr, 1, 1}},
        {"CINT", {CInt, 1, 1}},
        {"CLNG", {CLng, 1, 1}},
        {"CDBL", {CDbl, 1, 1}},
        {"CSNG", {CSng, 1, 1}},
        {"CBOOL", {CBool, 1, 1}},
        {"CBYTE", {CByte, 1, 1}},
        {"CCUR", {CCur, 1, 1}},
        {"CDATE", {CDate, 1, 1}},
        {"INT", {Int, 1, 1}},
        {"FIX", {Fix, 1, 1}},
        {"ABS", {Abs, 1, 1}},
        {"SGN", {Sgn, 1, 1}},
        {"ROUND", {Round, 1, 2}},
        {"HEX", {Hex, 1, 1}},
        {"OCT", {Oct, 1, 1}},
        {"ISNUMERIC", {IsNumeric, 1, 1}},
        {"ISDATE", {IsDate, 1, 1}},
        {"ISEMPTY", {IsEmpty, 1, 1}},
        {"ISNULL", {IsNull, 1, 1}},
        {"ISARRAY", {IsArray, 1, 1}},
        {"ISOBJECT", {IsObject, 1, 1}},
        {"TYPENAME", {TypeName, 1, 1}},
        {"VARTYPE", {VarType, 1, 1}},
        {"SQR", {Sqr, 1, 1}},
        {"EXP", {Exp, 1, 1}},
        {"LOG", {Log, 1, 1}},
        {"SIN", {Sin, 1, 1}},
        {"COS", {Cos, 1, 1}},
        {"TAN", {Tan, 1, 1}},
        {"ATN", {Atn, 1, 1}},
        {"RND", {Rnd, 0, 1}},
    };
    for (const Entry& e : entries) t.insert(QString::fromLatin1(e.name), e.b);
}

}  // namespace script
