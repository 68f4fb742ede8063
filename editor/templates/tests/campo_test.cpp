#include "templates/campo.h"
#include "templates/campos_integrados.h"

#include <gtest/gtest.h>

using namespace campos;

TEST(Campo, TipoPorLosTresPrimerosCaracteres) {
    struct Caso {
        const char* nombre;
        TipoCampo tipo;
    };
    const Caso casos[] = {
        {"QNV:0000001A", TipoCampo::Variable},
        {"CMP:00000096", TipoCampo::Integrado},
        {"CND:0001:INI", TipoCampo::Condicional},
        {"QNVX", TipoCampo::Variable},
        {"qnv:0000001A", TipoCampo::Ajeno},
        {"{QNV:0000001A}", TipoCampo::Ajeno},
        {"QN", TipoCampo::Ajeno},
        {"", TipoCampo::Ajeno},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TipoDeCampo(QString::fromUtf8(c.nombre)), c.tipo) << c.nombre;
}

TEST(Campo, NombresDeVariablesYCamposIntegrados) {
    EXPECT_EQ(NombreCampo(kPrefijoVariable, 42), "QNV:0000002A");
    EXPECT_EQ(NombreCampo(kPrefijoIntegrado, 101), "CMP:00000065");
    EXPECT_EQ(NombreCampo(kPrefijoIntegrado, kCampoSolicitud), "CMP:00000096");
    EXPECT_EQ(NombreCampo(kPrefijoVariable, 0xABCDEF01u), "QNV:ABCDEF01");
}

TEST(Campo, NumeroLeidoDelNombre) {
    struct Caso {
        const char* nombre;
        quint32 numero;
    };
    const Caso casos[] = {
        {"QNV:0000001A", 26},
        {"CMP:00000096", 150},
        {"QNV:1a", 26},
        {"QNV:0000001A}", 26},
        {"QNV:12G4", 0x12},
        {"QNV:", 0},
        {"QNV", 0},
        {"QNV:G", 0},
        {"CMP:FFFFFFFF", 0xFFFFFFFFu},
        {"QNV:123456789", 0xFFFFFFFFu},  // beyond 32 bits: the largest value, not a wrapped one
    };
    for (const auto& c : casos)
        EXPECT_EQ(NumeroDeNombre(QString::fromUtf8(c.nombre)), c.numero) << c.nombre;
}

TEST(Campo, MarcasDeSeccion) {
    EXPECT_EQ(NombreMarca(1, kRolInicio), "CND:0001:INI");
    EXPECT_EQ(NombreMarca(11, kRolInicio), "CND:000B:INI");
    EXPECT_EQ(NombreMarca(0, kRolOpcion), "CND:0000:OPC");
    EXPECT_EQ(NombreMarca(0xABCD, kRolFin), "CND:ABCD:FIN");

    struct Caso {
        const char* nombre;
        int seccion;
        const char* rol;
    };
    const Caso casos[] = {
        {"CND:000B:INI", 11, "INI"}, {"CND:000b:FIN", 11, "FIN"}, {"CND:0001:OPC", 1, "OPC"},
        {"CND:1G00:INI", 1, "INI"},   // the digits end at the first character that is none
        {"CND:000B:INIX", 0, "NIX"},  // only a name of exactly 12 characters has a number
        {"CND:0B:INI", 0, "INI"},    {"CND:", 0, "ND:"},          {"", 0, ""},
    };
    for (const auto& c : casos) {
        const QString nombre = QString::fromUtf8(c.nombre);
        EXPECT_EQ(SeccionDeMarca(nombre), c.seccion) << c.nombre;
        EXPECT_EQ(RolDeMarca(nombre), c.rol) << c.nombre;
    }
}

TEST(Campo, LimitesYExtension) {
    EXPECT_FALSE(NombreExcedeLargo(QString(99, 'N')));
    EXPECT_TRUE(NombreExcedeLargo(QString(100, 'N')));
    EXPECT_FALSE(TextoExcedeLargo(QString(2045, 'T')));
    EXPECT_TRUE(TextoExcedeLargo(QString(2046, 'T')));
    EXPECT_EQ(ExtensionCampo("CMP:00000066", "<Fecha Larga[-r2 -ts]>"), 12 + 22 + 2);
}

TEST(CamposIntegrados, ClasePorNumero) {
    struct Caso {
        quint32 numero;
        ClaseIntegrado clase;
    };
    const Caso casos[] = {
        {0, ClaseIntegrado::NoImplementado},  {99, ClaseIntegrado::NoImplementado},
        {100, ClaseIntegrado::FechaHora},     {149, ClaseIntegrado::FechaHora},
        {150, ClaseIntegrado::Solicitud},     {151, ClaseIntegrado::Vacio},
        {199, ClaseIntegrado::Vacio},         {200, ClaseIntegrado::Vacio},
        {0xFFFFFFFFu, ClaseIntegrado::Vacio},
    };
    for (const auto& c : casos) EXPECT_EQ(ClaseDeIntegrado(c.numero), c.clase) << c.numero;
    EXPECT_EQ(TipoFechaHora(112), 12);
}

TEST(CamposIntegrados, EntradasOfrecidas) {
    struct Caso {
        quint32 numero;
        const char* nombre;
    };
    const Caso casos[] = {
        {101, "Fecha Corta"},
        {102, "Fecha Larga"},
        {103, "Fecha Larga Simple"},
        {104, "Fecha Larga Simple Letras"},
        {105, "Fecha Hora Corta"},
        {110, "Hora AM/PM"},
        {111, "Hora 24"},
        {112, "Hora Larga"},
        {113, "Hora HMS"},
        {150, "Solicitar texto"},
        {106, ""},
        {1, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NombreCampoIntegrado(c.numero), QString::fromUtf8(c.nombre)) << c.numero;
    ASSERT_EQ(CamposFechaHora().size(), 9u);
    EXPECT_STREQ(CamposFechaHora()[4].descripcion, "Inserta la fecha y hora del sistema. Ej. ");
    EXPECT_STREQ(CamposFechaHora()[7].descripcion, "Inserta la hora del sistema en letras. Ej. ");
}
