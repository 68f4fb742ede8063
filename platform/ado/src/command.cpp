#include "ado/command.h"

#include "ado/recordset.h"
#include "recordset_impl.h"

namespace ado {

namespace {

const QString kSource = QStringLiteral("ADODB.Command");

[[noreturn]] void notFound() {
    throw DatabaseError(kErrorItemNotFound, kSource,
                        QStringLiteral("No se encontró el elemento en la colección que corresponde "
                                       "al nombre o al ordinal pedido."));
}

}  // namespace

struct CommandImpl {
    Connection connection;
    QString text;
    CommandTypeEnum type = adCmdText;
    Parameters parameters;
};

Parameter& Parameters::Item(long index) {
    if (index < 0 || index >= Count()) notFound();
    return m_items[std::size_t(index)];
}

Parameter& Parameters::Item(const QString& name) {
    for (Parameter& p : m_items)
        if (p.Name.compare(name, Qt::CaseInsensitive) == 0) return p;
    notFound();
}

Command::Command() : m_impl(std::make_shared<CommandImpl>()) {}

Parameter Command::CreateParameter(const QString& name, DataTypeEnum type,
                                   ParameterDirectionEnum direction, long size,
                                   const oleaut::Variant& value) {
    return Parameter{name, type, direction, size, value};
}

const Connection& Command::ActiveConnection() const {
    return m_impl->connection;
}

void Command::SetActiveConnection(const Connection& connection) {
    m_impl->connection = connection;
}

const QString& Command::CommandText() const {
    return m_impl->text;
}

void Command::SetCommandText(const QString& text) {
    m_impl->text = text;
}

CommandTypeEnum Command::CommandType() const {
    return m_impl->type;
}

void Command::SetCommandType(CommandTypeEnum type) {
    m_impl->type = type;
}

Parameters& Command::GetParameters() {
    return m_impl->parameters;
}

const Parameters& Command::GetParameters() const {
    return m_impl->parameters;
}

Recordset Command::Execute(long* recordsAffected, const std::vector<oleaut::Variant>& values,
                           long /*options*/) {
    for (std::size_t i = 0; i < values.size(); ++i)
        m_impl->parameters.Item(long(i)).Value = values[i];
    Recordset rs;
    rs.Open(*this, adOpenKeyset, adLockReadOnly);
    RecordsetImpl& impl = *rs.impl();
    if (recordsAffected) *recordsAffected = impl.reader ? impl.reader->rowCount() : -1;
    // A statement without rows leaves its record set closed.
    if (impl.columns.empty()) impl.close();
    return rs;
}

}  // namespace ado
