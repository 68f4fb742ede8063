#include "oleaut/convert.h"

#include "oleaut/dates.h"
#include "oleaut/dispatch.h"
#include "oleaut/error.h"
#include "oleaut/regional.h"

#include <cmath>
#include <limits>

namespace oleaut {
namespace {

[[noreturn]] void mismatch() {
    throw AutomationError(DISP_E_TYPEMISMATCH);
}
[[noreturn]] void overflow() {
    throw AutomationError(DISP_E_OVERFLOW);
}

// Reads a number written with the regional separators: blanks around, a sign, digits with
// thousands separators, one decimal separator, an exponent; "&H" and "&O" prefixes for hex and
// octal. False when the text is no number.
bool parseNumberText(const QString& input, double& out) {
    const QString text = input.trimmed();
    if (text.isEmpty()) return false;
    if (text.size() > 2 && text[0] == QLatin1Char('&')) {
        const QChar kind = text[1].toUpper();
        const int base = kind == QLatin1Char('H') ? 16 : kind == QLatin1Char('O') ? 8 : 0;
        if (!base) return false;
        bool ok = false;
        const qulonglong v = text.mid(2).toULongLong(&ok, base);
        if (!ok || v > 0xFFFFFFFFull) return false;
        // Hexadecimal literals are 16 or 32-bit two's complement values.
        if (v <= 0xFFFF)
            out = static_cast<std::int16_t>(v);
        else
            out = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
        return true;
    }
    const RegionalSettings& rs = regionalSettings();
    QString plain;
    plain.reserve(text.size());
    bool seenDecimal = false, seenDigit = false, seenExp = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit()) {
            plain.append(c);
            seenDigit = true;
        } else if ((c == QLatin1Char('+') || c == QLatin1Char('-')) &&
                   (i == 0 || (seenExp && (plain.endsWith(QLatin1Char('e')))))) {
            plain.append(c);
        } else if (c == rs.decimal && !seenDecimal && !seenExp) {
            plain.append(QLatin1Char('.'));
            seenDecimal = true;
        } else if (c == rs.thousands && !seenDecimal && !seenExp && seenDigit) {
            // a grouping separator between digits is skipped
        } else if ((c == QLatin1Char('e') || c == QLatin1Char('E')) && seenDigit && !seenExp) {
            plain.append(QLatin1Char('e'));
            seenExp = true;
        } else {
            return false;
        }
    }
    if (!seenDigit) return false;
    bool ok = false;
    out = plain.toDouble(&ok);
    return ok && std::isfinite(out);
}

double numberOf(const Variant& v);

Variant defaultValue(const Variant& v) {
    if (!v.dispatch()) mismatch();
    return v.dispatch()->Invoke(DISPID_VALUE, DISPATCH_PROPERTYGET, {});
}

double numberOf(const Variant& v) {
    switch (v.vt()) {
        case VT_EMPTY:
            return 0;
        case VT_I2:
            return v.i2();
        case VT_I4:
            return v.i4();
        case VT_UI1:
            return v.ui1();
        case VT_R4:
            return v.r4();
        case VT_R8:
            return v.r8();
        case VT_CY:
            return static_cast<double>(v.cy().scaled) / 10000.0;
        case VT_DATE:
            return v.date().serial;
        case VT_BOOL:
            return v.boolVal();
        case VT_BSTR: {
            double d = 0;
            if (ParseNumber(v.bstr(), d)) return d;
            Date date;
            if (ParseDate(v.bstr(), date)) return date.serial;
            const QString t = v.bstr().trimmed();
            // The truth names, also in the "#TRUE#" form the runtime writes to files.
            for (const char* yes : {"true", "verdadero", "#true#"})
                if (!t.compare(QLatin1String(yes), Qt::CaseInsensitive)) return -1;
            for (const char* no : {"false", "falso", "#false#"})
                if (!t.compare(QLatin1String(no), Qt::CaseInsensitive)) return 0;
            mismatch();
        }
        case VT_DISPATCH:
            return numberOf(defaultValue(v));
        default:
            mismatch();
    }
}

template <typename T>
T integerOf(const Variant& v) {
    const double d = roundHalfEven(numberOf(v));
    if (d < static_cast<double>(std::numeric_limits<T>::min()) ||
        d > static_cast<double>(std::numeric_limits<T>::max()))
        overflow();
    return static_cast<T>(d);
}

// The runtime's text for a real: `digits` significant digits (15 for a Double, 7 for a Single,
// which holds no more), trailing zeros dropped, scientific notation with at least two exponent
// digits below 1E-04 and from 1E+digits (0.0001, 1E-05, 123456789012345, 1E+15), the regional
// decimal separator.
QString realText(double d, int digits) {
    if (d == 0) return QStringLiteral("0");  // also for -0
    QString s = QString::asprintf("%.*G", digits, d);
    s.replace(QLatin1Char('.'), regionalSettings().decimal);
    return s;
}

QString textOf(const Variant& v) {
    switch (v.vt()) {
        case VT_EMPTY:
            return QString();
        case VT_BSTR:
            return v.bstr();
        case VT_I2:
            return QString::number(v.i2());
        case VT_I4:
            return QString::number(v.i4());
        case VT_UI1:
            return QString::number(v.ui1());
        case VT_R4:
            return realText(static_cast<double>(v.r4()), 7);
        case VT_R8:
            return realText(v.r8(), 15);
        case VT_CY:
            return realText(static_cast<double>(v.cy().scaled) / 10000.0, 15);
        case VT_DATE:
            return GeneralDateText(v.date());
        case VT_BOOL:
            return v.boolVal() ? QStringLiteral("True") : QStringLiteral("False");
        case VT_DISPATCH:
            return textOf(defaultValue(v));
        default:
            mismatch();
    }
}

}  // namespace

bool ParseNumber(const QString& text, double& out) {
    return parseNumberText(text, out);
}

bool IsNumeric(const QString& text) {
    double ignored = 0;
    return parseNumberText(text, ignored);
}

double roundHalfEven(double v) {
    const double r = std::nearbyint(v);  // the default rounding mode is to nearest, ties to even
    return r;
}

Variant VariantChangeType(const Variant& value, VARTYPE to) {
    if (to == VT_VARIANT || value.vt() == to) return value;
    if (value.isNull()) {
        if (to == VT_NULL) return value;
        mismatch();
    }
    if (value.vt() == VT_ERROR || value.isArray()) mismatch();
    switch (to) {
        case VT_EMPTY:
            return Variant();
        case VT_NULL:
            mismatch();
        case VT_I2:
            return Variant(integerOf<std::int16_t>(value));
        case VT_I4:
            return Variant(integerOf<std::int32_t>(value));
        case VT_UI1:
            // True as a byte is all bits set, 255, as the runtime converts it.
            if (value.vt() == VT_BOOL) return Variant(std::uint8_t(value.boolVal() ? 0xFF : 0));
            return Variant(integerOf<std::uint8_t>(value));
        case VT_R4: {
            const double d = numberOf(value);
            if (std::fabs(d) > std::numeric_limits<float>::max()) overflow();
            return Variant(static_cast<float>(d));
        }
        case VT_R8:
            return Variant(numberOf(value));
        case VT_CY: {
            const double d = numberOf(value) * 10000.0;
            if (std::fabs(d) >= 9.2233720368547758e18) overflow();
            return Variant(Currency{static_cast<std::int64_t>(roundHalfEven(d))});
        }
        case VT_DATE: {
            if (value.vt() == VT_BSTR) {
                Date d;
                if (ParseDate(value.bstr(), d)) return Variant(d);
                double n = 0;
                if (!ParseNumber(value.bstr(), n)) mismatch();
                if (!IsValidDateSerial(n)) overflow();
                return Variant(Date{n});
            }
            const double n = numberOf(value);
            if (!IsValidDateSerial(n)) overflow();
            return Variant(Date{n});
        }
        case VT_BSTR:
            return Variant(textOf(value));
        case VT_BOOL:
            return Variant::fromBool(numberOf(value) != 0);
        case VT_DISPATCH:
            mismatch();
        case VT_ERROR:
            mismatch();
        default:
            throw AutomationError(DISP_E_BADVARTYPE);
    }
}

std::int16_t toI2(const Variant& v) {
    return VariantChangeType(v, VT_I2).i2();
}
std::int32_t toI4(const Variant& v) {
    return VariantChangeType(v, VT_I4).i4();
}
double toR8(const Variant& v) {
    return VariantChangeType(v, VT_R8).r8();
}
QString toBstr(const Variant& v) {
    return VariantChangeType(v, VT_BSTR).bstr();
}
bool toBool(const Variant& v) {
    return VariantChangeType(v, VT_BOOL).boolVal() != 0;
}

}  // namespace oleaut
