#include "operators.h"

#include "errors.h"

#include "oleaut/convert.h"

#include <cmath>
#include <limits>

namespace script {

using namespace oleaut;

namespace {

// The numeric kind an operand takes part in arithmetic with.
VARTYPE arithmeticKind(const Variant& v) {
    switch (v.vt()) {
        case VT_EMPTY:
        case VT_BOOL:
        case VT_I2:
            return VT_I2;
        case VT_UI1:
        case VT_I4:
        case VT_R4:
        case VT_R8:
        case VT_CY:
        case VT_DATE:
            return v.vt();
        case VT_BSTR:
            return VT_R8;
        default:
            throw ScriptError(kErrTypeMismatch);
    }
}

int rank(VARTYPE t) {
    switch (t) {
        case VT_UI1:
            return 0;
        case VT_I2:
            return 1;
        case VT_I4:
            return 2;
        case VT_R4:
            return 3;
        case VT_CY:
            return 4;
        case VT_R8:
            return 5;
        default:
            return 6;  // date
    }
}

VARTYPE combine(VARTYPE a, VARTYPE b) {
    if (a == VT_DATE || b == VT_DATE) return VT_DATE;
    if ((a == VT_CY && (b == VT_R4 || b == VT_R8)) || (b == VT_CY && (a == VT_R4 || a == VT_R8)))
        return VT_R8;
    if ((a == VT_R4 && b == VT_I4) || (a == VT_I4 && b == VT_R4)) return VT_R8;
    return rank(a) >= rank(b) ? a : b;
}

// An integer result in the narrowest kind that is not narrower than `kind` and holds it.
Variant widenInteger(long double v, VARTYPE kind) {
    if (kind == VT_UI1 && v >= 0 && v <= 255) return Variant(static_cast<std::uint8_t>(v));
    if ((kind == VT_UI1 || kind == VT_I2) && v >= -32768 && v <= 32767)
        return Variant(static_cast<std::int16_t>(v));
    if (v >= std::numeric_limits<std::int32_t>::min() &&
        v <= std::numeric_limits<std::int32_t>::max())
        return Variant(static_cast<std::int32_t>(v));
    return Variant(static_cast<double>(v));
}

Variant numberOfKind(long double v, VARTYPE kind) {
    switch (kind) {
        case VT_UI1:
        case VT_I2:
        case VT_I4:
            return widenInteger(v, kind);
        case VT_R4:
            if (std::fabs(static_cast<double>(v)) <= std::numeric_limits<float>::max())
                return Variant(static_cast<float>(v));
            return Variant(static_cast<double>(v));
        case VT_CY: {
            const long double scaled = v * 10000.0L;
            if (std::fabs(static_cast<double>(scaled)) >= 9.2233720368547758e18)
                throw ScriptError(kErrOverflow);
            return Variant(Currency{static_cast<std::int64_t>(std::llround(scaled))});
        }
        case VT_DATE:
            if (v < -657434.0L || v >= 2958466.0L) throw ScriptError(kErrOverflow);
            return Variant(Date{static_cast<double>(v)});
        default:
            if (!std::isfinite(static_cast<double>(v))) throw ScriptError(kErrOverflow);
            return Variant(static_cast<double>(v));
    }
}

Variant arithmetic(Op op, const Variant& l, const Variant& r) {
    VARTYPE kind = combine(arithmeticKind(l), arithmeticKind(r));
    const long double a = toDouble(l);
    const long double b = toDouble(r);
    switch (op) {
        case Op::Add:
            return numberOfKind(a + b, kind);
        case Op::Sub:
            // The distance between two dates is a number of days.
            if (l.vt() == VT_DATE && r.vt() == VT_DATE) kind = VT_R8;
            return numberOfKind(a - b, kind);
        default:
            if (kind == VT_DATE) kind = VT_R8;
            return numberOfKind(a * b, kind);
    }
}

Variant divide(const Variant& l, const Variant& r) {
    const double a = toDouble(l);
    const double b = toDouble(r);
    if (b == 0) throw ScriptError(a == 0 ? kErrOverflow : kErrDivByZero);
    const double q = a / b;
    if (!std::isfinite(q)) throw ScriptError(kErrOverflow);
    if (l.vt() == VT_R4 && r.vt() == VT_R4) return Variant(static_cast<float>(q));
    return Variant(q);
}

// The integer kind of an operand of \, Mod and the logical operators on numbers.
bool narrowInteger(const Variant& v) {
    switch (v.vt()) {
        case VT_EMPTY:
        case VT_BOOL:
        case VT_I2:
        case VT_UI1:
            return true;
        default:
            return false;
    }
}

Variant integerResult(std::int64_t v, const Variant& l, const Variant& r) {
    if (l.vt() == VT_UI1 && r.vt() == VT_UI1 && v >= 0 && v <= 255)
        return Variant(static_cast<std::uint8_t>(v));
    if (narrowInteger(l) && narrowInteger(r)) return Variant(static_cast<std::int16_t>(v));
    return Variant(static_cast<std::int32_t>(v));
}

Variant integerDivision(Op op, const Variant& l, const Variant& r) {
    const std::int64_t a = toLong(l);
    const std::int64_t b = toLong(r);
    if (b == 0) throw ScriptError(kErrDivByZero);
    const std::int64_t v = op == Op::IntDiv ? a / b : a % b;
    if (v > std::numeric_limits<std::int32_t>::max()) throw ScriptError(kErrOverflow);
    return integerResult(v, l, r);
}

Variant power(const Variant& l, const Variant& r) {
    const double v = std::pow(toDouble(l), toDouble(r));
    if (std::isnan(v)) throw ScriptError(kErrInvalidCall);
    if (!std::isfinite(v)) throw ScriptError(kErrOverflow);
    return Variant(v);
}

Variant concatenate(const Variant& l, const Variant& r) {
    if (l.isNull() && r.isNull()) return Variant::null();
    const QString a = l.isNull() ? QString() : toText(l);
    const QString b = r.isNull() ? QString() : toText(r);
    requireStringLength(a.size() + b.size());
    return Variant(a + b);
}

bool allBits(const Variant& v) {
    return toLong(v) == -1;
}

Variant logical(Op op, const Variant& l, const Variant& r) {
    const bool ln = l.isNull(), rn = r.isNull();
    if (ln || rn) {
        const Variant& other = ln ? r : l;
        if (ln && rn) return Variant::null();
        switch (op) {
            case Op::And:
                if (toLong(other) != 0) return Variant::null();
                return other.vt() == VT_BOOL ? Variant::fromBool(false)
                                             : integerResult(0, other, other);
            case Op::Or:
                return allBits(other) ? other : Variant::null();
            case Op::Imp:
                // False Imp x is True; x Imp True is True; everything else with Null is Null.
                if (rn && toLong(l) == 0) return Variant::fromBool(true);
                if (ln && allBits(r)) return r.vt() == VT_BOOL ? r : Variant(std::int16_t(-1));
                return Variant::null();
            default:
                return Variant::null();
        }
    }
    const bool booleans = l.vt() == VT_BOOL && r.vt() == VT_BOOL;
    const std::int32_t a = toLong(l);
    const std::int32_t b = toLong(r);
    std::int32_t v = 0;
    switch (op) {
        case Op::And:
            v = a & b;
            break;
        case Op::Or:
            v = a | b;
            break;
        case Op::Xor:
            v = a ^ b;
            break;
        case Op::Eqv:
            v = ~(a ^ b);
            break;
        default:  // Imp
            v = ~a | b;
            break;
    }
    if (booleans) return Variant::fromBool(v != 0);
    if (l.vt() == VT_UI1 && r.vt() == VT_UI1) return Variant(static_cast<std::uint8_t>(v & 0xFF));
    return integerResult(v, l, r);
}

bool isRelational(Op op) {
    return op == Op::Eq || op == Op::Ne || op == Op::Lt || op == Op::Gt || op == Op::Le ||
           op == Op::Ge;
}

int compareNumbers(double a, double b) {
    return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace

int compareValues(const Variant& l, const Variant& r, bool leftLiteral, bool rightLiteral,
                  bool textCompare) {
    if (l.isNull() || r.isNull()) return 2;
    if (l.isArray() || r.isArray() || isObject(l) || isObject(r) || l.vt() == VT_ERROR ||
        r.vt() == VT_ERROR)
        throw ScriptError(kErrTypeMismatch);
    const bool ls = l.vt() == VT_BSTR, rs = r.vt() == VT_BSTR;
    auto strings = [textCompare](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, textCompare ? Qt::CaseInsensitive : Qt::CaseSensitive);
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    };
    if (ls && rs) return strings(l.bstr(), r.bstr());
    if (!ls && !rs) return compareNumbers(toDouble(l), toDouble(r));
    // One string, one number (or Empty, which stands for "" beside a string).
    const Variant& num = ls ? r : l;
    const QString& str = ls ? l.bstr() : r.bstr();
    const int sign = ls ? -1 : 1;  // the result as seen from the left operand
    if (num.isEmpty()) return sign * strings(QString(), str);
    // A truth value beside a text compares by its name: "" = True is False, "true" <> True.
    if (num.vt() == VT_BOOL) return sign * strings(toText(num), str);
    const bool numLiteral = ls ? rightLiteral : leftLiteral;
    const bool strLiteral = ls ? leftLiteral : rightLiteral;
    if (numLiteral) return sign * compareNumbers(toDouble(num), toDouble(Variant(str)));
    if (strLiteral) return sign * strings(toText(num), str);
    return sign * -1;  // a number sorts before any string
}

Variant binaryOperator(Op op, const Variant& l, const Variant& r, bool leftLiteral,
                       bool rightLiteral) {
    if (op == Op::Concat) return concatenate(l, r);
    if (op == Op::And || op == Op::Or || op == Op::Xor || op == Op::Eqv || op == Op::Imp)
        return logical(op, l, r);
    if (isRelational(op)) {
        const int c = compareValues(l, r, leftLiteral, rightLiteral);
        if (c == 2) return Variant::null();
        switch (op) {
            case Op::Eq:
                return Variant::fromBool(c == 0);
            case Op::Ne:
                return Variant::fromBool(c != 0);
            case Op::Lt:
                return Variant::fromBool(c < 0);
            case Op::Gt:
                return Variant::fromBool(c > 0);
            case Op::Le:
                return Variant::fromBool(c <= 0);
            default:
                return Variant::fromBool(c >= 0);
        }
    }
    if (l.isNull() || r.isNull()) {
        if (l.isArray() || r.isArray()) throw ScriptError(kErrTypeMismatch);
        return Variant::null();
    }
    switch (op) {
        case Op::Add:
            if (l.vt() == VT_BSTR && r.vt() == VT_BSTR) return Variant(l.bstr() + r.bstr());
            if (l.isEmpty() && r.vt() == VT_BSTR) return r;
            if (r.isEmpty() && l.vt() == VT_BSTR) return l;
            return arithmetic(op, l, r);
        case Op::Sub:
        case Op::Mul:
            return arithmetic(op, l, r);
        case Op::Div:
            return divide(l, r);
        case Op::IntDiv:
        case Op::Mod:
            return integerDivision(op, l, r);
        case Op::Pow:
            return power(l, r);
        default:
            throw ScriptError(kErrTypeMismatch);
    }
}

Variant unaryOperator(Op op, const Variant& v) {
    if (v.isNull()) return Variant::null();
    if (op == Op::Not) {
        if (v.vt() == VT_BOOL) return Variant::fromBool(v.boolVal() == 0);
        if (v.vt() == VT_UI1) return Variant(static_cast<std::uint8_t>(~v.ui1()));
        if (narrowInteger(v)) return Variant(static_cast<std::int16_t>(~toLong(v)));
        return Variant(static_cast<std::int32_t>(~toLong(v)));
    }
    switch (v.vt()) {
        case VT_EMPTY:
            return Variant(std::int16_t(0));
        case VT_BOOL:
        case VT_I2:
        case VT_UI1:
        case VT_I4:
            return widenInteger(-static_cast<long double>(toLong(v)),
                                v.vt() == VT_I4 ? VT_I4 : VT_I2);
        case VT_R4:
            return Variant(-v.r4());
        case VT_CY:
            return Variant(Currency{-v.cy().scaled});
        case VT_DATE:
            return Variant(Date{-v.date().serial});
        default:
            return Variant(-toDouble(v));
    }
}

bool isLiteralExpr(const Expr& e) {
    if (e.kind == ExprKind::Literal) return true;
    if ((e.kind == ExprKind::Unary && e.op == Op::Neg) || e.kind == ExprKind::Paren)
        return isLiteralExpr(*e.children[0]);
    return false;
}

}  // namespace script
