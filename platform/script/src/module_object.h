#pragma once
// Dispatch objects that stand for parts of the script's module: "Me" outside a class (the
// module itself, whose members are its procedures and variables) and what GetRef returns (one
// procedure, called as the object's default member, as event handlers are).

#include "interpreter.h"

namespace script {

class ModuleObject : public oleaut::IDispatch {
public:
    explicit ModuleObject(Interpreter& owner) : m_owner(&owner), m_alive(owner.aliveToken()) {}

    oleaut::DISPID GetIDsOfNames(const QString& name) override;
    Variant Invoke(oleaut::DISPID id, WORD flags, const std::vector<Variant>& args) override;

private:
    Interpreter* m_owner;
    std::shared_ptr<bool> m_alive;
    std::vector<QString> m_keys;  // dispatch id - 1 → name
};

class ProcedureRef : public oleaut::IDispatch {
public:
    ProcedureRef(Interpreter& owner, QString key)
        : m_owner(&owner), m_alive(owner.aliveToken()), m_key(std::move(key)) {}

    oleaut::DISPID GetIDsOfNames(const QString& name) override;
    Variant Invoke(oleaut::DISPID id, WORD flags, const std::vector<Variant>& args) override;

private:
    Interpreter* m_owner;
    std::shared_ptr<bool> m_alive;
    QString m_key;
};

}  // namespace script
