#include "ado/recordset.h"
#include "oleaut/convert.h"
#include "testsupport/on_each_server.h"

#include <gtest/gtest.h>

using namespace ado;
using oleaut::Variant;

namespace {

class Tabla : public adotest::OnEachServer {
protected:
    void SetUp() override {
        OnEachServer::SetUp();
        if (!db) return;
        db->run({QStringLiteral("CREATE TABLE grupos (id INTEGER NOT NULL PRIMARY KEY, "
                                "nombre VARCHAR(30), descripcion VARCHAR(100))"),
                 QStringLiteral("INSERT INTO grupos VALUES (1, 'Bancos', 'b')"),
                 QStringLiteral("INSERT INTO grupos VALUES (2, 'alumnos', NULL)"),
                 QStringLiteral("INSERT INTO grupos VALUES (3, 'Cartas', '')")});
        cn = db->connect();
    }
    Recordset tabla(LockTypeEnum lock = adLockOptimistic) {
        Recordset rs;
        rs.Open(QStringLiteral("grupos"), cn, adOpenKeyset, lock, adCmdTable);
        return rs;
    }
    std::vector<int> claves(Recordset rs) {
        std::vector<int> out;
        for (; !rs.adoEOF(); rs.MoveNext())
            out.push_back(oleaut::toI4(rs.Fields(QStringLiteral("id")).Value()));
        return out;
    }
    std::vector<int> enLaBase() {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT id FROM grupos ORDER BY id"), cn);
        return claves(rs);
    }
    Connection cn;
};

TEST_P(Tabla, AgregarCambiarBorrar) {
    Recordset rs = tabla();
    rs.AddNew();
    EXPECT_EQ(rs.EditMode(), adEditAdd);
    rs.Fields(QStringLiteral("id")).SetValue(Variant(std::int32_t(4)));
    rs.Fields(QStringLiteral("nombre")).SetValue(Variant(QStringLiteral("D'Artagnan")));
    rs.Fields(QStringLiteral("descripcion")).SetValue(Variant(QStringLiteral("")));
    rs.Update();
    EXPECT_EQ(oleaut::toI4(rs.Fields(0).Value()), 4);  // the new row is current
    EXPECT_EQ(enLaBase(), (std::vector<int>{1, 2, 3, 4}));

    rs.SetFilter(QStringLiteral("id = 2"));
    ASSERT_EQ(rs.RecordCount(), 1);
    rs.Fields(QStringLiteral("nombre")).SetValue(Variant(QStringLiteral("Alumnos")));
    rs.Update();
    rs.Delete();
    rs.Close();

    Recordset leido;
    leido.Open(QStringLiteral("SELECT nombre, descripcion FROM grupos WHERE id = 4"), cn);
    EXPECT_EQ(leido.Fields(0).Value(), Variant(QStringLiteral("D'Artagnan")));
    EXPECT_EQ(leido.Fields(1).Value(), Variant(QStringLiteral("")));
    EXPECT_EQ(enLaBase(), (std::vector<int>{1, 3, 4}));
}

TEST_P(Tabla, CancelarYCerrarNoGuardan) {
    Recordset rs = tabla();
    rs.Fields(QStringLiteral("nombre")).SetValue(Variant(QStringLiteral("cambiado")));
    rs.CancelUpdate();
    EXPECT_EQ(rs.Fields(QStringLiteral("nombre")).Value(), Variant(QStringLiteral("Bancos")));
    rs.AddNew();
    rs.Fields(QStringLiteral("id")).SetValue(Variant(std::int32_t(9)));
    rs.Close();
    EXPECT_EQ(enLaBase(), (std::vector<int>{1, 2, 3}));
}

TEST_P(Tabla, MoverGuardaLaFilaCambiada) {
    Recordset rs = tabla();
    rs.Fields(QStringLiteral("descripcion")).SetValue(Variant(QStringLiteral("nueva")));
    rs.MoveNext();
    Recordset leido;
    leido.Open(QStringLiteral("SELECT descripcion FROM grupos WHERE id = 1"), cn);
    EXPECT_EQ(leido.Fields(0).Value(), Variant(QStringLiteral("nueva")));
}

TEST_P(Tabla, FilaBorradaPorOtraEstacion) {
    Recordset rs = tabla();
    rs.SetFilter(QStringLiteral("id=3"));
    db->run({QStringLiteral("DELETE FROM grupos WHERE id = 3")});
    rs.Fields(QStringLiteral("nombre")).SetValue(Variant(QStringLiteral("x")));
    try {
        rs.Update();
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.code(), kErrorRowNotFound);
    }
    rs.CancelUpdate();
    EXPECT_THROW(rs.Delete(), DatabaseError);
}

TEST_P(Tabla, SoloLecturaNoCambia) {
    Recordset rs = tabla(adLockReadOnly);
    EXPECT_THROW(rs.Fields(1).SetValue(Variant(QStringLiteral("x"))), DatabaseError);
    EXPECT_THROW(rs.AddNew(), DatabaseError);
    Recordset sentencia;
    sentencia.Open(QStringLiteral("SELECT * FROM grupos"), cn, adOpenKeyset, adLockOptimistic);
    EXPECT_THROW(sentencia.Delete(), DatabaseError);
}

TEST_P(Tabla, FiltrosYOrden) {
    struct Caso {
        const char* filtro;
        const char* orden;
        std::vector<int> claves;
    };
    const Caso kCasos[] = {
        {"id = 2", "", {2}},
        {"id=2", "", {2}},
        {"id > 1 AND id <= 3", "", {2, 3}},
        {"(id = 1 OR id = 3) AND nombre <> 'Bancos'", "", {3}},
        {"nombre = 'BANCOS'", "", {1}},
        {"nombre LIKE 'c*'", "", {3}},
        {"descripcion = NULL", "", {2}},
        {"", "nombre", {2, 1, 3}},
        {"", "nombre DESC", {3, 1, 2}},
        {"id <> 1", "id DESC", {3, 2}},
        {"", "", {1, 2, 3}},
    };
    Recordset rs = tabla();
    for (const Caso& c : kCasos) {
        rs.SetFilter(QString::fromUtf8(c.filtro));
        rs.SetSort(QString::fromUtf8(c.orden));
        EXPECT_EQ(claves(rs), c.claves) << c.filtro << " / " << c.orden;
    }
    for (const char* malo : {"id =", "falta = 1", "id = 'abierto", "(id = 1"})
        EXPECT_THROW(rs.SetFilter(QString::fromUtf8(malo)), DatabaseError) << malo;
}

QN_ON_EACH_SERVER(Tabla);

}  // namespace
