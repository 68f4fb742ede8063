#include "testsupport/testdb.h"

#include "ado/recordset.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUuid>

#include <cstdlib>
#include <stdexcept>

namespace adotest {

namespace {

QString env(const char* name) {
    return QString::fromLocal8Bit(qgetenv(name));
}

QString postgresString(const QString& database) {
    return QStringLiteral("DRIVER={PostgreSQL Unicode};SERVER=%1;PORT=%2;DATABASE=%3;UID=%4;")
        .arg(env("QN_TEST_PG_HOST"), env("QN_TEST_PG_PORT"), database, env("QN_TEST_PG_USER"));
}

void execute(const QString& connectionString, const QStringList& statements) {
    ado::Connection c;
    c.Open(connectionString);
    for (const QString& s : statements) c.Execute(s);
    c.Close();
}

}  // namespace

const char* serverName(Server server) {
    return server == Server::SQLite ? "SQLite" : "PostgreSQL";
}

bool serverAvailable(Server server) {
    return server == Server::SQLite || !env("QN_TEST_PG_PORT").isEmpty();
}

TestDatabase::TestDatabase(Server server) : m_server(server) {
    if (server == Server::SQLite) {
        m_name = QDir::homePath() + QStringLiteral("/prueba.db");
        m_connectionString = QStringLiteral("DRIVER=SQLite3;Database=%1;").arg(m_name);
    } else {
        m_name = QStringLiteral("qn_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
        execute(postgresString(QStringLiteral("postgres")),
                {QStringLiteral("CREATE DATABASE ") + m_name});
        m_connectionString = postgresString(m_name);
    }
}

TestDatabase::~TestDatabase() {
    if (m_server != Server::PostgreSQL) return;
    try {
        execute(postgresString(QStringLiteral("postgres")),
                {QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name)});
    } catch (const std::exception&) {
        // The server goes away with the test run; a database left behind is harmless.
    }
}

ado::Connection TestDatabase::connect() const {
    ado::Connection c;
    c.Open(m_connectionString);
    return c;
}

void TestDatabase::run(const QStringList& statements) const {
    execute(m_connectionString, statements);
}

void TestDatabase::runScript(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("no script " + path.toStdString());
    QStringList statements;
    QString pending;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(QLatin1String("--"))) continue;
        pending += line + QLatin1Char('\n');
        if (line.trimmed().endsWith(QLatin1Char(';'))) {
            statements << pending.trimmed().chopped(1);
            pending.clear();
        }
    }
    run(statements);
}

void TestDatabase::writeDataSource(const QString& dsn) const {
    QFile ini(QDir::homePath() + QStringLiteral("/.odbc.ini"));
    if (!ini.open(QIODevice::Append)) throw std::runtime_error("no odbc.ini");
    QString text = QStringLiteral("[%1]\n").arg(dsn);
    if (m_server == Server::SQLite) {
        text += QStringLiteral("Driver=SQLite3\nDatabase=%1\n").arg(m_name);
    } else {
        text += QStringLiteral(
                    "Driver=PostgreSQL Unicode\nServername=%1\nPort=%2\nDatabase=%3\n"
                    "Username=%4\n")
                    .arg(env("QN_TEST_PG_HOST"), env("QN_TEST_PG_PORT"), m_name,
                         env("QN_TEST_PG_USER"));
    }
    ini.write(text.toUtf8() + "\n");
}

}  // namespace adotest
