#pragma once
// A connection to a database through ODBC. Copies share one connection, as references to one
// automation object do; the connection closes when its last copy goes.
//
// The connection string is an ODBC connection string, or one with the OLE DB provider keywords:
// "Provider=MSDASQL" (the ODBC provider) passes the rest through, "Data Source" naming the ODBC
// data source; "Provider=MSDataShape" with "Data Provider=MSDASQL" does the same and also
// accepts the SHAPE commands of the data-shaping provider.

#include "ado/enums.h"
#include "ado/error.h"
#include "oleaut/variant.h"

#include <QString>

#include <memory>
#include <vector>

namespace ado {

class Recordset;
struct ConnectionImpl;

class Connection {
public:
    Connection();

    const QString& ConnectionString() const;
    void SetConnectionString(const QString& text);  // only while closed

    // Opens with `connectionString` when it is not empty, else with ConnectionString(). A user
    // or password given here replaces the one in the string; `options` is not used.
    void Open(const QString& connectionString = {}, const QString& userId = {},
              const QString& password = {}, long options = adOptionUnspecified);
    void Close();
    ObjectStateEnum State() const;

    // Runs a statement; a statement that gives rows gives them as an open record set (keyset,
    // read-only), otherwise a closed one.
    Recordset Execute(const QString& commandText, long* recordsAffected = nullptr,
                      long options = adOptionUnspecified);

    // The failures of the last operation that failed, first the one that was raised.
    const std::vector<ErrorInfo>& Errors() const;

    // The provider's properties that callers read: "DBMS Name" and "Schema Usage" (non-zero
    // when the server has owner schemas).
    oleaut::Variant Property(const QString& name) const;

    const std::shared_ptr<ConnectionImpl>& impl() const { return m_impl; }

private:
    std::shared_ptr<ConnectionImpl> m_impl;
};

}  // namespace ado
