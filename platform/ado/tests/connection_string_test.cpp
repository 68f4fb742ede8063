#include "connection_string.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* entrada;
    const char* usuario;
    const char* clave;
    const char* odbc;
    bool shaping;
    bool conocido;
};

const Caso kCasos[] = {
    {"PROVIDER=MSDataShape;DATA PROVIDER=MSDASQL.1;Persist Security Info=False;Data Source=QNVars;",
     "", "", "DSN=QNVars;", true, true},
    {"DSN=QNVars;", "", "", "DSN=QNVars;", false, true},
    {"driver={sql server};SERVER=(local);Database=QNVars;", "ana", "x;y}",
     "driver=sql server;SERVER=(local);Database=QNVars;UID=ana;PWD={x;y}}};", false, true},
    {"DSN=Datos;UID=viejo;PWD=viejo;", "nuevo", "", "DSN=Datos;PWD=viejo;UID=nuevo;", false, true},
    {"Provider=MSDASQL;Data Source=Datos;User ID=u;Password=p;", "", "", "DSN=Datos;UID=u;PWD=p;",
     false, true},
    {"Provider=SQLOLEDB;Data Source=x;", "", "", "DSN=x;", false, false},
};

TEST(CadenaConexion, ProveedoresYCredenciales) {
    for (const Caso& c : kCasos) {
        const auto r = ado::detail::driverConnection(
            QString::fromUtf8(c.entrada), QString::fromUtf8(c.usuario), QString::fromUtf8(c.clave));
        EXPECT_EQ(r.odbcString, QString::fromUtf8(c.odbc)) << c.entrada;
        EXPECT_EQ(r.shaping, c.shaping) << c.entrada;
        EXPECT_EQ(r.knownProvider, c.conocido) << c.entrada;
    }
}

TEST(CadenaConexion, ValorEntreLlavesConPuntoYComa) {
    const auto a = ado::detail::parseConnectionString(QStringLiteral("PWD={a;b}}c};DSN=x"));
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].second, QStringLiteral("a;b}c"));
    EXPECT_EQ(a[1].second, QStringLiteral("x"));
}

}  // namespace
