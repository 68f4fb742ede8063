#pragma once
// A record set: the rows of a table or of a statement, with a current row. Copies share one
// record set.
//
// The rows are read from the driver as the cursor moves forward and kept, so that every cursor
// type can move both ways. A table record set (opened on a table name, or with adCmdTable) that
// is not read-only can add, change and delete rows; each change is stored when Update is called
// (or when the cursor moves off an edited row) and commits by itself, whatever the lock type
// (batch-optimistic record sets included: nothing waits for a batch). Filter and Sort narrow and
// order the rows already read without a new query.

#include "ado/command.h"
#include "ado/connection.h"
#include "ado/enums.h"
#include "ado/field.h"
#include "oleaut/variant.h"

#include <QString>

#include <memory>

namespace ado {

struct RecordsetImpl;

class Recordset {
public:
    Recordset();

    void Open(const QString& source, const Connection& activeConnection,
              CursorTypeEnum cursorType = adOpenForwardOnly, LockTypeEnum lockType = adLockReadOnly,
              long options = adOptionUnspecified);
    // Opens on a command: its text, type, parameters and connection.
    void Open(const Command& command, CursorTypeEnum cursorType = adOpenForwardOnly,
              LockTypeEnum lockType = adLockReadOnly);
    void Close();  // discards a pending new or changed row
    ObjectStateEnum State() const;

    bool BOF() const;
    bool adoEOF() const;
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    long RecordCount() const;

    long FieldCount() const;
    Field Fields(long index) const;           // from 0; kErrorItemNotFound outside
    Field Fields(const QString& name) const;  // without regard to case
    bool HasField(const QString& name) const;

    void AddNew();
    void Update();
    void CancelUpdate();
    void Delete();  // the current row, at once
    EditModeEnum EditMode() const;

    // "" clears. Comparisons joined with AND and OR, in parentheses where needed:
    // column = 5, column<>'text', column LIKE 'a*'.
    void SetFilter(const QString& expression);
    const QString& Filter() const;
    // Column names with ASC or DESC, separated by commas; "" restores the order read.
    void SetSort(const QString& columns);
    const QString& Sort() const;

    const std::shared_ptr<RecordsetImpl>& impl() const { return m_impl; }
    explicit Recordset(std::shared_ptr<RecordsetImpl> impl) : m_impl(std::move(impl)) {}

private:
    std::shared_ptr<RecordsetImpl> m_impl;
};

}  // namespace ado
