#include "ado/recordset.h"

#include "filter.h"
#include "recordset_impl.h"
#include "shape.h"

#include <QRegularExpression>

#include <algorithm>

namespace ado {

namespace {

const QString kSource = QStringLiteral("ADODB.Recordset");
const QString kNoCurrent = QStringLiteral(
    "BOF o EOF es True, o el registro actual se eliminó. La operación solicitada requiere un "
    "registro actual.");

bool isTableName(const QString& text) {
    static const QRegularExpression name(QStringLiteral(R"(^[A-Za-z_][\w.]*$)"));
    return name.match(text).hasMatch();
}

}  // namespace

void RecordsetImpl::start(const std::shared_ptr<ConnectionImpl>& c, CursorTypeEnum cursor,
                          LockTypeEnum lock) {
    if (open)
        raise(kErrorObjectOpen,
              QStringLiteral("No se permite realizar la operación si el objeto está abierto."));
    connection = c;
    connection->requireOpen(kSource);
    cursorType = cursor == adOpenUnspecified ? adOpenForwardOnly : cursor;
    lockType = lock == adLockUnspecified ? adLockReadOnly : lock;
}

void RecordsetImpl::openStatement(const QString& sql, const std::vector<detail::BoundValue>& values,
                                  const QString& tableName) {
    auto statement = std::make_unique<detail::Statement>(connection);
    statement->execute(sql, values);
    columns = statement->describe();
    reader = std::move(statement);
    rows.clear();
    view.reset();
    position = 0;
    filter.clear();
    sort.clear();
    table = tableName;
    open = true;
    chunkOffsets.assign(columns.size(), 0);
    if (!table.isEmpty()) findKeyColumns();
}

void RecordsetImpl::openRows(std::vector<detail::ColumnInfo> columnInfo, std::vector<Row> allRows) {
    columns = std::move(columnInfo);
    rows = std::move(allRows);
    reader.reset();
    view.reset();
    position = 0;
    open = true;
    chunkOffsets.assign(columns.size(), 0);
}

void RecordsetImpl::close() {
    reader.reset();
    rows.clear();
    view.reset();
    columns.clear();
    editMode = adEditNone;
    open = false;
}

bool RecordsetImpl::fetchOne() {
    if (!reader) return false;
    if (!reader->fetch()) {
        reader.reset();
        return false;
    }
    Row row;
    row.values.reserve(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i)
        row.values.push_back(reader->get(int(i), columns[i]));
    rows.push_back(std::move(row));
    return true;
}

void RecordsetImpl::fetchAll() {
    while (fetchOne()) {
    }
}

bool RecordsetImpl::hasRow(long pos) {
    if (pos < 0) return false;
    if (view) return std::size_t(pos) < view->size();
    while (std::size_t(pos) >= rows.size())
        if (!fetchOne()) return false;
    return true;
}

long RecordsetImpl::visibleCount() {
    fetchAll();
    const std::size_t n = view ? view->size() : rows.size();
    long count = 0;
    for (std::size_t i = 0; i < n; ++i) count += rows[view ? (*view)[i] : i].deleted ? 0 : 1;
    return count;
}

void RecordsetImpl::skipDeleted(int step) {
    while (hasRow(position) && rows[rowAt(position)].deleted) position += step;
}

void RecordsetImpl::moveTo(long pos, int step) {
    if (editMode != adEditNone) update();
    position = pos;
    skipDeleted(step);
    chunkOffsets.assign(columns.size(), 0);
}

Row& RecordsetImpl::current() {
    requireOpen();
    if (!hasRow(position) || rows[rowAt(position)].deleted)
        raise(kErrorNoCurrentRecord, kNoCurrent);
    return rows[rowAt(position)];
}

const oleaut::Variant& RecordsetImpl::value(int column) {
    if (editMode != adEditNone) return buffer.values[std::size_t(column)];
    return current().values[std::size_t(column)];
}

int RecordsetImpl::columnIndex(const QString& name) const {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

void RecordsetImpl::rebuildView() {
    fetchAll();
    if (filter.isEmpty() && sort.isEmpty()) {
        view.reset();
    } else {
        std::vector<std::size_t> indexes;
        std::optional<detail::RowFilter> rowFilter;
        if (!filter.isEmpty()) rowFilter = detail::RowFilter::parse(filter, columns);
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (!rows[i].deleted && (!rowFilter || rowFilter->matches(rows[i].values)))
                indexes.push_back(i);
        const std::vector<detail::SortKey> keys = detail::parseSort(sort, columns);
        std::stable_sort(indexes.begin(), indexes.end(), [&](std::size_t a, std::size_t b) {
            for (const detail::SortKey& k : keys) {
                int c = detail::compareValues(rows[a].values[std::size_t(k.column)],
                                              rows[b].values[std::size_t(k.column)]);
                if (c != 0) return k.descending ? c > 0 : c < 0;
            }
            return false;
        });
        view = std::move(indexes);
    }
    moveTo(0, 1);
}

void RecordsetImpl::requireOpen() const {
    if (!open)
        raise(kErrorObjectClosed,
              QStringLiteral("No se permite realizar la operación si el objeto está cerrado."));
}

void RecordsetImpl::requireColumn(long index) const {
    requireOpen();
    if (index < 0 || index >= long(columns.size())) raiseItemNotFound();
}

void RecordsetImpl::raiseItemNotFound() const {
    raise(kErrorItemNotFound, QStringLiteral("No se encontró el elemento en la colección "
                                             "que corresponde al nombre o al ordinal pedido."));
}

void RecordsetImpl::raise(HRESULT code, const QString& description) const {
    if (connection) connection->raise(code, kSource, description);
    throw DatabaseError(code, kSource, description);
}

Recordset::Recordset() : m_impl(std::make_shared<RecordsetImpl>()) {}

void Recordset::Open(const QString& source, const Connection& activeConnection,
                     CursorTypeEnum cursorType, LockTypeEnum lockType, long options) {
    m_impl->start(activeConnection.impl(), cursorType, lockType);
    const QString text = source.trimmed();
    if (m_impl->connection->shaping && detail::isShapeCommand(text)) {
        detail::openShaped(*m_impl, text, {});
        return;
    }
    const bool table =
        options == adCmdTable ||
        ((options == adOptionUnspecified || options == adCmdUnknown) && isTableName(text));
    if (table)
        m_impl->openStatement(QStringLiteral("SELECT * FROM ") + text, {}, text);
    else
        m_impl->openStatement(text, {}, QString());
}

void Recordset::Open(const Command& command, CursorTypeEnum cursorType, LockTypeEnum lockType) {
    m_impl->start(command.ActiveConnection().impl(), cursorType, lockType);
    std::vector<detail::BoundValue> values;
    for (const Parameter& p : command.GetParameters().items()) values.push_back({p.Value, p.Type});
    const QString text = command.CommandText().trimmed();
    if (m_impl->connection->shaping && detail::isShapeCommand(text)) {
        detail::openShaped(*m_impl, text, values);
    } else if (command.CommandType() == adCmdTable) {
        m_impl->openStatement(QStringLiteral("SELECT * FROM ") + text, values, text);
    } else {
        m_impl->openStatement(text, values, QString());
    }
}

void Recordset::Close() {
    m_impl->requireOpen();
    m_impl->close();
}

ObjectStateEnum Recordset::State() const {
    return m_impl->open ? adStateOpen : adStateClosed;
}

bool Recordset::BOF() const {
    m_impl->requireOpen();
    return m_impl->position < 0 || (m_impl->position == 0 && !m_impl->hasRow(0));
}

bool Recordset::adoEOF() const {
    m_impl->requireOpen();
    return m_impl->position >= 0 && !m_impl->hasRow(m_impl->position);
}

void Recordset::MoveFirst() {
    m_impl->requireOpen();
    m_impl->moveTo(0, 1);
}

void Recordset::MoveNext() {
    if (adoEOF()) m_impl->raise(kErrorNoCurrentRecord, kNoCurrent);
    m_impl->moveTo(m_impl->position + 1, 1);
}

void Recordset::MovePrevious() {
    if (BOF()) m_impl->raise(kErrorNoCurrentRecord, kNoCurrent);
    m_impl->moveTo(m_impl->position - 1, -1);
}

void Recordset::MoveLast() {
    m_impl->requireOpen();
    m_impl->fetchAll();
    const long n = long(m_impl->view ? m_impl->view->size() : m_impl->rows.size());
    m_impl->moveTo(n - 1, -1);
    if (m_impl->position < 0) m_impl->position = 0;  // no rows: both ends at once
}

long Recordset::RecordCount() const {
    m_impl->requireOpen();
    return m_impl->visibleCount();
}

long Recordset::FieldCount() const {
    m_impl->requireOpen();
    return long(m_impl->columns.size());
}

Field Recordset::Fields(long index) const {
    m_impl->requireColumn(index);
    return Field(m_impl, int(index));
}

Field Recordset::Fields(const QString& name) const {
    m_impl->requireOpen();
    const int index = m_impl->columnIndex(name);
    if (index < 0) m_impl->raiseItemNotFound();
    return Field(m_impl, index);
}

bool Recordset::HasField(const QString& name) const {
    return m_impl->open && m_impl->columnIndex(name) >= 0;
}

void Recordset::AddNew() {
    m_impl->addNew();
}

void Recordset::Update() {
    m_impl->requireOpen();
    m_impl->update();
}

void Recordset::CancelUpdate() {
    m_impl->requireOpen();
    m_impl->cancelUpdate();
}

void Recordset::Delete() {
    m_impl->deleteCurrent();
}

EditModeEnum Recordset::EditMode() const {
    return m_impl->editMode;
}

void Recordset::SetFilter(const QString& expression) {
    m_impl->requireOpen();
    const QString previous = m_impl->filter;
    m_impl->filter = expression.trimmed();
    try {
        m_impl->rebuildView();
    } catch (...) {
        m_impl->filter = previous;
        throw;
    }
}

const QString& Recordset::Filter() const {
    return m_impl->filter;
}

void Recordset::SetSort(const QString& columns) {
    m_impl->requireOpen();
    const QString previous = m_impl->sort;
    m_impl->sort = columns.trimmed();
    try {
        m_impl->rebuildView();
    } catch (...) {
        m_impl->sort = previous;
        throw;
    }
}

const QString& Recordset::Sort() const {
    return m_impl->sort;
}

}  // namespace ado
