#include "connection_object.h"

#include "recordset_object.h"

namespace adodb {

const com::DispatchTable<ConnectionObject>& ConnectionObject::dispatchTable() {
    using C = ConnectionObject;
    static const com::DispatchTable<C> table(
        kConnectionMembers, {
                                com::property<kConnectionMembers, "ConnectionString",
                                              &C::ConnectionString, &C::SetConnectionString>(),
                                com::method<kConnectionMembers, "Open", &C::Open>(),
                                com::method<kConnectionMembers, "Close", &C::Close>(),
                                com::method<kConnectionMembers, "Execute", &C::Execute>(),
                                com::method<kConnectionMembers, "State", &C::State>(),
                                com::method<kConnectionMembers, "Errors", &C::Errors>(),
                            });
    return table;
}

void ConnectionObject::Open(Variant connectionString, Variant userId, Variant password,
                            Variant options) {
    m_connection.Open(textOr(connectionString), textOr(userId), textOr(password),
                      numberOr(options, ado::adOptionUnspecified));
}

DispatchPtr ConnectionObject::Execute(Variant commandText, Variant& recordsAffected,
                                      Variant options) {
    if (!given(commandText)) invalidArgument("ADODB.Connection");
    long affected = 0;
    ado::Recordset rs = m_connection.Execute(oleaut::toBstr(commandText), &affected,
                                             numberOr(options, ado::adOptionUnspecified));
    if (!recordsAffected.isMissing()) recordsAffected = Variant(std::int32_t(affected));
    return makeRecordset(std::move(rs), shared_from_this());
}

DispatchPtr ConnectionObject::Errors() {
    return std::make_shared<ErrorsObject>(
        std::static_pointer_cast<ConnectionObject>(shared_from_this()));
}

std::shared_ptr<ConnectionObject> connectionFrom(const Variant& value, const char* source) {
    if (value.vt() == oleaut::VT_DISPATCH) {
        auto connection = std::dynamic_pointer_cast<ConnectionObject>(value.dispatch());
        if (!connection) invalidArgument(source);
        return connection;
    }
    if (!given(value)) invalidArgument(source);
    auto connection =
        std::static_pointer_cast<ConnectionObject>(adodbModule().create(CLSID_Connection));
    connection->Open(value, {}, {}, {});
    return connection;
}

const com::DispatchTable<ErrorsObject>& ErrorsObject::dispatchTable() {
    using C = ErrorsObject;
    static const com::DispatchTable<C> table(
        kErrorsMembers, {
                            com::method<kErrorsMembers, "Item", &C::Item>(),
                            com::method<kErrorsMembers, "Count", &C::Count>(),
                            com::method<kErrorsMembers, "_NewEnum", &C::NewEnum>(),
                        });
    return table;
}

DispatchPtr ErrorsObject::Item(Variant index) {
    const auto& errors = m_owner->connection().Errors();
    const std::int32_t i = oleaut::toI4(index);
    if (i < 0 || i >= std::int32_t(errors.size()))
        throw ado::DatabaseError(ado::kErrorItemNotFound, QStringLiteral("ADODB.Errors"),
                                 QStringLiteral("No se encontró el elemento en la colección que "
                                                "corresponde al nombre o al ordinal pedido."));
    return std::make_shared<ErrorObject>(m_owner, errors[std::size_t(i)]);
}

std::int32_t ErrorsObject::Count() const {
    return std::int32_t(m_owner->connection().Errors().size());
}

Variant ErrorsObject::NewEnum() {
    return itemsOf(Count(), [this](std::int32_t i) { return Item(Variant(i)); });
}

const com::DispatchTable<ErrorObject>& ErrorObject::dispatchTable() {
    using C = ErrorObject;
    static const com::DispatchTable<C> table(
        kErrorMembers, {
                           com::method<kErrorMembers, "Description", &C::Description>(),
                           com::method<kErrorMembers, "Number", &C::Number>(),
                           com::method<kErrorMembers, "Source", &C::Source>(),
                           com::method<kErrorMembers, "SQLState", &C::SQLState>(),
                           com::method<kErrorMembers, "NativeError", &C::NativeError>(),
                       });
    return table;
}

}  // namespace adodb
