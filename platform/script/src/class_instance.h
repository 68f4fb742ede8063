#pragma once
// An object of a class declared by a script. It is a dispatch object, so that the host and
// other objects can hold and call it like any other; its public members are its names.

#include "interpreter.h"

namespace script {

class ClassInstance : public oleaut::IDispatch {
public:
    ClassInstance(ClassPtr cls, Interpreter& owner);
    ~ClassInstance() override;
    ClassInstance(const ClassInstance&) = delete;
    ClassInstance& operator=(const ClassInstance&) = delete;

    // Set on the stand-in that runs Class_Terminate, so that it is not terminated again.
    void markTerminated() { m_terminated = true; }

    const ClassPtr& cls() const { return m_cls; }
    Scope& fields() { return m_fields; }
    Interpreter* owner() const { return *m_alive ? m_owner : nullptr; }

    oleaut::DISPID GetIDsOfNames(const QString& name) override;
    Variant Invoke(oleaut::DISPID id, WORD flags, const std::vector<Variant>& args) override;

private:
    ClassPtr m_cls;
    Interpreter* m_owner;
    std::shared_ptr<bool> m_alive;  // false once the interpreter is gone
    Scope m_fields;
    std::vector<QString> m_memberKeys;  // dispatch id - 1 → member
    bool m_terminated = false;
};

}  // namespace script
