#include "forms/dataenvironment.h"
#include "oleaut/convert.h"
#include "testsupport/testdb.h"

#include <gtest/gtest.h>

using forms::CommandKind;
using forms::DataEnvironment;
using oleaut::Variant;

namespace {

class Entorno : public testing::Test {
protected:
    Entorno() : db(adotest::Server::SQLite) {
        db.run({QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, nombre VARCHAR(30))"),
                QStringLiteral("INSERT INTO t VALUES (1, 'uno')"),
                QStringLiteral("INSERT INTO t VALUES (2, 'dos')")});
    }
    adotest::TestDatabase db;
};

TEST_F(Entorno, ComandosConSuConjuntoDeRegistrosYUnaConexion) {
    DataEnvironment de(
        QStringLiteral("Conexion"), db.connectionString(),
        {{QStringLiteral("T"), CommandKind::Table, QStringLiteral("propietario.t"), {}},
         {QStringLiteral("PorId"),
          CommandKind::Sql,
          QStringLiteral("SELECT nombre FROM propietario.t WHERE id = ?"),
          {{QStringLiteral("Param1"), ado::adInteger}}},
         {QStringLiteral("Borrar"),
          CommandKind::Sql,
          QStringLiteral("DELETE FROM t WHERE id = ?"),
          {{QStringLiteral("id"), ado::adInteger}}}});
    int adaptados = 0;
    de.SetTextAdapter([&](const QString& texto, const ado::Connection&) {
        ++adaptados;
        return QString(texto).remove(QStringLiteral("propietario."));
    });
    EXPECT_EQ(de.Recordset(QStringLiteral("rsT")).State(), ado::adStateClosed);

    ado::Recordset porId = de.Open(QStringLiteral("PorId"), {Variant(std::int32_t(2))});
    EXPECT_EQ(porId.Fields(0).Value(), Variant(QStringLiteral("dos")));
    ado::Connection primera = de.Connection();
    // Running a command again reopens its record set, on the same connection.
    de.Open(QStringLiteral("PorId"), {Variant(std::int32_t(1))});
    EXPECT_EQ(de.Recordset(QStringLiteral("rsPorId")).Fields(0).Value(),
              Variant(QStringLiteral("uno")));
    EXPECT_EQ(de.Connection().impl(), primera.impl());

    ado::Recordset t = de.Open(QStringLiteral("T"));
    t.AddNew();
    t.Fields(QStringLiteral("id")).SetValue(Variant(std::int32_t(3)));
    t.Update();
    EXPECT_EQ(t.RecordCount(), 3);
    EXPECT_EQ(de.Execute(QStringLiteral("Borrar"), {Variant(std::int32_t(1))}), 1);
    EXPECT_EQ(adaptados, 4);

    EXPECT_THROW(de.Open(QStringLiteral("NoExiste")), ado::DatabaseError);
    EXPECT_THROW(de.Recordset(QStringLiteral("T")), ado::DatabaseError);
    de.Close();
    EXPECT_EQ(t.State(), ado::adStateClosed);
    EXPECT_EQ(de.Connection().State(), ado::adStateOpen);  // opens again on use
}

}  // namespace
