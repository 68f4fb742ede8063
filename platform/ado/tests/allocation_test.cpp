// Handle allocations that fail: this binary puts its own SQLAllocHandle in front of the driver
// manager's, so that one chosen allocation fails while the others go through.

#include "ado/connection.h"
#include "ado/recordset.h"
#include "oleaut/convert.h"
#include "testsupport/testdb.h"

#include <dlfcn.h>
#include <sql.h>

#include <gtest/gtest.h>

namespace {

SQLSMALLINT g_failType = 0;  // the kind of handle whose allocation fails; 0: none
int g_failAfter = 0;         // allocations of that kind that still succeed first

using AllocFn = SQLRETURN (*)(SQLSMALLINT, SQLHANDLE, SQLHANDLE*);

}  // namespace

extern "C" SQLRETURN SQLAllocHandle(SQLSMALLINT type, SQLHANDLE input, SQLHANDLE* output) {
    static const auto real = reinterpret_cast<AllocFn>(::dlsym(RTLD_NEXT, "SQLAllocHandle"));
    if (type == g_failType && g_failAfter-- == 0) {
        g_failType = 0;
        *output = SQL_NULL_HANDLE;
        return SQL_ERROR;
    }
    return real(type, input, output);
}

namespace {

struct Caso {
    const char* nombre;
    SQLSMALLINT tipo;
    int despuesDe;
    bool alAbrir;  // the failure comes while the connection opens
};
void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.nombre;
}

class AsignacionFallida : public testing::TestWithParam<Caso> {
protected:
    void TearDown() override { g_failType = 0; }
    adotest::TestDatabase db{adotest::Server::SQLite};
};

TEST_P(AsignacionFallida, LanzaElErrorDelProveedorYNadaQuedaAMedias) {
    const Caso& caso = GetParam();
    db.run({QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, v VARCHAR(10))"),
            QStringLiteral("INSERT INTO t VALUES (1, 'a')")});
    ado::Connection cn;
    cn.SetConnectionString(db.connectionString());
    if (!caso.alAbrir) cn.Open(QString());
    g_failType = caso.tipo;
    g_failAfter = caso.despuesDe;
    // Opening the connection allocates its two handles; a table opened for editing allocates
    // one statement for its rows and one for its key columns.
    try {
        if (caso.alAbrir) cn.Open(QString());
        ado::Recordset rs;
        rs.Open(QStringLiteral("t"), cn, ado::adOpenKeyset, ado::adLockOptimistic, ado::adCmdTable);
        FAIL() << "the failed allocation was not reported";
    } catch (const ado::DatabaseError& e) {
        EXPECT_EQ(e.code(), ado::kErrorProvider);
    }
    EXPECT_EQ(g_failType, 0) << "the chosen allocation was never made";
    EXPECT_EQ(cn.State(), caso.alAbrir ? ado::adStateClosed : ado::adStateOpen);
    // Nothing was left half made: the same objects work once allocations succeed again.
    if (caso.alAbrir) cn.Open(QString());
    ado::Recordset rs;
    rs.Open(QStringLiteral("t"), cn, ado::adOpenKeyset, ado::adLockOptimistic, ado::adCmdTable);
    rs.Fields(QStringLiteral("v")).SetValue(oleaut::Variant(QStringLiteral("b")));
    rs.Update();
    EXPECT_EQ(oleaut::toBstr(rs.Fields(QStringLiteral("v")).Value()), QStringLiteral("b"));
}

INSTANTIATE_TEST_SUITE_P(Ado, AsignacionFallida,
                         testing::Values(Caso{"Entorno", SQL_HANDLE_ENV, 0, true},
                                         Caso{"Conexion", SQL_HANDLE_DBC, 0, true},
                                         Caso{"Consulta", SQL_HANDLE_STMT, 0, false},
                                         Caso{"ClavesDeLaTabla", SQL_HANDLE_STMT, 1, false}),
                         [](const testing::TestParamInfo<Caso>& info) {
                             return std::string(info.param.nombre);
                         });

}  // namespace
