#include "odbc.h"

#include "connection_impl.h"
#include "oleaut/convert.h"
#include "oleaut/dates.h"

#include <QDateTime>

#include <limits>

namespace ado::detail {

namespace {

const QString kSourceProvider = QStringLiteral("Proveedor ODBC");

// Long values come from the driver in pieces of this many characters.
constexpr SQLLEN kPiece = 4096;

bool fitsI4(double v) {
    return v >= std::numeric_limits<std::int32_t>::min() &&
           v <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

std::vector<SQLWCHAR> toWide(const QString& text) {
    std::vector<SQLWCHAR> wide(text.utf16(), text.utf16() + text.size());
    wide.push_back(0);
    return wide;
}

QString fromWide(const SQLWCHAR* text, SQLLEN length) {
    if (length == SQL_NTS) {
        length = 0;
        while (text[length] != 0) ++length;
    }
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text), length);
}

std::vector<ErrorInfo> diagnostics(SQLSMALLINT handleType, SQLHANDLE handle, HRESULT code,
                                   const QString& source) {
    std::vector<ErrorInfo> records;
    for (SQLSMALLINT i = 1;; ++i) {
        SQLWCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLWCHAR message[2048] = {};
        SQLSMALLINT length = 0;
        SQLRETURN rc = SQLGetDiagRecW(handleType, handle, i, state, &native, message,
                                      SQLSMALLINT(std::size(message)), &length);
        if (!SQL_SUCCEEDED(rc)) break;
        length = std::min<SQLSMALLINT>(length, SQLSMALLINT(std::size(message) - 1));
        records.push_back(
            {code, source, fromWide(message, length), fromWide(state, SQL_NTS), long(native)});
    }
    if (records.empty())
        records.push_back({code, source, oleaut::systemMessage(code), QString(), 0});
    return records;
}

SQLHSTMT allocateStatement(ConnectionImpl& connection) {
    SQLHSTMT handle = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection.dbc, &handle)))
        connection.raise(
            diagnostics(SQL_HANDLE_DBC, connection.dbc, kErrorProvider, kSourceProvider));
    return handle;
}

bool isLongSqlType(SQLSMALLINT sqlType) {
    return sqlType == SQL_LONGVARCHAR || sqlType == SQL_WLONGVARCHAR ||
           sqlType == SQL_LONGVARBINARY;
}

DataTypeEnum typeForSqlType(SQLSMALLINT sqlType, SQLSMALLINT decimals) {
    switch (sqlType) {
        case SQL_BIT:
            return adBoolean;
        case SQL_TINYINT:
            return adUnsignedTinyInt;
        case SQL_SMALLINT:
            return adSmallInt;
        case SQL_INTEGER:
            return adInteger;
        case SQL_BIGINT:
            return adBigInt;
        case SQL_REAL:
            return adSingle;
        case SQL_FLOAT:
        case SQL_DOUBLE:
            return adDouble;
        case SQL_NUMERIC:
        case SQL_DECIMAL:
            return decimals == 0 ? adNumeric : adDecimal;
        case SQL_TYPE_DATE:
        case SQL_DATE:
            return adDBDate;
        case SQL_TYPE_TIME:
        case SQL_TIME:
            return adDBTime;
        case SQL_TYPE_TIMESTAMP:
        case SQL_TIMESTAMP:
            return adDBTimeStamp;
        case SQL_BINARY:
            return adBinary;
        case SQL_VARBINARY:
            return adVarBinary;
        case SQL_LONGVARBINARY:
            return adLongVarBinary;
        case SQL_CHAR:
            return adChar;
        case SQL_WCHAR:
            return adWChar;
        case SQL_VARCHAR:
            return adVarChar;
        case SQL_LONGVARCHAR:
            return adLongVarChar;
        case SQL_WLONGVARCHAR:
            return adLongVarWChar;
        default:
            return adVarWChar;
    }
}

Statement::Statement(std::shared_ptr<ConnectionImpl> connection)
    : m_connection(std::move(connection)) {
    m_connection->requireOpen(QStringLiteral("ADODB.Command"));
    m_handle = allocateStatement(*m_connection);
    m_connection->statements.push_back(this);
}

Statement::~Statement() {
    release();
}

void Statement::release() {
    if (m_handle == SQL_NULL_HSTMT) return;
    SQLFreeHandle(SQL_HANDLE_STMT, m_handle);
    m_handle = SQL_NULL_HSTMT;
    std::erase(m_connection->statements, this);
}

void Statement::fail(HRESULT code) {
    m_connection->raise(diagnostics(SQL_HANDLE_STMT, m_handle, code, kSourceProvider));
}

void Statement::bind(int position, const BoundValue& bound) {
    Buffer& buffer = m_buffers.emplace_back();
    const oleaut::Variant& v = bound.value;
    SQLSMALLINT cType = SQL_C_WCHAR;
    SQLSMALLINT sqlType = SQL_WVARCHAR;
    SQLULEN size = 0;
    SQLPOINTER data = nullptr;
    SQLLEN capacity = 0;
    switch (bound.type) {
        case adBoolean:
        case adTinyInt:
        case adUnsignedTinyInt:
        case adSmallInt:
        case adInteger:
            cType = SQL_C_SLONG;
            sqlType = bound.type == adInteger ? SQL_INTEGER : SQL_SMALLINT;
            if (!v.isNull())
                buffer.integer =
                    bound.type == adBoolean ? (oleaut::toBool(v) ? 1 : 0) : oleaut::toI4(v);
            data = &buffer.integer;
            break;
        case adSingle:
        case adDouble:
        case adNumeric:
        case adDecimal:
        case adCurrency:
        case adBigInt:
            cType = SQL_C_DOUBLE;
            sqlType = SQL_DOUBLE;
            if (!v.isNull()) buffer.real = oleaut::toR8(v);
            data = &buffer.real;
            break;
        case adDate:
        case adDBDate:
        case adDBTime:
        case adDBTimeStamp: {
            cType = SQL_C_TYPE_TIMESTAMP;
            sqlType = SQL_TYPE_TIMESTAMP;
            size = 19;
            if (!v.isNull()) {
                const QDateTime dt =
                    oleaut::QDateTimeFromDate(oleaut::VariantChangeType(v, oleaut::VT_DATE).date());
                buffer.timestamp = {SQLSMALLINT(dt.date().year()),
                                    SQLUSMALLINT(dt.date().month()),
                                    SQLUSMALLINT(dt.date().day()),
                                    SQLUSMALLINT(dt.time().hour()),
                                    SQLUSMALLINT(dt.time().minute()),
                                    SQLUSMALLINT(dt.time().second()),
                                    0};
            }
            data = &buffer.timestamp;
            break;
        }
        default: {
            const QString text = v.isNull() ? QString() : oleaut::toBstr(v);
            buffer.text = toWide(text);
            const bool isLong =
                bound.type == adLongVarChar || bound.type == adLongVarWChar || text.size() > 4000;
            sqlType = isLong ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
            size = std::max<SQLULEN>(1, text.size());
            data = buffer.text.data();
            capacity = SQLLEN(buffer.text.size() * sizeof(SQLWCHAR));
            buffer.indicator = SQLLEN(text.size() * sizeof(SQLWCHAR));
            break;
        }
    }
    if (v.isNull() || (v.isEmpty() && cType != SQL_C_WCHAR)) buffer.indicator = SQL_NULL_DATA;
    SQLRETURN rc = SQLBindParameter(m_handle, SQLUSMALLINT(position), SQL_PARAM_INPUT, cType,
                                    sqlType, size, 0, data, capacity, &buffer.indicator);
    if (!SQL_SUCCEEDED(rc)) fail(kErrorInCommand);
}

void Statement::execute(const QString& sql, const std::vector<BoundValue>& values) {
    m_connection->errors.clear();
    SQLFreeStmt(m_handle, SQL_CLOSE);
    SQLFreeStmt(m_handle, SQL_RESET_PARAMS);
    m_buffers.clear();
    std::vector<SQLWCHAR> text = toWide(sql);
    SQLRETURN rc;
    if (values.empty()) {
        rc = SQLExecDirectW(m_handle, text.data(), SQL_NTS);
    } else {
        rc = SQLPrepareW(m_handle, text.data(), SQL_NTS);
        if (!SQL_SUCCEEDED(rc)) fail(kErrorInCommand);
        for (std::size_t i = 0; i < values.size(); ++i) bind(int(i) + 1, values[i]);
        rc = SQLExecute(m_handle);
    }
    // A change that finds no rows is no failure of the statement.
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) fail(kErrorInCommand);
}

long Statement::rowCount() {
    SQLLEN count = -1;
    if (!SQL_SUCCEEDED(SQLRowCount(m_handle, &count))) return -1;
    return long(count);
}

std::vector<ColumnInfo> Statement::describe() {
    SQLSMALLINT count = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(m_handle, &count))) fail(kErrorInCommand);
    std::vector<ColumnInfo> columns;
    for (SQLSMALLINT i = 1; i <= count; ++i) {
        SQLWCHAR name[256] = {};
        SQLSMALLINT nameLength = 0, sqlType = 0, decimals = 0, nullable = 0;
        SQLULEN size = 0;
        if (!SQL_SUCCEEDED(SQLDescribeColW(m_handle, i, name, SQLSMALLINT(std::size(name)),
                                           &nameLength, &sqlType, &size, &decimals, &nullable)))
            fail(kErrorInCommand);
        ColumnInfo c;
        c.name = fromWide(name, std::min<SQLSMALLINT>(nameLength, 255));
        c.sqlType = sqlType;
        c.decimals = decimals;
        c.type = typeForSqlType(sqlType, decimals);
        c.definedSize = long(std::min<SQLULEN>(size, std::numeric_limits<std::int32_t>::max()));
        c.attributes = adFldUpdatable |
                       (nullable != SQL_NO_NULLS ? adFldIsNullable | adFldMayBeNull : 0) |
                       (isLongSqlType(sqlType) ? adFldLong : 0);
        columns.push_back(c);
    }
    return columns;
}

bool Statement::fetch() {
    if (m_handle == SQL_NULL_HSTMT)
        m_connection->raise(kErrorObjectClosed, QStringLiteral("ADODB.Recordset"),
                            QStringLiteral("No se permite realizar la operación si el objeto está "
                                           "cerrado."));
    SQLRETURN rc = SQLFetch(m_handle);
    if (rc == SQL_NO_DATA) return false;
    if (!SQL_SUCCEEDED(rc)) fail(kErrorInCommand);
    return true;
}

QString Statement::readText(int column) {
    QString text;
    std::vector<SQLWCHAR> piece(kPiece + 1);
    for (;;) {
        SQLLEN indicator = 0;
        SQLRETURN rc = SQLGetData(m_handle, SQLUSMALLINT(column + 1), SQL_C_WCHAR, piece.data(),
                                  SQLLEN(piece.size() * sizeof(SQLWCHAR)), &indicator);
        if (rc == SQL_NO_DATA) break;
        if (!SQL_SUCCEEDED(rc)) fail(kErrorInCommand);
        if (indicator == SQL_NULL_DATA) return QString();  // a null QString marks Null
        SQLLEN chars = indicator == SQL_NO_TOTAL || indicator / SQLLEN(sizeof(SQLWCHAR)) > kPiece
                           ? kPiece
                           : indicator / SQLLEN(sizeof(SQLWCHAR));
        text += fromWide(piece.data(), chars);
        if (rc == SQL_SUCCESS) break;  // SQL_SUCCESS_WITH_INFO: more to come
    }
    if (text.isNull()) text = QStringLiteral("");
    return text;
}

oleaut::Variant Statement::readBinary(int column) {
    QByteArray bytes;
    char piece[kPiece];
    bool isNull = false;
    for (;;) {
        SQLLEN indicator = 0;
        SQLRETURN rc = SQLGetData(m_handle, SQLUSMALLINT(column + 1), SQL_C_BINARY, piece,
                                  sizeof(piece), &indicator);
        if (rc == SQL_NO_DATA) break;
        if (!SQL_SUCCEEDED(rc)) fail(kErrorInCommand);
        if (indicator == SQL_NULL_DATA) {
            isNull = true;
            break;
        }
        SQLLEN n = indicator == SQL_NO_TOTAL || indicator > SQLLEN(sizeof(piece))
                       ? SQLLEN(sizeof(piece))
                       : indicator;
        bytes.append(piece, n);
        if (rc == SQL_SUCCESS) break;
    }
    if (isNull) return oleaut::Variant::null();
    std::vector<oleaut::Variant> elements;
    for (char b : bytes) elements.emplace_back(std::uint8_t(b));
    return oleaut::Variant(oleaut::SafeArray::vector(std::move(elements)));
}

oleaut::Variant Statement::get(int column, const ColumnInfo& info) {
    const auto col = SQLUSMALLINT(column + 1);
    SQLLEN indicator = 0;
    auto check = [&](SQLRETURN rc) {
        if (!SQL_SUCCEEDED(rc)) fail(kErrorInCommand);
        return indicator != SQL_NULL_DATA;
    };
    switch (info.type) {
        case adBoolean: {
            unsigned char b = 0;
            if (!check(SQLGetData(m_handle, col, SQL_C_BIT, &b, 0, &indicator))) break;
            return oleaut::Variant::fromBool(b != 0);
        }
        case adUnsignedTinyInt:
        case adSmallInt: {
            SQLSMALLINT v = 0;
            if (!check(SQLGetData(m_handle, col, SQL_C_SSHORT, &v, 0, &indicator))) break;
            return oleaut::Variant(std::int16_t(v));
        }
        case adInteger: {
            SQLINTEGER v = 0;
            if (!check(SQLGetData(m_handle, col, SQL_C_SLONG, &v, 0, &indicator))) break;
            return oleaut::Variant(std::int32_t(v));
        }
        case adSingle:
        case adDouble:
        case adBigInt:
        case adNumeric:
        case adDecimal: {
            // Without a 64-bit or decimal kind in the automation values, whole numbers that fit
            // come as 32-bit integers and the others as doubles.
            double v = 0;
            if (!check(SQLGetData(m_handle, col, SQL_C_DOUBLE, &v, 0, &indicator))) break;
            if (info.type == adSingle) return oleaut::Variant(float(v));
            if ((info.type == adBigInt || info.type == adNumeric) && fitsI4(v))
                return oleaut::Variant(std::int32_t(v));
            return oleaut::Variant(v);
        }
        case adDBDate:
        case adDBTime:
        case adDBTimeStamp: {
            SQL_TIMESTAMP_STRUCT ts{};
            if (!check(
                    SQLGetData(m_handle, col, SQL_C_TYPE_TIMESTAMP, &ts, sizeof(ts), &indicator)))
                break;
            QDateTime dt(QDate(ts.year, ts.month, ts.day), QTime(ts.hour, ts.minute, ts.second));
            if (info.type == adDBTime) dt.setDate(QDate(1899, 12, 30));
            return oleaut::Variant(oleaut::DateFromQDateTime(dt));
        }
        case adBinary:
        case adVarBinary:
        case adLongVarBinary:
            return readBinary(column);
        default: {
            QString text = readText(column);
            if (text.isNull()) break;
            return oleaut::Variant(text);
        }
    }
    return oleaut::Variant::null();
}

}  // namespace ado::detail
