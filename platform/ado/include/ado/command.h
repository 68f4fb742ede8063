#pragma once
// A command: a statement with typed parameters, run on a connection. Copies share one command.

#include "ado/connection.h"
#include "ado/enums.h"
#include "oleaut/variant.h"

#include <QString>

#include <memory>
#include <vector>

namespace ado {

class Recordset;

struct Parameter {
    QString Name;
    DataTypeEnum Type = adVarWChar;
    ParameterDirectionEnum Direction = adParamInput;
    long Size = 0;
    oleaut::Variant Value;
};

class Parameters {
public:
    void Append(Parameter parameter) { m_items.push_back(std::move(parameter)); }
    long Count() const { return static_cast<long>(m_items.size()); }
    // By position from 0 or by name without regard to case; kErrorItemNotFound otherwise.
    Parameter& Item(long index);
    Parameter& Item(const QString& name);
    const std::vector<Parameter>& items() const { return m_items; }

private:
    std::vector<Parameter> m_items;
};

struct CommandImpl;

class Command {
public:
    Command();

    static Parameter CreateParameter(const QString& name, DataTypeEnum type,
                                     ParameterDirectionEnum direction, long size,
                                     const oleaut::Variant& value = {});

    const Connection& ActiveConnection() const;
    void SetActiveConnection(const Connection& connection);
    const QString& CommandText() const;
    void SetCommandText(const QString& text);
    CommandTypeEnum CommandType() const;
    void SetCommandType(CommandTypeEnum type);
    Parameters& GetParameters();
    const Parameters& GetParameters() const;

    // Runs the command; `values`, when given, replace the parameters' values in order.
    Recordset Execute(long* recordsAffected = nullptr,
                      const std::vector<oleaut::Variant>& values = {},
                      long options = adOptionUnspecified);

private:
    std::shared_ptr<CommandImpl> m_impl;
};

}  // namespace ado
