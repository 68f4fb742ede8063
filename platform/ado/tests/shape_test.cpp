#include "ado/recordset.h"
#include "oleaut/convert.h"
#include "testsupport/on_each_server.h"

#include <gtest/gtest.h>

using namespace ado;
using oleaut::Variant;

namespace {

class Agrupado : public adotest::OnEachServer {
protected:
    void SetUp() override {
        OnEachServer::SetUp();
        if (!db) return;
        db->run(
            {QStringLiteral("CREATE TABLE g (g INTEGER, gnombre VARCHAR(30), nombre VARCHAR(30))"),
             QStringLiteral("INSERT INTO g VALUES (2, 'Dos', 'b')"),
             QStringLiteral("INSERT INTO g VALUES (1, 'Uno', 'z')"),
             QStringLiteral("INSERT INTO g VALUES (2, 'Dos', 'a')"),
             QStringLiteral("INSERT INTO g VALUES (1, 'Uno', 'c')"),
             QStringLiteral("INSERT INTO g VALUES (3, 'Tres', 'q')")});
        db->writeDataSource(QStringLiteral("Agrupado"));
        cn.Open(
            QStringLiteral("PROVIDER=MSDataShape;DATA PROVIDER=MSDASQL.1;Persist Security "
                           "Info=False;Data Source=Agrupado;"));
    }
    Connection cn;
};

TEST_P(Agrupado, PadresConSusHijos) {
    Recordset rs;
    rs.Open(QStringLiteral("SHAPE {SELECT g, gnombre, nombre FROM g ORDER BY g, nombre}  AS hijos "
                           "COMPUTE hijos BY 'g','gnombre'"),
            cn, adOpenStatic, adLockReadOnly);
    ASSERT_EQ(rs.FieldCount(), 3);
    EXPECT_EQ(rs.Fields(0).Name(), QStringLiteral("hijos"));
    EXPECT_EQ(rs.Fields(0).Type(), adChapter);
    struct Esperado {
        int g;
        const char* gnombre;
        std::vector<QString> hijos;
    };
    const Esperado kEsperados[] = {
        {1, "Uno", {"c", "z"}}, {2, "Dos", {"a", "b"}}, {3, "Tres", {"q"}}};
    for (const Esperado& e : kEsperados) {
        ASSERT_FALSE(rs.adoEOF());
        EXPECT_EQ(oleaut::toI4(rs.Fields(QStringLiteral("g")).Value()), e.g);
        EXPECT_EQ(rs.Fields(QStringLiteral("gnombre")).Value(), Variant(e.gnombre));
        Recordset hijos = rs.Fields(QStringLiteral("hijos")).Chapter();
        std::vector<QString> nombres;
        for (; !hijos.adoEOF(); hijos.MoveNext())
            nombres.push_back(hijos.Fields(QStringLiteral("nombre")).Value().bstr());
        EXPECT_EQ(nombres, e.hijos);
        rs.MoveNext();
    }
    EXPECT_TRUE(rs.adoEOF());

    rs.SetFilter(QStringLiteral("g = 2"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields(QStringLiteral("hijos")).Chapter().RecordCount(), 2);
}

TEST_P(Agrupado, SinProveedorDeFormasLaSentenciaVaAlControlador) {
    Connection simple;
    simple.Open(db->connectionString());
    Recordset rs;
    EXPECT_THROW(rs.Open(QStringLiteral("SHAPE {SELECT * FROM g} AS h COMPUTE h BY 'g'"), simple),
                 DatabaseError);
    EXPECT_THROW(rs.Open(QStringLiteral("SHAPE {SELECT * FROM g} AS h COMPUTE otro BY 'g'"), cn),
                 DatabaseError);
}

QN_ON_EACH_SERVER(Agrupado);

}  // namespace
