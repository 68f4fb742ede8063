#pragma once
// The ODBC calls under the objects: one statement handle with its bound parameters, the reading
// of column descriptions and values, and the driver's diagnostics.

#include "ado/enums.h"
#include "ado/error.h"
#include "oleaut/variant.h"

#include <sql.h>
#include <sqlext.h>

#include <QString>

#include <deque>
#include <memory>
#include <vector>

namespace ado {
struct ConnectionImpl;
}

namespace ado::detail {

std::vector<SQLWCHAR> toWide(const QString& text);
QString fromWide(const SQLWCHAR* text, SQLLEN length);

// The driver's diagnostic records of a handle, the first one first.
std::vector<ErrorInfo> diagnostics(SQLSMALLINT handleType, SQLHANDLE handle, HRESULT code,
                                   const QString& source);
// A statement handle on the connection; a failure raises the connection's diagnostics.
SQLHSTMT allocateStatement(ConnectionImpl& connection);

struct ColumnInfo {
    QString name;
    DataTypeEnum type = adVarWChar;
    long definedSize = 0;
    long attributes = 0;
    SQLSMALLINT sqlType = SQL_WVARCHAR;
    SQLSMALLINT decimals = 0;
};

// The ADO type that a column of this ODBC type is shown as.
DataTypeEnum typeForSqlType(SQLSMALLINT sqlType, SQLSMALLINT decimals);
bool isLongSqlType(SQLSMALLINT sqlType);

// A value handed to a statement, with the type that it goes to the driver as.
struct BoundValue {
    oleaut::Variant value;
    DataTypeEnum type = adVarWChar;
};

class Statement {
public:
    explicit Statement(std::shared_ptr<ConnectionImpl> connection);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Runs the text with `?` markers bound to `values` in order.
    void execute(const QString& sql, const std::vector<BoundValue>& values);
    long rowCount();
    std::vector<ColumnInfo> describe();
    bool fetch();  // false once the rows are exhausted
    // Frees the handle before its connection closes; a later fetch fails as on a closed object.
    void release();
    // The value of a column of the fetched row; long data is read in pieces and joined.
    oleaut::Variant get(int column, const ColumnInfo& info);

private:
    [[noreturn]] void fail(HRESULT code);
    void bind(int position, const BoundValue& value);
    QString readText(int column);
    oleaut::Variant readBinary(int column);

    std::shared_ptr<ConnectionImpl> m_connection;
    SQLHSTMT m_handle = SQL_NULL_HSTMT;
    struct Buffer {
        std::vector<SQLWCHAR> text;
        SQLINTEGER integer = 0;
        double real = 0;
        SQL_TIMESTAMP_STRUCT timestamp{};
        SQLLEN indicator = 0;
    };
    std::deque<Buffer> m_buffers;  // addresses stay put while the statement runs
};

}  // namespace ado::detail
