#pragma once
// The QNVars tables in a test's own database, reached through the data source QNVars as the
// program reaches them.

#include "testdb.h"

namespace varstest {

inline void CrearBaseVars(const adotest::TestDatabase& db) {
    db.runScript(QStringLiteral(QNVARS_SQL_DIR) + (db.server() == adotest::Server::SQLite
                                                       ? QStringLiteral("/sqlite.sql")
                                                       : QStringLiteral("/postgresql.sql")));
    db.writeDataSource(QStringLiteral("QNVars"));
}

}  // namespace varstest
