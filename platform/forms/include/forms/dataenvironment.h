#pragma once
// The data environment of a forms program: one named connection and named commands, each
// command delivering one record set named after it with the prefix "rs". The connection opens
// when a command first needs it and stays open until the environment is closed or goes.

#include "ado/command.h"
#include "ado/connection.h"
#include "ado/recordset.h"
#include "oleaut/variant.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace forms {

enum class CommandKind {
    Table,  // the text names a table; its record set can add, change and delete rows
    Sql,    // a statement, with "?" for each parameter
};

struct CommandParameter {
    QString name;
    ado::DataTypeEnum type = ado::adInteger;
};

struct DataCommand {
    QString name;
    CommandKind kind = CommandKind::Sql;
    QString text;
    std::vector<CommandParameter> parameters;
};

class DataEnvironment {
public:
    DataEnvironment(QString connectionName, QString connectionString,
                    std::vector<DataCommand> commands);
    ~DataEnvironment();
    DataEnvironment(const DataEnvironment&) = delete;
    DataEnvironment& operator=(const DataEnvironment&) = delete;

    // Rewrites a command's text for the server it reaches, once the connection is open.
    using TextAdapter = std::function<QString(const QString& text, const ado::Connection&)>;
    void SetTextAdapter(TextAdapter adapter) { m_adapter = std::move(adapter); }

    const QString& ConnectionName() const { return m_connectionName; }
    const QString& ConnectionString() const { return m_connectionString; }
    // The named connection, opened on first use.
    ado::Connection& Connection();

    // The record set of a command ("rs" + the command's name), open or not.
    ado::Recordset Recordset(const QString& recordsetName);
    // Runs a command into its record set, closing it first when it is open; `values` go to the
    // command's parameters in order. Table record sets are keyset with optimistic locking, the
    // others keyset and read-only.
    ado::Recordset Open(const QString& commandName,
                        const std::vector<oleaut::Variant>& values = {});
    // Runs a command that gives no rows; the number of rows it touched.
    long Execute(const QString& commandName, const std::vector<oleaut::Variant>& values = {});

    // Closes every record set and the connection.
    void Close();

private:
    struct Entry {
        DataCommand definition;
        ado::Recordset recordset;
    };
    Entry& entry(const QString& commandName);
    ado::Command command(Entry& e, const std::vector<oleaut::Variant>& values);

    QString m_connectionName;
    QString m_connectionString;
    ado::Connection m_connection;
    TextAdapter m_adapter;
    std::vector<Entry> m_entries;
};

}  // namespace forms
