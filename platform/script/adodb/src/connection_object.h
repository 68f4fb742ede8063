#pragma once
// "ADODB.Connection" for scripts, and the connection list of its failures (Errors).

#include "object.h"
#include "tables.h"

#include "ado/connection.h"

namespace adodb {

class ConnectionObject : public Object<ConnectionObject> {
public:
    static const com::DispatchTable<ConnectionObject>& dispatchTable();

    QString ConnectionString() const { return m_connection.ConnectionString(); }
    void SetConnectionString(QString text) { m_connection.SetConnectionString(text); }
    void Open(Variant connectionString, Variant userId, Variant password, Variant options);
    void Close() { m_connection.Close(); }
    DispatchPtr Execute(Variant commandText, Variant& recordsAffected, Variant options);
    std::int32_t State() const { return m_connection.State(); }
    DispatchPtr Errors();

    const ado::Connection& connection() const { return m_connection; }

private:
    ado::Connection m_connection;
};

// The connection object that an ActiveConnection argument names: a connection object itself, or
// a connection string, for which a new connection is opened.
std::shared_ptr<ConnectionObject> connectionFrom(const Variant& value, const char* source);

class ErrorsObject : public Object<ErrorsObject> {
public:
    explicit ErrorsObject(std::shared_ptr<ConnectionObject> owner) : m_owner(std::move(owner)) {}
    static const com::DispatchTable<ErrorsObject>& dispatchTable();

    DispatchPtr Item(Variant index);
    std::int32_t Count() const;
    Variant NewEnum();

private:
    std::shared_ptr<ConnectionObject> m_owner;
};

class ErrorObject : public Object<ErrorObject> {
public:
    ErrorObject(DispatchPtr owner, ado::ErrorInfo info)
        : m_owner(std::move(owner)), m_info(std::move(info)) {}
    static const com::DispatchTable<ErrorObject>& dispatchTable();

    QString Description() const { return m_info.Description; }
    std::int32_t Number() const { return std::int32_t(m_info.Number); }
    QString Source() const { return m_info.Source; }
    QString SQLState() const { return m_info.SQLState; }
    std::int32_t NativeError() const { return std::int32_t(m_info.NativeError); }

private:
    DispatchPtr m_owner;  // keeps the server loaded while the error is held
    ado::ErrorInfo m_info;
};

}  // namespace adodb
