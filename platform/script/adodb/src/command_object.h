#pragma once
// "ADODB.Command" for scripts, with its Parameters collection and their Parameter objects. The
// command keeps its parameters; each run builds the data layer's command from them, so that a
// value changed through any reference to a parameter is the value sent.

#include "object.h"
#include "tables.h"

#include "ado/command.h"

namespace adodb {

using ParameterList = std::vector<std::shared_ptr<ado::Parameter>>;

class CommandObject : public Object<CommandObject> {
public:
    static const com::DispatchTable<CommandObject>& dispatchTable();

    DispatchPtr Parameters();
    Variant ActiveConnection() const;
    void SetActiveConnection(Variant connection);
    QString CommandText() const { return m_text; }
    void SetCommandText(QString text) { m_text = std::move(text); }
    std::int32_t CommandType() const { return m_type; }
    void SetCommandType(std::int32_t type) { m_type = type; }
    DispatchPtr CreateParameter(Variant name, Variant type, Variant direction, Variant size,
                                Variant value);
    DispatchPtr Execute(Variant& recordsAffected, Variant parameters, Variant options);

    DispatchPtr connectionObject() const { return m_connection; }
    // The data layer's command with this one's connection, text, type and parameters.
    ado::Command command() const;

private:
    DispatchPtr m_connection;
    QString m_text;
    std::int32_t m_type = ado::adCmdUnknown;
    std::shared_ptr<ParameterList> m_parameters = std::make_shared<ParameterList>();
};

class ParametersObject : public Object<ParametersObject> {
public:
    ParametersObject(DispatchPtr owner, std::shared_ptr<ParameterList> list)
        : m_owner(std::move(owner)), m_list(std::move(list)) {}
    static const com::DispatchTable<ParametersObject>& dispatchTable();

    DispatchPtr Item(Variant index);
    std::int32_t Count() const { return std::int32_t(m_list->size()); }
    void Append(DispatchPtr parameter);
    Variant NewEnum();

private:
    DispatchPtr m_owner;
    std::shared_ptr<ParameterList> m_list;
};

class ParameterObject : public Object<ParameterObject> {
public:
    ParameterObject(DispatchPtr owner, std::shared_ptr<ado::Parameter> parameter)
        : m_owner(std::move(owner)), m_parameter(std::move(parameter)) {}
    static const com::DispatchTable<ParameterObject>& dispatchTable();

    Variant Value() const { return m_parameter->Value; }
    void SetValue(Variant value) { m_parameter->Value = std::move(value); }
    QString Name() const { return m_parameter->Name; }
    void SetName(QString name) { m_parameter->Name = std::move(name); }
    std::int32_t Type() const { return m_parameter->Type; }
    void SetType(std::int32_t type) { m_parameter->Type = ado::DataTypeEnum(type); }
    std::int32_t Direction() const { return m_parameter->Direction; }
    void SetDirection(std::int32_t direction);
    std::int32_t Size() const { return std::int32_t(m_parameter->Size); }
    void SetSize(std::int32_t size) { m_parameter->Size = size; }

    const std::shared_ptr<ado::Parameter>& parameter() const { return m_parameter; }

private:
    DispatchPtr m_owner;  // keeps the server loaded while the parameter is held
    std::shared_ptr<ado::Parameter> m_parameter;
};

}  // namespace adodb
