#pragma once
// A fresh database for one test on each server the suite runs against: a SQLite file in the
// test's own folders, or a database of its own on the private PostgreSQL server that
// scripts/test.sh starts (QN_TEST_PG_HOST, QN_TEST_PG_PORT, QN_TEST_PG_USER). Tests on a server
// that is not there skip.

#include "ado/connection.h"

#include <QString>
#include <QStringList>

#include <ostream>

namespace adotest {

enum class Server { SQLite, PostgreSQL };

const char* serverName(Server server);
inline void PrintTo(Server server, std::ostream* os) {
    *os << serverName(server);
}
bool serverAvailable(Server server);

class TestDatabase {
public:
    explicit TestDatabase(Server server);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    Server server() const { return m_server; }
    // An ODBC connection string that reaches the database.
    const QString& connectionString() const { return m_connectionString; }
    ado::Connection connect() const;

    // Runs each statement of a script file (statements end with ";" at the end of a line).
    void runScript(const QString& path) const;
    void run(const QStringList& statements) const;
    // Makes `dsn` a user data source of this database, in the test's own ODBC settings.
    void writeDataSource(const QString& dsn) const;

private:
    Server m_server;
    QString m_name;
    QString m_connectionString;
};

// Points unixODBC's user data sources at the test's private HOME: unixODBC reads the home
// folder from the password database, not from HOME.

}  // namespace adotest
