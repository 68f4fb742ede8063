#pragma once
// "ADODB.Recordset" for scripts, with its Fields collection and their Field objects.

#include "object.h"
#include "tables.h"

#include "ado/recordset.h"

namespace adodb {

class RecordsetObject : public Object<RecordsetObject> {
public:
    static const com::DispatchTable<RecordsetObject>& dispatchTable();

    DispatchPtr Fields();
    void Open(Variant source, Variant activeConnection, Variant cursorType, Variant lockType,
              Variant options);
    void Close() { m_rs.Close(); }
    std::int32_t State() const { return m_rs.State(); }
    bool adoEOF() const { return m_rs.adoEOF(); }
    bool BOF() const { return m_rs.BOF(); }
    void MoveFirst() { m_rs.MoveFirst(); }
    void MoveNext() { m_rs.MoveNext(); }
    void MovePrevious() { m_rs.MovePrevious(); }
    void MoveLast() { m_rs.MoveLast(); }
    std::int32_t RecordCount() const { return std::int32_t(m_rs.RecordCount()); }
    void AddNew() { m_rs.AddNew(); }
    void Update() { m_rs.Update(); }
    void CancelUpdate() { m_rs.CancelUpdate(); }
    void Delete() { m_rs.Delete(); }
    std::int32_t EditMode() const { return m_rs.EditMode(); }
    Variant Filter() const { return Variant(m_rs.Filter()); }
    void SetFilter(Variant filter);
    QString Sort() const { return m_rs.Sort(); }
    void SetSort(QString columns) { m_rs.SetSort(columns); }
    Variant ActiveConnection() const;
    void SetActiveConnection(Variant connection);
    std::int32_t CursorType() const { return m_cursorType; }
    void SetCursorType(std::int32_t type) { m_cursorType = type; }
    std::int32_t LockType() const { return m_lockType; }
    void SetLockType(std::int32_t type) { m_lockType = type; }
    // Kept for the scripts that set it: every record set keeps the rows it has read, as a
    // client cursor does.
    std::int32_t CursorLocation() const { return m_cursorLocation; }
    void SetCursorLocation(std::int32_t location) { m_cursorLocation = location; }

    void attach(ado::Recordset rs, DispatchPtr connection);

private:
    ado::Recordset m_rs;
    DispatchPtr m_connection;
    std::int32_t m_cursorType = ado::adOpenForwardOnly;
    std::int32_t m_lockType = ado::adLockReadOnly;
    std::int32_t m_cursorLocation = 2;  // adUseServer
};

// A new record set object over `rs`, its ActiveConnection `connection`.
DispatchPtr makeRecordset(ado::Recordset rs, DispatchPtr connection);

class FieldsObject : public Object<FieldsObject> {
public:
    FieldsObject(DispatchPtr owner, ado::Recordset rs)
        : m_owner(std::move(owner)), m_rs(std::move(rs)) {}
    static const com::DispatchTable<FieldsObject>& dispatchTable();

    DispatchPtr Item(Variant index);
    std::int32_t Count() const { return std::int32_t(m_rs.FieldCount()); }
    Variant NewEnum();

private:
    DispatchPtr m_owner;  // keeps the server loaded while the collection is held
    ado::Recordset m_rs;
};

// A field reads the row that is current when it is used; it keeps its record set alive. Its
// column is looked up again on every use, so that a field held across a Close or a new Open
// fails with the record set's error instead of reading a column that is gone.
class FieldObject : public Object<FieldObject> {
public:
    FieldObject(DispatchPtr owner, ado::Recordset rs, std::int32_t index)
        : m_owner(std::move(owner)), m_rs(std::move(rs)), m_index(index) {}
    static const com::DispatchTable<FieldObject>& dispatchTable();

    Variant Value() const { return field().Value(); }
    void SetValue(Variant value) { field().SetValue(value); }
    QString Name() const { return field().Name(); }
    std::int32_t Type() const { return field().Type(); }
    std::int32_t DefinedSize() const { return std::int32_t(field().DefinedSize()); }
    std::int32_t ActualSize() const { return std::int32_t(field().ActualSize()); }
    std::int32_t Attributes() const { return std::int32_t(field().Attributes()); }
    Variant GetChunk(std::int32_t length) const { return field().GetChunk(length); }

private:
    ado::Field field() const { return m_rs.Fields(m_index); }
    DispatchPtr m_owner;
    ado::Recordset m_rs;
    std::int32_t m_index;
};

}  // namespace adodb
