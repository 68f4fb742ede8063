// Adding, changing and deleting rows of a table record set. Each change goes to the table as
// one statement with the values as parameters; the row is found again by its key columns, or
// by all its columns when the table declares no key.

#include "recordset_impl.h"

#include <QStringList>

namespace ado {

namespace {

const QString kReadOnly = QStringLiteral(
    "El conjunto de registros no admite actualizaciones. Puede deberse a una limitación del "
    "proveedor o del tipo de bloqueo seleccionado.");
const QString kRowGone = QStringLiteral(
    "No se encontró la fila para actualizarla. Algunos valores pueden haber cambiado desde su "
    "última lectura.");

std::pair<QString, QString> splitTable(const QString& table) {
    const qsizetype dot = table.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return {QString(), table};
    return {table.left(dot), table.mid(dot + 1)};
}

}  // namespace

void RecordsetImpl::findKeyColumns() {
    keyColumns.clear();
    const auto [schema, name] = splitTable(table);
    // Catalogue names are stored folded to one case by some servers.
    for (const QString& candidate : {name, name.toLower(), name.toUpper()}) {
        SQLHSTMT h = detail::allocateStatement(*connection);
        std::vector<SQLWCHAR> wideSchema = detail::toWide(schema);
        std::vector<SQLWCHAR> wideName = detail::toWide(candidate);
        if (SQL_SUCCEEDED(
                SQLPrimaryKeysW(h, nullptr, 0, schema.isEmpty() ? nullptr : wideSchema.data(),
                                schema.isEmpty() ? 0 : SQL_NTS, wideName.data(), SQL_NTS))) {
            SQLWCHAR column[256];
            SQLLEN length = 0;
            SQLBindCol(h, 4, SQL_C_WCHAR, column, sizeof(column), &length);
            while (SQL_SUCCEEDED(SQLFetch(h))) {
                const int index =
                    columnIndex(detail::fromWide(column, std::min<SQLLEN>(length / 2, 255)));
                if (index >= 0) keyColumns.push_back(index);
            }
        }
        SQLFreeHandle(SQL_HANDLE_STMT, h);
        if (!keyColumns.empty()) return;
    }
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (!(columns[i].attributes & adFldLong)) keyColumns.push_back(int(i));
}

void RecordsetImpl::requireUpdatable() {
    requireOpen();
    if (table.isEmpty() || lockType == adLockReadOnly) raise(kErrorFeatureNotAvailable, kReadOnly);
    connection->requireOpen(QStringLiteral("ADODB.Recordset"));
}

void RecordsetImpl::beginEdit() {
    if (editMode != adEditNone) return;
    buffer = current();
    changed.assign(columns.size(), false);
    editMode = adEditInProgress;
}

void RecordsetImpl::setValue(int column, const oleaut::Variant& v) {
    requireUpdatable();
    beginEdit();
    buffer.values[std::size_t(column)] = v;
    changed[std::size_t(column)] = true;
}

void RecordsetImpl::addNew() {
    requireUpdatable();
    if (editMode != adEditNone) update();
    fetchAll();
    buffer =
        Row{std::vector<oleaut::Variant>(columns.size(), oleaut::Variant::null()), nullptr, false};
    changed.assign(columns.size(), false);
    editMode = adEditAdd;
}

void RecordsetImpl::cancelUpdate() {
    editMode = adEditNone;
    buffer = Row{};
}

namespace {

// "a = ? AND b IS NULL" for the key columns of `row`, appending the values it binds.
QString whereClause(const RecordsetImpl& rs, const Row& row,
                    std::vector<detail::BoundValue>& values) {
    QStringList parts;
    for (int k : rs.keyColumns) {
        const auto i = std::size_t(k);
        const QString name = rs.connection->quoteIdentifier(rs.columns[i].name);
        if (row.values[i].isNull()) {
            parts << name + QStringLiteral(" IS NULL");
        } else {
            parts << name + QStringLiteral(" = ?");
            values.push_back({row.values[i], rs.columns[i].type});
        }
    }
    return parts.join(QStringLiteral(" AND "));
}

}  // namespace

void RecordsetImpl::update() {
    if (editMode == adEditNone) return;
    requireUpdatable();
    std::vector<detail::BoundValue> values;
    QStringList names;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (changed[i]) {
            names << connection->quoteIdentifier(columns[i].name);
            values.push_back({buffer.values[i], columns[i].type});
        }
    detail::Statement statement(connection);
    if (editMode == adEditAdd) {
        QString sql = QStringLiteral("INSERT INTO ") + table;
        if (names.isEmpty())
            sql += QStringLiteral(" DEFAULT VALUES");
        else
            sql += QStringLiteral(" (") + names.join(QStringLiteral(", ")) +
                   QStringLiteral(") VALUES (") +
                   QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                   QLatin1Char(')');
        statement.execute(sql, values);
        rows.push_back(std::move(buffer));
        if (view) view->push_back(rows.size() - 1);
        position = long(view ? view->size() : rows.size()) - 1;
    } else if (!names.isEmpty()) {
        Row& row = current();
        QStringList sets;
        for (const QString& n : names) sets << n + QStringLiteral(" = ?");
        const QString sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") +
                            sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") +
                            whereClause(*this, row, values);
        statement.execute(sql, values);
        if (statement.rowCount() == 0) raise(kErrorRowNotFound, kRowGone);
        row.values = std::move(buffer.values);
    }
    cancelUpdate();
}

void RecordsetImpl::deleteCurrent() {
    requireUpdatable();
    cancelUpdate();
    Row& row = current();
    std::vector<detail::BoundValue> values;
    const QString sql = QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") +
                        whereClause(*this, row, values);
    detail::Statement statement(connection);
    statement.execute(sql, values);
    if (statement.rowCount() == 0) raise(kErrorRowNotFound, kRowGone);
    row.deleted = true;
}

}  // namespace ado
