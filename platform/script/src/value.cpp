#include "value.h"

#include "errors.h"

#include "oleaut/convert.h"
#include "oleaut/dispatch.h"

namespace script {

using namespace oleaut;

bool isObject(const Variant& v) {
    return v.vt() == VT_DISPATCH;
}

bool isNumericKind(const Variant& v) {
    switch (v.vt()) {
        case VT_EMPTY:
        case VT_I2:
        case VT_I4:
        case VT_R4:
        case VT_R8:
        case VT_CY:
        case VT_DATE:
        case VT_BOOL:
        case VT_UI1:
            return true;
        default:
            return false;
    }
}

Variant convert(const Variant& v, VARTYPE to) {
    if (v.isNull() && to != VT_NULL) throw ScriptError(kErrInvalidNull);
    if (v.isArray()) throw ScriptError(kErrTypeMismatch);
    try {
        return VariantChangeType(v, to);
    } catch (const AutomationError& e) {
        throw fromAutomation(e);
    }
}

double toDouble(const Variant& v) {
    if (v.vt() == VT_R8) return v.r8();
    if (v.vt() == VT_I2) return v.i2();
    if (v.vt() == VT_I4) return v.i4();
    return convert(v, VT_R8).r8();
}

std::int32_t toLong(const Variant& v) {
    if (v.vt() == VT_I4) return v.i4();
    if (v.vt() == VT_I2) return v.i2();
    return convert(v, VT_I4).i4();
}

std::int32_t toIndexArg(const Variant& v) {
    return toLong(v);
}

QString toText(const Variant& v) {
    if (v.vt() == VT_BSTR) return v.bstr();
    return convert(v, VT_BSTR).bstr();
}

bool toBoolean(const Variant& v) {
    if (v.vt() == VT_BOOL) return v.boolVal() != 0;
    if (v.isNull()) return false;
    return convert(v, VT_BOOL).boolVal() != 0;
}

void requireStringLength(qsizetype length) {
    if (length > kMaxStringLength) throw ScriptError(kErrOutOfMemory);
}

QString typeName(const Variant& v) {
    static const struct {
        VARTYPE vt;
        const char* name;
    } kNames[] = {{VT_EMPTY, "Empty"}, {VT_NULL, "Null"},   {VT_I2, "Integer"},   {VT_I4, "Long"},
                  {VT_R4, "Single"},   {VT_R8, "Double"},   {VT_CY, "Currency"},  {VT_DATE, "Date"},
                  {VT_BSTR, "String"}, {VT_ERROR, "Error"}, {VT_BOOL, "Boolean"}, {VT_UI1, "Byte"}};
    if (v.isArray()) return QStringLiteral("Variant()");
    if (v.vt() == VT_DISPATCH) {
        if (!v.dispatch()) return QStringLiteral("Nothing");
        return QString();  // the interpreter names objects (class names)
    }
    for (const auto& n : kNames)
        if (n.vt == v.vt()) return QString::fromLatin1(n.name);
    return QStringLiteral("Unknown");
}

}  // namespace script
