#pragma once
// What a record set holds: the column descriptions, the rows read so far, the order and filter
// in force, the cursor position and the row being edited.

#include "ado/enums.h"
#include "connection_impl.h"
#include "odbc.h"
#include "oleaut/variant.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace ado {

struct RecordsetImpl;

struct Row {
    std::vector<oleaut::Variant> values;
    std::shared_ptr<RecordsetImpl> chapter;  // the child rows of a shaped parent row
    bool deleted = false;
};

struct RecordsetImpl {
    std::shared_ptr<ConnectionImpl> connection;
    std::unique_ptr<detail::Statement> reader;  // while rows remain unread
    std::vector<detail::ColumnInfo> columns;
    std::vector<Row> rows;
    std::optional<std::vector<std::size_t>> view;  // row indexes under a filter or sort
    long position = 0;                             // -1 before the first row
    bool open = false;
    CursorTypeEnum cursorType = adOpenForwardOnly;
    LockTypeEnum lockType = adLockReadOnly;
    QString filter;
    QString sort;

    QString table;  // the table that changes go to; empty for a statement's rows
    std::vector<int> keyColumns;
    EditModeEnum editMode = adEditNone;
    Row buffer;
    std::vector<bool> changed;
    mutable std::vector<long> chunkOffsets;

    // Opening.
    void start(const std::shared_ptr<ConnectionImpl>& c, CursorTypeEnum cursor, LockTypeEnum lock);
    void openStatement(const QString& sql, const std::vector<detail::BoundValue>& values,
                       const QString& tableName);
    void openRows(std::vector<detail::ColumnInfo> columnInfo, std::vector<Row> allRows);
    void close();

    // Reading and moving.
    bool fetchOne();
    void fetchAll();
    std::size_t rowAt(long pos) const {
        return view ? (*view)[std::size_t(pos)] : std::size_t(pos);
    }
    bool hasRow(long pos);
    long visibleCount();
    void skipDeleted(int step);
    Row& current();
    const oleaut::Variant& value(int column);
    int columnIndex(const QString& name) const;  // -1 when absent
    void rebuildView();
    void moveTo(long pos, int step);

    // Changing (recordset_edit.cpp).
    void requireUpdatable();
    void beginEdit();
    void setValue(int column, const oleaut::Variant& v);
    void addNew();
    void update();
    void cancelUpdate();
    void deleteCurrent();
    void findKeyColumns();

    void requireOpen() const;
    // Open, with a column of that index: a field kept across a new Open may point past the end.
    void requireColumn(long index) const;
    [[noreturn]] void raiseItemNotFound() const;
    [[noreturn]] void raise(HRESULT code, const QString& description) const;
};

}  // namespace ado
