#include "ado/connection.h"

#include "ado/recordset.h"
#include "connection_impl.h"
#include "connection_string.h"
#include "odbc.h"
#include "recordset_impl.h"

namespace ado {

namespace {

const QString kSourceConnection = QStringLiteral("ADODB.Connection");
const QString kSourceProvider = QStringLiteral("Proveedor ODBC");

QString infoText(SQLHDBC dbc, SQLUSMALLINT item) {
    SQLWCHAR text[256] = {};
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetInfoW(dbc, item, text, sizeof(text), &length))) return {};
    return detail::fromWide(text,
                            std::min<SQLSMALLINT>(length / SQLSMALLINT(sizeof(SQLWCHAR)), 255));
}

// The environment and connection handles of `c`; a failure leaves neither and raises.
void allocateHandles(ConnectionImpl& c) {
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &c.env))) {
        c.env = SQL_NULL_HENV;
        c.raise(
            detail::diagnostics(SQL_HANDLE_ENV, SQL_NULL_HANDLE, kErrorProvider, kSourceProvider));
    }
    SQLRETURN rc =
        SQLSetEnvAttr(c.env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    if (SQL_SUCCEEDED(rc)) rc = SQLAllocHandle(SQL_HANDLE_DBC, c.env, &c.dbc);
    if (!SQL_SUCCEEDED(rc)) {
        c.dbc = SQL_NULL_HDBC;
        std::vector<ErrorInfo> records =
            detail::diagnostics(SQL_HANDLE_ENV, c.env, kErrorProvider, kSourceProvider);
        c.close();
        c.raise(std::move(records));
    }
}

}  // namespace

ConnectionImpl::~ConnectionImpl() {
    close();
}

void ConnectionImpl::close() {
    for (detail::Statement* s : std::vector(statements)) s->release();
    statements.clear();
    if (dbc != SQL_NULL_HDBC) {
        if (open) SQLDisconnect(dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        dbc = SQL_NULL_HDBC;
    }
    if (env != SQL_NULL_HENV) {
        SQLFreeHandle(SQL_HANDLE_ENV, env);
        env = SQL_NULL_HENV;
    }
    open = false;
}

void ConnectionImpl::requireOpen(const QString& source) {
    if (!open)
        raise(kErrorObjectClosed, source,
              QStringLiteral("No se permite realizar la operación si el objeto está cerrado."));
}

void ConnectionImpl::raise(std::vector<ErrorInfo> records) {
    errors = std::move(records);
    const ErrorInfo& e = errors.front();
    throw DatabaseError(HRESULT(e.Number), e.Source, e.Description, e.SQLState, e.NativeError);
}

void ConnectionImpl::raise(HRESULT code, const QString& source, const QString& description) {
    raise(std::vector<ErrorInfo>{{code, source, description, QString(), 0}});
}

QString ConnectionImpl::quoteIdentifier(const QString& name) const {
    if (identifierQuote.isEmpty() || identifierQuote == QLatin1String(" ")) return name;
    QString doubled = name;
    doubled.replace(identifierQuote, identifierQuote + identifierQuote);
    return identifierQuote + doubled + identifierQuote;
}

Connection::Connection() : m_impl(std::make_shared<ConnectionImpl>()) {}

const QString& Connection::ConnectionString() const {
    return m_impl->connectionString;
}

void Connection::SetConnectionString(const QString& text) {
    if (m_impl->open)
        m_impl->raise(
            kErrorObjectOpen, kSourceConnection,
            QStringLiteral("No se permite realizar la operación si el objeto está abierto."));
    m_impl->connectionString = text;
}

void Connection::Open(const QString& connectionString, const QString& userId,
                      const QString& password, long /*options*/) {
    ConnectionImpl& c = *m_impl;
    if (c.open)
        c.raise(kErrorObjectOpen, kSourceConnection,
                QStringLiteral("No se permite realizar la operación si el objeto está abierto."));
    if (!connectionString.isEmpty()) c.connectionString = connectionString;
    const detail::DriverConnection target =
        detail::driverConnection(c.connectionString, userId, password);
    if (!target.knownProvider)
        c.raise(kErrorProviderNotFound, kSourceConnection,
                QStringLiteral(
                    "No se encuentra el proveedor. Puede que no esté instalado correctamente."));
    c.errors.clear();
    allocateHandles(c);
    std::vector<SQLWCHAR> text = detail::toWide(target.odbcString);
    SQLWCHAR out[1024];
    SQLSMALLINT outLength = 0;
    SQLRETURN rc = SQLDriverConnectW(c.dbc, nullptr, text.data(), SQL_NTS, out,
                                     SQLSMALLINT(std::size(out)), &outLength, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc)) {
        std::vector<ErrorInfo> records =
            detail::diagnostics(SQL_HANDLE_DBC, c.dbc, kErrorProvider, kSourceProvider);
        c.close();
        c.raise(std::move(records));
    }
    c.open = true;
    c.shaping = target.shaping;
    c.identifierQuote = infoText(c.dbc, SQL_IDENTIFIER_QUOTE_CHAR);
}

void Connection::Close() {
    if (!m_impl->open)
        m_impl->raise(
            kErrorObjectClosed, kSourceConnection,
            QStringLiteral("No se permite realizar la operación si el objeto está cerrado."));
    m_impl->close();
}

ObjectStateEnum Connection::State() const {
    return m_impl->open ? adStateOpen : adStateClosed;
}

Recordset Connection::Execute(const QString& commandText, long* recordsAffected, long options) {
    Command command;
    command.SetActiveConnection(*this);
    command.SetCommandText(commandText);
    if (options != adOptionUnspecified && (options & adCmdTable))
        command.SetCommandType(adCmdTable);
    return command.Execute(recordsAffected);
}

const std::vector<ErrorInfo>& Connection::Errors() const {
    return m_impl->errors;
}

oleaut::Variant Connection::Property(const QString& name) const {
    m_impl->requireOpen(kSourceConnection);
    if (name.compare(QLatin1String("DBMS Name"), Qt::CaseInsensitive) == 0)
        return oleaut::Variant(infoText(m_impl->dbc, SQL_DBMS_NAME));
    if (name.compare(QLatin1String("Schema Usage"), Qt::CaseInsensitive) == 0) {
        SQLUINTEGER usage = 0;
        SQLGetInfoW(m_impl->dbc, SQL_SCHEMA_USAGE, &usage, sizeof(usage), nullptr);
        return oleaut::Variant(std::int32_t(usage));
    }
    m_impl->raise(kErrorItemNotFound, kSourceConnection,
                  QStringLiteral("No se encontró el elemento en la colección que corresponde al "
                                 "nombre o al ordinal pedido."));
}

}  // namespace ado
