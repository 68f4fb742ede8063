#include "recordset_object.h"

#include "command_object.h"
#include "connection_object.h"

namespace adodb {

namespace {

constexpr const char* kSource = "ADODB.Recordset";

}  // namespace

const com::DispatchTable<RecordsetObject>& RecordsetObject::dispatchTable() {
    using C = RecordsetObject;
    static const com::DispatchTable<C> table(
        kRecordsetMembers,
        {
            com::method<kRecordsetMembers, "Fields", &C::Fields>(),
            com::method<kRecordsetMembers, "Open", &C::Open>(),
            com::method<kRecordsetMembers, "Close", &C::Close>(),
            com::method<kRecordsetMembers, "State", &C::State>(),
            com::method<kRecordsetMembers, "EOF", &C::adoEOF>(),
            com::method<kRecordsetMembers, "BOF", &C::BOF>(),
            com::method<kRecordsetMembers, "MoveFirst", &C::MoveFirst>(),
            com::method<kRecordsetMembers, "MoveNext", &C::MoveNext>(),
            com::method<kRecordsetMembers, "MovePrevious", &C::MovePrevious>(),
            com::method<kRecordsetMembers, "MoveLast", &C::MoveLast>(),
            com::method<kRecordsetMembers, "RecordCount", &C::RecordCount>(),
            com::method<kRecordsetMembers, "AddNew", &C::AddNew>(),
            com::method<kRecordsetMembers, "Update", &C::Update>(),
            com::method<kRecordsetMembers, "CancelUpdate", &C::CancelUpdate>(),
            com::method<kRecordsetMembers, "Delete", &C::Delete>(),
            com::method<kRecordsetMembers, "EditMode", &C::EditMode>(),
            com::property<kRecordsetMembers, "Filter", &C::Filter, &C::SetFilter>(),
            com::property<kRecordsetMembers, "Sort", &C::Sort, &C::SetSort>(),
            com::property<kRecordsetMembers, "ActiveConnection", &C::ActiveConnection,
                          &C::SetActiveConnection>(),
            com::property<kRecordsetMembers, "CursorType", &C::CursorType, &C::SetCursorType>(),
            com::property<kRecordsetMembers, "LockType", &C::LockType, &C::SetLockType>(),
            com::property<kRecordsetMembers, "CursorLocation", &C::CursorLocation,
                          &C::SetCursorLocation>(),
        });
    return table;
}

DispatchPtr RecordsetObject::Fields() {
    return std::make_shared<FieldsObject>(shared_from_this(), m_rs);
}

void RecordsetObject::Open(Variant source, Variant activeConnection, Variant cursorType,
                           Variant lockType, Variant options) {
    const auto cursor = ado::CursorTypeEnum(numberOr(cursorType, m_cursorType));
    const auto lock = ado::LockTypeEnum(numberOr(lockType, m_lockType));
    if (source.vt() == oleaut::VT_DISPATCH) {
        auto command = std::dynamic_pointer_cast<CommandObject>(source.dispatch());
        if (!command) invalidArgument(kSource);
        m_rs.Open(command->command(), cursor, lock);
        m_connection = command->connectionObject();
        return;
    }
    if (!given(source)) invalidArgument(kSource);
    if (given(activeConnection)) SetActiveConnection(activeConnection);
    if (!m_connection) invalidArgument(kSource);
    const auto& connection = std::static_pointer_cast<ConnectionObject>(m_connection);
    m_rs.Open(oleaut::toBstr(source), connection->connection(), cursor, lock,
              numberOr(options, ado::adOptionUnspecified));
}

void RecordsetObject::SetFilter(Variant filter) {
    // adFilterNone, the number, clears as the empty text does.
    m_rs.SetFilter(filter.isNumeric() && oleaut::toI4(filter) == ado::adFilterNone
                       ? QString()
                       : oleaut::toBstr(filter));
}

Variant RecordsetObject::ActiveConnection() const {
    return m_connection ? Variant(m_connection) : Variant();
}

void RecordsetObject::SetActiveConnection(Variant connection) {
    m_connection = connectionFrom(connection, kSource);
}

void RecordsetObject::attach(ado::Recordset rs, DispatchPtr connection) {
    m_rs = std::move(rs);
    m_connection = std::move(connection);
}

DispatchPtr makeRecordset(ado::Recordset rs, DispatchPtr connection) {
    auto object = std::static_pointer_cast<RecordsetObject>(adodbModule().create(CLSID_Recordset));
    object->attach(std::move(rs), std::move(connection));
    return object;
}

const com::DispatchTable<FieldsObject>& FieldsObject::dispatchTable() {
    using C = FieldsObject;
    static const com::DispatchTable<C> table(
        kFieldsMembers, {
                            com::method<kFieldsMembers, "Item", &C::Item>(),
                            com::method<kFieldsMembers, "Count", &C::Count>(),
                            com::method<kFieldsMembers, "_NewEnum", &C::NewEnum>(),
                        });
    return table;
}

DispatchPtr FieldsObject::Item(Variant index) {
    std::int32_t column = 0;
    if (index.vt() == oleaut::VT_BSTR) {
        const QString name = m_rs.Fields(index.bstr()).Name();  // fails for an unknown name
        while (m_rs.Fields(column).Name() != name) ++column;
    } else {
        column = oleaut::toI4(index);
        m_rs.Fields(column);  // fails outside the collection
    }
    return std::make_shared<FieldObject>(m_owner, m_rs, column);
}

Variant FieldsObject::NewEnum() {
    return itemsOf(Count(), [this](std::int32_t i) { return Item(Variant(i)); });
}

const com::DispatchTable<FieldObject>& FieldObject::dispatchTable() {
    using C = FieldObject;
    static const com::DispatchTable<C> table(
        kFieldMembers, {
                           com::property<kFieldMembers, "Value", &C::Value, &C::SetValue>(),
                           com::method<kFieldMembers, "Name", &C::Name>(),
                           com::method<kFieldMembers, "Type", &C::Type>(),
                           com::method<kFieldMembers, "DefinedSize", &C::DefinedSize>(),
                           com::method<kFieldMembers, "ActualSize", &C::ActualSize>(),
                           com::method<kFieldMembers, "Attributes", &C::Attributes>(),
                           com::method<kFieldMembers, "GetChunk", &C::GetChunk>(),
                       });
    return table;
}

}  // namespace adodb
