#include "module_object.h"

namespace script {

using namespace oleaut;

DISPID ModuleObject::GetIDsOfNames(const QString& name) {
    const QString key = name.toUpper();
    if (!*m_alive || !m_owner->hasModuleMember(key)) return DISPID_UNKNOWN;
    for (std::size_t i = 0; i < m_keys.size(); ++i)
        if (m_keys[i] == key) return static_cast<DISPID>(i + 1);
    m_keys.push_back(key);
    return static_cast<DISPID>(m_keys.size());
}

Variant ModuleObject::Invoke(DISPID id, WORD flags, const std::vector<Variant>& args) {
    if (!*m_alive || id < 1 || static_cast<std::size_t>(id) > m_keys.size())
        throw AutomationError(DISP_E_MEMBERNOTFOUND);
    std::vector<Variant> values(args);
    return m_owner->callModuleMember(m_keys[static_cast<std::size_t>(id - 1)], flags, values);
}

DISPID ProcedureRef::GetIDsOfNames(const QString&) {
    return DISPID_UNKNOWN;
}

Variant ProcedureRef::Invoke(DISPID id, WORD flags, const std::vector<Variant>& args) {
    if (!*m_alive || id != DISPID_VALUE) throw AutomationError(DISP_E_MEMBERNOTFOUND);
    std::vector<Variant> values(args);
    return m_owner->callModuleMember(m_key, flags, values);
}

}  // namespace script
