#include "command_object.h"

#include "connection_object.h"
#include "recordset_object.h"

namespace adodb {

namespace {

constexpr const char* kSource = "ADODB.Command";

[[noreturn]] void itemNotFound(const char* source) {
    throw ado::DatabaseError(ado::kErrorItemNotFound, QString::fromLatin1(source),
                             QStringLiteral("No se encontró el elemento en la colección que "
                                            "corresponde al nombre o al ordinal pedido."));
}

}  // namespace

const com::DispatchTable<CommandObject>& CommandObject::dispatchTable() {
    using C = CommandObject;
    static const com::DispatchTable<C> table(
        kCommandMembers,
        {
            com::method<kCommandMembers, "Parameters", &C::Parameters>(),
            com::property<kCommandMembers, "ActiveConnection", &C::ActiveConnection,
                          &C::SetActiveConnection>(),
            com::property<kCommandMembers, "CommandText", &C::CommandText, &C::SetCommandText>(),
            com::property<kCommandMembers, "CommandType", &C::CommandType, &C::SetCommandType>(),
            com::method<kCommandMembers, "CreateParameter", &C::CreateParameter>(),
            com::method<kCommandMembers, "Execute", &C::Execute>(),
        });
    return table;
}

DispatchPtr CommandObject::Parameters() {
    return std::make_shared<ParametersObject>(shared_from_this(), m_parameters);
}

Variant CommandObject::ActiveConnection() const {
    return m_connection ? Variant(m_connection) : Variant();
}

void CommandObject::SetActiveConnection(Variant connection) {
    m_connection = connectionFrom(connection, kSource);
}

DispatchPtr CommandObject::CreateParameter(Variant name, Variant type, Variant direction,
                                           Variant size, Variant value) {
    auto parameter = std::make_shared<ado::Parameter>(ado::Command::CreateParameter(
        textOr(name), ado::DataTypeEnum(numberOr(type, ado::adEmpty)),
        ado::ParameterDirectionEnum(numberOr(direction, ado::adParamInput)), numberOr(size, 0),
        value.isMissing() ? Variant() : value));
    auto object = std::make_shared<ParameterObject>(shared_from_this(), parameter);
    object->SetDirection(object->Direction());
    return object;
}

DispatchPtr CommandObject::Execute(Variant& recordsAffected, Variant parameters, Variant options) {
    // Values given here are used for this run only: the command's parameters keep theirs.
    std::vector<Variant> values;
    if (parameters.isArray())
        values = parameters.array().elements();
    else if (given(parameters))
        values.push_back(parameters);
    if (values.size() > m_parameters->size()) invalidArgument(kSource);
    ado::Command run = command();
    long affected = 0;
    ado::Recordset rs = run.Execute(&affected, values, numberOr(options, ado::adOptionUnspecified));
    if (!recordsAffected.isMissing()) recordsAffected = Variant(std::int32_t(affected));
    return makeRecordset(std::move(rs), m_connection);
}

ado::Command CommandObject::command() const {
    if (!m_connection) invalidArgument(kSource);
    ado::Command c;
    c.SetActiveConnection(std::static_pointer_cast<ConnectionObject>(m_connection)->connection());
    c.SetCommandText(m_text);
    c.SetCommandType(ado::CommandTypeEnum(m_type));
    for (const auto& p : *m_parameters) c.GetParameters().Append(*p);
    return c;
}

const com::DispatchTable<ParametersObject>& ParametersObject::dispatchTable() {
    using C = ParametersObject;
    static const com::DispatchTable<C> table(
        kParametersMembers, {
                                com::method<kParametersMembers, "Item", &C::Item>(),
                                com::method<kParametersMembers, "Count", &C::Count>(),
                                com::method<kParametersMembers, "Append", &C::Append>(),
                                com::method<kParametersMembers, "_NewEnum", &C::NewEnum>(),
                            });
    return table;
}

DispatchPtr ParametersObject::Item(Variant index) {
    if (index.vt() == oleaut::VT_BSTR) {
        for (const auto& p : *m_list)
            if (p->Name.compare(index.bstr(), Qt::CaseInsensitive) == 0)
                return std::make_shared<ParameterObject>(m_owner, p);
        itemNotFound("ADODB.Parameters");
    }
    const std::int32_t i = oleaut::toI4(index);
    if (i < 0 || i >= Count()) itemNotFound("ADODB.Parameters");
    return std::make_shared<ParameterObject>(m_owner, (*m_list)[std::size_t(i)]);
}

void ParametersObject::Append(DispatchPtr parameter) {
    auto object = std::dynamic_pointer_cast<ParameterObject>(parameter);
    if (!object) invalidArgument("ADODB.Parameters");
    m_list->push_back(object->parameter());
}

Variant ParametersObject::NewEnum() {
    return itemsOf(Count(), [this](std::int32_t i) { return Item(Variant(i)); });
}

const com::DispatchTable<ParameterObject>& ParameterObject::dispatchTable() {
    using C = ParameterObject;
    static const com::DispatchTable<C> table(
        kParameterMembers,
        {
            com::property<kParameterMembers, "Value", &C::Value, &C::SetValue>(),
            com::property<kParameterMembers, "Name", &C::Name, &C::SetName>(),
            com::property<kParameterMembers, "Type", &C::Type, &C::SetType>(),
            com::property<kParameterMembers, "Direction", &C::Direction, &C::SetDirection>(),
            com::property<kParameterMembers, "Size", &C::Size, &C::SetSize>(),
        });
    return table;
}

void ParameterObject::SetDirection(std::int32_t direction) {
    // The data layer sends input parameters only: an output parameter would never come back.
    if (direction != ado::adParamInput) invalidArgument("ADODB.Parameter");
    m_parameter->Direction = ado::adParamInput;
}

}  // namespace adodb
