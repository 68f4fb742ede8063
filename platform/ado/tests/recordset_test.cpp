#include "ado/recordset.h"
#include "ado/command.h"
#include "ado/connection.h"
#include "oleaut/convert.h"
#include "testsupport/on_each_server.h"

#include <gtest/gtest.h>

using namespace ado;
using oleaut::Variant;

namespace {

class Lectura : public adotest::OnEachServer {
protected:
    void SetUp() override {
        OnEachServer::SetUp();
        if (!db) return;
        db->run({QStringLiteral("CREATE TABLE personas (id INTEGER NOT NULL PRIMARY KEY, "
                                "nombre VARCHAR(30), apellido VARCHAR(30), nota TEXT)"),
                 QStringLiteral("INSERT INTO personas VALUES (1, 'Juan', NULL, '')"),
                 QStringLiteral("INSERT INTO personas VALUES (2, 'Ana', 'Pérez', NULL)")});
        cn = db->connect();
    }
    Recordset abrir(const QString& sql) {
        Recordset rs;
        rs.Open(sql, cn, adOpenKeyset, adLockBatchOptimistic, adOptionUnspecified);
        return rs;
    }
    Connection cn;
};

TEST_P(Lectura, FilasCamposYNuloDistintoDeVacio) {
    Recordset rs =
        abrir(QStringLiteral("SELECT id, nombre, apellido, nota FROM personas ORDER BY id"));
    ASSERT_FALSE(rs.adoEOF());
    EXPECT_FALSE(rs.BOF());
    EXPECT_EQ(rs.FieldCount(), 4);
    EXPECT_EQ(oleaut::toI4(rs.Fields(QStringLiteral("ID")).Value()), 1);
    EXPECT_EQ(rs.Fields(1).Value(), Variant(QStringLiteral("Juan")));
    EXPECT_TRUE(rs.Fields(QStringLiteral("apellido")).Value().isNull());
    EXPECT_EQ(rs.Fields(QStringLiteral("nota")).Value(), Variant(QStringLiteral("")));
    rs.MoveNext();
    EXPECT_EQ(rs.Fields(QStringLiteral("apellido")).Value(), Variant(QStringLiteral("Pérez")));
    EXPECT_TRUE(rs.Fields(QStringLiteral("nota")).Value().isNull());
    rs.MoveNext();
    EXPECT_TRUE(rs.adoEOF());
    EXPECT_THROW(rs.Fields(0).Value(), DatabaseError);
    EXPECT_THROW(rs.MoveNext(), DatabaseError);
    rs.MoveFirst();
    EXPECT_EQ(oleaut::toI4(rs.Fields(0).Value()), 1);
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_THROW(rs.Fields(QStringLiteral("falta")), DatabaseError);
}

TEST_P(Lectura, CampoGuardadoTrasCerrarOReabrirFallaSinRomper) {
    Recordset rs = abrir(QStringLiteral("SELECT id, nombre, apellido FROM personas ORDER BY id"));
    Field apellido = rs.Fields(2);
    rs.Close();
    for (auto leer : {+[](const Field& f) { f.Value(); }, +[](const Field& f) { f.ActualSize(); },
                      +[](const Field& f) { f.GetChunk(10); }})
        EXPECT_THROW(leer(apellido), DatabaseError);
    rs.Open(QStringLiteral("SELECT id FROM personas"), cn, adOpenKeyset, adLockBatchOptimistic,
            adOptionUnspecified);
    try {
        apellido.Value();
        ADD_FAILURE() << "a column that is no longer there was read";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.code(), kErrorItemNotFound);
    }
}

TEST_P(Lectura, SinFilasAmbosExtremos) {
    Recordset rs = abrir(QStringLiteral("SELECT * FROM personas WHERE id = 99"));
    EXPECT_TRUE(rs.BOF());
    EXPECT_TRUE(rs.adoEOF());
    EXPECT_EQ(rs.RecordCount(), 0);
}

TEST_P(Lectura, TextoLargoSeLeeEntero) {
    QString largo;
    for (int i = 0; i < 2500; ++i) largo += QStringLiteral("ñá%1 ").arg(i % 10);
    ASSERT_GT(largo.size(), 8192);  // several pieces of the driver as well
    Command cmd;
    cmd.SetActiveConnection(cn);
    cmd.SetCommandText(QStringLiteral("UPDATE personas SET nota = ? WHERE id = 1"));
    cmd.GetParameters().Append(Command::CreateParameter(QStringLiteral("nota"), adLongVarWChar,
                                                        adParamInput, long(largo.size())));
    cmd.Execute(nullptr, {Variant(largo)});

    Recordset rs = abrir(QStringLiteral("SELECT nota FROM personas WHERE id = 1"));
    Field nota = rs.Fields(0);
    EXPECT_TRUE(nota.Attributes() & adFldLong);
    EXPECT_EQ(nota.Value(), Variant(largo));
    QString junto;
    for (Variant trozo = nota.GetChunk(1024); !trozo.isNull(); trozo = nota.GetChunk(1024)) {
        EXPECT_LE(trozo.bstr().size(), 1024);
        junto += trozo.bstr();
    }
    EXPECT_EQ(junto, largo);
}

TEST_P(Lectura, ParametrosConComillas) {
    const QString nombre = QStringLiteral("O'Brien \"el\" ; --");
    Command insertar;
    insertar.SetActiveConnection(cn);
    insertar.SetCommandText(QStringLiteral("INSERT INTO personas (id, nombre) VALUES (?, ?)"));
    insertar.GetParameters().Append(
        Command::CreateParameter(QStringLiteral("id"), adInteger, adParamInput, 4));
    insertar.GetParameters().Append(
        Command::CreateParameter(QStringLiteral("nombre"), adVarWChar, adParamInput, 30));
    long afectadas = 0;
    insertar.Execute(&afectadas, {Variant(std::int32_t(3)), Variant(nombre)});
    EXPECT_EQ(afectadas, 1);

    Command buscar;
    buscar.SetActiveConnection(cn);
    buscar.SetCommandText(QStringLiteral("SELECT id FROM personas WHERE nombre = ?"));
    buscar.GetParameters().Append(Command::CreateParameter(QStringLiteral("nombre"), adVarWChar,
                                                           adParamInput, 30, Variant(nombre)));
    Recordset rs;
    rs.Open(buscar, adOpenKeyset, adLockBatchOptimistic);
    ASSERT_FALSE(rs.adoEOF());
    EXPECT_EQ(oleaut::toI4(rs.Fields(0).Value()), 3);
    EXPECT_EQ(rs.RecordCount(), 1);
}

TEST_P(Lectura, EscapeDeUnionExternaLlegaAlControlador) {
    db->run({QStringLiteral("CREATE TABLE notas (persona INTEGER, texto VARCHAR(30))"),
             QStringLiteral("INSERT INTO notas VALUES (2, 'nota de Ana')")});
    Recordset rs = abrir(QStringLiteral(
        "SELECT personas.nombre, notas.texto FROM { oj personas LEFT OUTER JOIN notas ON "
        "personas.id = notas.persona } ORDER BY personas.id"));
    EXPECT_TRUE(rs.Fields(1).Value().isNull());
    rs.MoveNext();
    EXPECT_EQ(rs.Fields(1).Value(), Variant(QStringLiteral("nota de Ana")));
}

TEST_P(Lectura, SentenciaFallidaDaEstadoSqlYTexto) {
    try {
        cn.Execute(QStringLiteral("SELECT * FROM no_existe"));
        FAIL() << "la sentencia no falló";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.code(), kErrorInCommand);
        EXPECT_EQ(e.SQLState().size(), 5);
        if (GetParam() == adotest::Server::PostgreSQL) {
            EXPECT_EQ(e.SQLState(), QStringLiteral("42P01"));
        }
        EXPECT_FALSE(e.description().isEmpty());
        EXPECT_EQ(ErrorText(e), QStringLiteral(" Error: -2147217900 Msg: ") +
                                    oleaut::systemMessage(e.code()) +
                                    QStringLiteral(" Description: ") + e.description());
        ASSERT_FALSE(cn.Errors().empty());
        EXPECT_EQ(cn.Errors().front().SQLState, e.SQLState());
        EXPECT_EQ(cn.Errors().front().NativeError, e.NativeError());
    }
    // The connection stays usable after a failed statement.
    EXPECT_EQ(abrir(QStringLiteral("SELECT * FROM personas")).RecordCount(), 2);
}

QN_ON_EACH_SERVER(Lectura);

TEST(Conexion, FuenteInexistenteFallaConEstadoDelAdministrador) {
    Connection cn;
    cn.SetConnectionString(QStringLiteral("DSN=NoExiste;"));
    try {
        cn.Open(QString(), QStringLiteral("u"), QStringLiteral("p"), adOptionUnspecified);
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.code(), kErrorProvider);
        EXPECT_EQ(e.SQLState(), QStringLiteral("IM002"));
    }
    EXPECT_EQ(cn.State(), adStateClosed);
    EXPECT_THROW(cn.Execute(QStringLiteral("SELECT 1")), DatabaseError);
}

TEST(Conexion, ProveedorDesconocido) {
    Connection cn;
    try {
        cn.Open(QStringLiteral("Provider=SQLOLEDB;Data Source=x;"));
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.code(), kErrorProviderNotFound);
    }
}

}  // namespace

namespace {

TEST(Conexion, CerrarConFilasSinLeerNoDejaManejadoresSueltos) {
    adotest::TestDatabase db(adotest::Server::SQLite);
    db.run({QStringLiteral("CREATE TABLE n (i INTEGER)"),
            QStringLiteral("INSERT INTO n VALUES (1)"),
            QStringLiteral("INSERT INTO n VALUES (2)")});
    ado::Connection cn = db.connect();
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT i FROM n"), cn, ado::adOpenKeyset, ado::adLockReadOnly);
    EXPECT_EQ(oleaut::toI4(rs.Fields(0).Value()), 1);
    cn.Close();
    // The row already read stays; the rows the driver had not given are no longer reachable.
    EXPECT_EQ(oleaut::toI4(rs.Fields(0).Value()), 1);
    EXPECT_THROW(rs.MoveLast(), ado::DatabaseError);
    cn.Open();
    EXPECT_THROW(rs.MoveNext(), ado::DatabaseError);
}

}  // namespace
