#include "com/dispatch_table.h"

namespace com {

const MemberInfo* findMember(MemberTable table, DISPID id) {
    for (const MemberInfo& m : table)
        if (m.id == id) return &m;
    return nullptr;
}

const MemberInfo* findMember(MemberTable table, const QString& name) {
    for (const MemberInfo& m : table)
        if (QLatin1StringView(m.name.data(), qsizetype(m.name.size()))
                .compare(name, Qt::CaseInsensitive) == 0)
            return &m;
    return nullptr;
}

const char* varKindName(VarKind kind) {
    switch (kind) {
        case VarKind::None:
            return "void";
        case VarKind::String:
            return "string";
        case VarKind::Short:
            return "short";
        case VarKind::Long:
            return "long";
        case VarKind::Double:
            return "double";
        case VarKind::Bool:
            return "bool";
        case VarKind::Dispatch:
            return "dispatch";
        case VarKind::Variant:
            return "variant";
    }
    return "?";
}

namespace detail {

oleaut::DispatchPtr toDispatch(const oleaut::Variant& v) {
    // Nothing, an empty value or an omitted argument all mean "no object".
    if (v.vt() == oleaut::VT_DISPATCH) return v.dispatch();
    if (v.isEmpty() || v.isNull() || v.isMissing()) return nullptr;
    throw oleaut::AutomationError(oleaut::DISP_E_TYPEMISMATCH);
}

}  // namespace detail
}  // namespace com
