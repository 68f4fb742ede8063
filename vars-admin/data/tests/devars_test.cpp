#include "data/devars.h"
#include "oleaut/convert.h"
#include "testsupport/basevars.h"
#include "testsupport/on_each_server.h"

#include <gtest/gtest.h>

using oleaut::Variant;

namespace {

Variant I4(long v) {
    return Variant(std::int32_t(v));
}

class Vars : public adotest::OnEachServer {
protected:
    void SetUp() override {
        OnEachServer::SetUp();
        if (!db) return;
        varstest::CrearBaseVars(*db);
        de = CrearDeVars();
    }

    // Saves a new variable as the variable editor does: draws the key, adds the row, rewrites
    // the memberships.
    long Agregar(const QString& nombre, const QString& radidar = {}, std::vector<int> grupos = {}) {
        const long nClave = ProximaVariable(*de);
        ado::Recordset rs = de->Open(QStringLiteral("VAR_VARIABLE"));
        rs.AddNew();
        const std::pair<const char*, Variant> kValores[] = {
            {"var_variable", I4(nClave)},
            {"var_nombre", Variant(nombre)},
            {"var_tipo", Variant(std::int16_t(3))},
            {"var_multiple", Variant(std::int16_t(0))},
            {"var_dato1", Variant("")},
            {"var_dato2", Variant("")},
            {"var_observacion", Variant("")},
            {"var_radidar", Variant(radidar)}};
        for (const auto& [campo, valor] : kValores)
            rs.Fields(QString::fromLatin1(campo)).SetValue(valor);
        rs.Update();
        rs.Close();
        ReescribirGrupos(*de, nClave, grupos);
        return nClave;
    }
    void AgregarGrupo(int nGrupo, const QString& nombre) {
        ado::Recordset rs = de->Open(QStringLiteral("VAR_GRUPO"));
        rs.AddNew();
        rs.Fields(QStringLiteral("var_grupo")).SetValue(I4(nGrupo));
        rs.Fields(QStringLiteral("var_nombre")).SetValue(Variant(nombre));
        rs.Fields(QStringLiteral("var_descripcion")).SetValue(Variant(""));
        rs.Update();
        rs.Close();
    }
    std::vector<QString> Nombres(ado::Recordset rs, const char* campo = "var_nombre") {
        std::vector<QString> out;
        for (; !rs.adoEOF(); rs.MoveNext())
            out.push_back(oleaut::toBstr(rs.Fields(QString::fromLatin1(campo)).Value()));
        return out;
    }
    long Membresias(long nVariable) {
        ado::Recordset rs = de->Open(QStringLiteral("VAR_VARIABLES_X_GRUPO"));
        rs.SetFilter(QStringLiteral("var_variable = %1").arg(nVariable));
        const long n = rs.RecordCount();
        rs.Close();
        return n;
    }

    std::unique_ptr<forms::DataEnvironment> de;
};

TEST_P(Vars, ClavesNuevas) {
    EXPECT_EQ(ProximaVariable(*de), 1);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Agregar(QStringLiteral("v%1").arg(i)), i);
    BorrarVariable(*de, 3);
    EXPECT_EQ(ProximaVariable(*de), 6);
    BorrarVariable(*de, 5);
    EXPECT_EQ(ProximaVariable(*de), 5);
}

TEST_P(Vars, MembresiasReescritasYBorradas) {
    AgregarGrupo(1, QStringLiteral("Uno"));
    AgregarGrupo(2, QStringLiteral("Dos"));
    const long nSinGrupo = Agregar(QStringLiteral("suelta"));
    EXPECT_EQ(Membresias(nSinGrupo), 0);

    const long n = Agregar(QStringLiteral("b"), {}, {2, 1});
    ReescribirGrupos(*de, n, {2, 1});
    EXPECT_EQ(Membresias(n), 2);
    ReescribirGrupos(*de, n, {1});
    EXPECT_EQ(Membresias(n), 1);
    const long nOtra = Agregar(QStringLiteral("a"), {}, {1});

    EXPECT_EQ(Nombres(de->Open(QStringLiteral("VarsXGrupo"), {I4(1)})),
              (std::vector<QString>{"a", "b"}));
    EXPECT_TRUE(de->Open(QStringLiteral("VarsXGrupo"), {I4(2)}).adoEOF());

    // A deleted group keeps its membership rows; a deleted variable takes its own along.
    ado::Recordset grupos = de->Open(QStringLiteral("VAR_GRUPO"));
    grupos.SetFilter(QStringLiteral("var_grupo=1"));
    grupos.Delete();
    grupos.Close();
    EXPECT_EQ(Membresias(nOtra), 1);
    BorrarVariable(*de, nOtra);
    EXPECT_EQ(Membresias(nOtra), 0);
    EXPECT_EQ(Membresias(n), 1);
}

TEST_P(Vars, ListadosImpresos) {
    ado::Recordset formatos = de->Open(QStringLiteral("VAR_RADIDAR"));
    formatos.AddNew();
    formatos.Fields(QStringLiteral("var_id_radidar")).SetValue(I4(1));
    formatos.Fields(QStringLiteral("var_nombre")).SetValue(Variant("Moneda"));
    formatos.Fields(QStringLiteral("var_radidar")).SetValue(Variant("#,##0.00"));
    formatos.Update();
    formatos.Close();
    AgregarGrupo(7, QStringLiteral("Siete"));
    AgregarGrupo(3, QStringLiteral("Tres"));
    Agregar(QStringLiteral("zeta"), QStringLiteral("Moneda"), {7, 3});
    Agregar(QStringLiteral("alfa"), QStringLiteral("NoExiste"), {7});
    Agregar(QStringLiteral("media"), {}, {});

    ado::Recordset todas = de->Open(QStringLiteral("VarsYRadidars"));
    EXPECT_EQ(Nombres(todas), (std::vector<QString>{"alfa", "media", "zeta"}));
    todas.MoveFirst();
    EXPECT_EQ(todas.Fields(QStringLiteral("var_nombre_tipo")).Value(),
              Variant(QStringLiteral("Dato enviado por aplicación")));
    EXPECT_EQ(todas.Fields(QStringLiteral("var_radidar_nombre")).Value(), Variant("NoExiste"));
    EXPECT_TRUE(todas.Fields(QStringLiteral("var_radidar")).Value().isNull());
    todas.MoveLast();
    EXPECT_EQ(todas.Fields(QStringLiteral("var_radidar")).Value(), Variant("#,##0.00"));

    ado::Recordset porGrupo = de->Open(QStringLiteral("VarsYRadidarsxGrupo_Grouping"));
    EXPECT_EQ(Nombres(porGrupo, "var_nombre_grupo"), (std::vector<QString>{"Tres", "Siete"}));
    porGrupo.SetFilter(QStringLiteral("var_grupo = 7"));
    EXPECT_EQ(Nombres(porGrupo.Fields(QStringLiteral("VarsYRadidarsxGrupo")).Chapter()),
              (std::vector<QString>{"alfa", "zeta"}));
}

QN_ON_EACH_SERVER(Vars);

TEST(Propietario, SeQuitaSoloDondeNoHayEsquemas) {
    struct Caso {
        const char* texto;
        const char* sinEsquemas;
    };
    const Caso kCasos[] = {
        {"dbo.VAR_GRUPO", "VAR_GRUPO"},
        {"SELECT dbo.T.a FROM dbo.T, {oj DBO.U}", "SELECT T.a FROM T, {oj U}"},
        {"SELECT 'dbo.x' FROM dbo.T", "SELECT 'dbo.x' FROM T"},
        {"SELECT mydbo.x FROM T", "SELECT mydbo.x FROM T"},
    };
    for (const Caso& c : kCasos) {
        EXPECT_EQ(AdaptarPropietario(QString::fromUtf8(c.texto), false),
                  QString::fromUtf8(c.sinEsquemas));
        EXPECT_EQ(AdaptarPropietario(QString::fromUtf8(c.texto), true), QString::fromUtf8(c.texto));
    }
}

}  // namespace
