#pragma once
// An object of another process, reached through its dispatch interface on the bus. Each call
// binds by the arguments it is given and waits for the reply while serving incoming calls.
// Dropping the last reference releases the object in its process.

#include "oleaut/dispatch.h"

namespace com::detail {

class Bridge;

class RemoteDispatch : public oleaut::IDispatch {
public:
    RemoteDispatch(Bridge& bridge, QString service, QString path);
    ~RemoteDispatch() override;

    oleaut::DISPID GetIDsOfNames(const QString& name) override;
    oleaut::Variant Invoke(oleaut::DISPID id, WORD flags,
                           const std::vector<oleaut::Variant>& args) override;

    const QString& service() const { return m_service; }
    const QString& path() const { return m_path; }

private:
    Bridge& m_bridge;
    QString m_service;
    QString m_path;
};

// A new object from the local server that owns the program identifier's bus name on the session
// bus; the bus starts the server when none runs.
oleaut::DispatchPtr createLocalObject(const QString& progId);

}  // namespace com::detail
