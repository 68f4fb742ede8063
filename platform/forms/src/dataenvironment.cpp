#include "forms/dataenvironment.h"

namespace forms {

namespace {

[[noreturn]] void unknownCommand(const QString& name) {
    throw ado::DatabaseError(
        ado::kErrorItemNotFound, QStringLiteral("DataEnvironment"),
        QStringLiteral("No existe el comando %1 en el entorno de datos.").arg(name));
}

}  // namespace

DataEnvironment::DataEnvironment(QString connectionName, QString connectionString,
                                 std::vector<DataCommand> commands)
    : m_connectionName(std::move(connectionName)), m_connectionString(std::move(connectionString)) {
    for (DataCommand& c : commands) m_entries.push_back({std::move(c), ado::Recordset()});
}

DataEnvironment::~DataEnvironment() {
    Close();
}

ado::Connection& DataEnvironment::Connection() {
    if (m_connection.State() == ado::adStateClosed) m_connection.Open(m_connectionString);
    return m_connection;
}

DataEnvironment::Entry& DataEnvironment::entry(const QString& commandName) {
    for (Entry& e : m_entries)
        if (e.definition.name.compare(commandName, Qt::CaseInsensitive) == 0) return e;
    unknownCommand(commandName);
}

ado::Recordset DataEnvironment::Recordset(const QString& recordsetName) {
    if (!recordsetName.startsWith(QLatin1String("rs"), Qt::CaseInsensitive))
        unknownCommand(recordsetName);
    return entry(recordsetName.mid(2)).recordset;
}

ado::Command DataEnvironment::command(Entry& e, const std::vector<oleaut::Variant>& values) {
    ado::Connection& connection = Connection();
    ado::Command cmd;
    cmd.SetActiveConnection(connection);
    cmd.SetCommandText(m_adapter ? m_adapter(e.definition.text, connection) : e.definition.text);
    cmd.SetCommandType(e.definition.kind == CommandKind::Table ? ado::adCmdTable : ado::adCmdText);
    for (std::size_t i = 0; i < e.definition.parameters.size(); ++i) {
        const CommandParameter& p = e.definition.parameters[i];
        cmd.GetParameters().Append(
            ado::Command::CreateParameter(p.name, p.type, ado::adParamInput, 0,
                                          i < values.size() ? values[i] : oleaut::Variant::null()));
    }
    return cmd;
}

ado::Recordset DataEnvironment::Open(const QString& commandName,
                                     const std::vector<oleaut::Variant>& values) {
    Entry& e = entry(commandName);
    if (e.recordset.State() == ado::adStateOpen) e.recordset.Close();
    const bool table = e.definition.kind == CommandKind::Table;
    e.recordset.Open(command(e, values), ado::adOpenKeyset,
                     table ? ado::adLockOptimistic : ado::adLockReadOnly);
    return e.recordset;
}

long DataEnvironment::Execute(const QString& commandName,
                              const std::vector<oleaut::Variant>& values) {
    Entry& e = entry(commandName);
    long affected = 0;
    command(e, values).Execute(&affected);
    return affected;
}

void DataEnvironment::Close() {
    for (Entry& e : m_entries)
        if (e.recordset.State() == ado::adStateOpen) e.recordset.Close();
    if (m_connection.State() == ado::adStateOpen) m_connection.Close();
}

}  // namespace forms
