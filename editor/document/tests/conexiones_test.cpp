#include "document/conexiones.h"
#include "app/ajustes.h"
#include "oleaut/convert.h"
#include "testsupport/testdb.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct Tres {
    QString conexion, usuario, clave;
    friend bool operator==(const Tres&, const Tres&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Tres& t) {
        return os << '"' << t.conexion.toStdString() << "\" \"" << t.usuario.toStdString()
                  << "\" \"" << t.clave.toStdString() << '"';
    }
};

Tres Vars(const CConexiones& c) {
    Tres t;
    c.GetConexionVars(t.conexion, t.usuario, t.clave);
    return t;
}

Tres Datos(const CConexiones& c) {
    Tres t;
    c.GetConexionDatos(t.conexion, t.usuario, t.clave);
    return t;
}

class Conexiones : public testing::Test {
protected:
    void SetUp() override {
        const std::pair<const char*, const char*> kAjustes[] = {{"QNVarsCon", "DSN=QNVars;"},
                                                                {"QNVarsUsr", "ana"},
                                                                {"DatosCon", "DSN=Datos;"},
                                                                {"DatosUsr", "luis"}};
        for (const auto& [nombre, valor] : kAjustes)
            CAjustes::EscribirTexto(kSeccionConexion, QString::fromLatin1(nombre),
                                    QString::fromLatin1(valor));
        EscribirClaveConexion(QStringLiteral("QNVarsPwd"), QStringLiteral("sécreto;¥"));
        EscribirClaveConexion(QStringLiteral("DatosPwd"), QStringLiteral("otra"));
    }
    void SinConexion(const char* valor) {
        CAjustes::EscribirTexto(kSeccionConfiguracion, QStringLiteral("Sin Conexión"),
                                QString::fromUtf8(valor));
    }
    CConexiones c;
};

TEST_F(Conexiones, SinConexionPorDefectoSoloDatos) {
    EXPECT_EQ(Vars(c), Tres{});
    SinConexion("Sí");
    EXPECT_EQ(Vars(c), Tres{});
    EXPECT_EQ(Datos(c), (Tres{"DSN=Datos;", "luis", "otra"}));
}

TEST_F(Conexiones, ConConexionLeeLosAjustesConLaClaveDescifrada) {
    for (const char* no : {"no", "NO", "No"}) {
        SinConexion(no);
        EXPECT_EQ(Vars(c), (Tres{"DSN=QNVars;", "ana", QStringLiteral("sécreto;¥")})) << no;
    }
    // The password is stored scrambled, never as typed.
    EXPECT_NE(CAjustes::LeerTexto(kSeccionConexion, QStringLiteral("QNVarsPwd")),
              QStringLiteral("sécreto;¥"));
    EscribirClaveConexion(QStringLiteral("QNVarsPwd"), QString());
    EXPECT_EQ(Vars(c).clave, QString());
}

TEST_F(Conexiones, ConexionDelClienteReemplazaAmbas) {
    struct Caso {
        const char* entrada;
        const char* guardada;
    };
    const Caso kCasos[] = {
        {"  ODBC;DSN=Otra;  ", "DSN=Otra;"},
        {"odbc;DSN=Otra;", "DSN=Otra;"},
        {"DSN=Otra;ODBC;", "DSN=Otra;ODBC;"},
        {"ODBC", "ODBC"},
    };
    SinConexion("no");
    for (const Caso& k : kCasos) {
        c.SetConexion(QString::fromUtf8(k.entrada));
        const Tres esperado{QString::fromUtf8(k.guardada), {}, {}};
        EXPECT_EQ(c.GetConexion(), esperado.conexion);
        EXPECT_EQ(Vars(c), esperado);
        EXPECT_EQ(Datos(c), esperado);
    }
    SinConexion("Sí");
    EXPECT_EQ(Vars(c).conexion, QStringLiteral("ODBC"));
    c.SetConexion(QStringLiteral("   "));
    EXPECT_EQ(Vars(c), Tres{});
}

TEST(BaseIncluida, UnaOrdenLaCreaYDSNQNVarsLaAlcanza) {
    const QString script = QStringLiteral(QN_SCRIPTS_DIR "/crear-qnvars.sh");
    for (int vez = 0; vez < 2; ++vez) {
        QProcess p;
        p.start(QStringLiteral("bash"), {script});
        ASSERT_TRUE(p.waitForFinished(10000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        if (vez == 0) {
            ado::Connection cn = AbrirConexion(QStringLiteral("DSN=QNVars;"), {}, {});
            cn.Execute(QStringLiteral("INSERT INTO VAR_GRUPO VALUES (1, 'propio', '')"));
        }
    }
    // The second run kept the data.
    ado::Connection cn = AbrirConexion(QStringLiteral("DSN=QNVars;"), {}, {});
    EXPECT_EQ(AbrirConsulta(cn, QStringLiteral("SELECT * FROM VAR_TIPO_VARIABLE")).RecordCount(),
              6);
    EXPECT_EQ(AbrirConsulta(cn, QStringLiteral("SELECT * FROM VAR_GRUPO")).RecordCount(), 1);
}

TEST(AbrirConexion, FalloLlegaComoErrorDeBase) {
    try {
        AbrirConexion(QStringLiteral("DSN=NoHay;"), QStringLiteral("u"), QStringLiteral("p"));
        FAIL();
    } catch (const ado::DatabaseError& e) {
        EXPECT_TRUE(ado::ErrorText(e).startsWith(QStringLiteral(" Error: -2147467259 Msg: ")));
    }
}

}  // namespace
