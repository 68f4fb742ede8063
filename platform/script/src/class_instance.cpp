#include "class_instance.h"

#include <algorithm>

namespace script {

using namespace oleaut;

ClassInstance::ClassInstance(ClassPtr cls, Interpreter& owner)
    : m_cls(std::move(cls)), m_owner(&owner), m_alive(owner.aliveToken()) {
    auto addKey = [this](const QString& key) {
        if (std::find(m_memberKeys.begin(), m_memberKeys.end(), key) == m_memberKeys.end())
            m_memberKeys.push_back(key);
    };
    for (const FieldDecl& f : m_cls->fields) {
        Slot& slot = m_fields[f.decl.key];
        if (f.decl.isArray && !f.decl.bounds.empty()) slot.fixedArray = true;
        if (f.isPublic) addKey(f.decl.key);
    }
    for (const auto* table : {&m_cls->methods, &m_cls->getters, &m_cls->letters, &m_cls->setters})
        for (const auto& [key, proc] : *table)
            if (proc->isPublic) addKey(key);
}

ClassInstance::~ClassInstance() {
    Interpreter* interp = owner();
    if (interp && !m_terminated && m_cls->methods.count(QStringLiteral("CLASS_TERMINATE")))
        interp->scheduleTerminate(m_cls, std::move(m_fields));
}

DISPID ClassInstance::GetIDsOfNames(const QString& name) {
    const QString key = name.toUpper();
    const auto it = std::find(m_memberKeys.begin(), m_memberKeys.end(), key);
    return it == m_memberKeys.end() ? DISPID_UNKNOWN
                                    : static_cast<DISPID>(it - m_memberKeys.begin()) + 1;
}

Variant ClassInstance::Invoke(DISPID id, WORD flags, const std::vector<Variant>& args) {
    Interpreter* interp = owner();
    if (!interp) throw AutomationError(E_UNEXPECTED);
    QString key;
    if (id == DISPID_VALUE) {
        if (!m_cls->defaultMember) throw AutomationError(DISP_E_MEMBERNOTFOUND);
        key = m_cls->defaultMember->key;
    } else if (id >= 1 && id <= static_cast<DISPID>(m_memberKeys.size())) {
        key = m_memberKeys[id - 1];
    } else {
        throw AutomationError(DISP_E_MEMBERNOTFOUND);
    }
    std::vector<Arg> values(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) values[i].value = args[i];
    try {
        return interp->invokeClassMember(*this, key, flags, values);
    } catch (const ScriptError& e) {
        throw toAutomation(e);
    }
}

}  // namespace script
