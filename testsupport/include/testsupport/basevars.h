#pragma once
// The QNVars tables in a test's own database, reached through the data source QNVars as the
// program reaches them. The scripts are those of shared_qnvars, which the test links.

#include "testsupport/testdb.h"

namespace varstest {

inline void CrearBaseVars(const adotest::TestDatabase& db) {
    db.runScript(QStringLiteral(QNVARS_SQL_DIR) + (db.server() == adotest::Server::SQLite
                                                       ? QStringLiteral("/sqlite.sql")
                                                       : QStringLiteral("/postgresql.sql")));
    db.writeDataSource(QStringLiteral("QNVars"));
}

}  // namespace varstest
