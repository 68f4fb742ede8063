#pragma once
// What a connection holds, shared by the objects that run statements on it.

#include "ado/error.h"

#include <sql.h>
#include <sqlext.h>

#include <QString>

#include <vector>

namespace ado {

namespace detail {
class Statement;
}

struct ConnectionImpl {
    ~ConnectionImpl();

    QString connectionString;
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    bool open = false;
    bool shaping = false;  // the data-shaping provider is in front of the driver
    QString identifierQuote;
    std::vector<ErrorInfo> errors;
    // Statements still holding a handle on this connection; closing lets them go first.
    std::vector<detail::Statement*> statements;

    void close();
    void requireOpen(const QString& source);
    // Records the failure in the error list and raises it.
    [[noreturn]] void raise(std::vector<ErrorInfo> records);
    [[noreturn]] void raise(HRESULT code, const QString& source, const QString& description);
    QString quoteIdentifier(const QString& name) const;
};

}  // namespace ado
