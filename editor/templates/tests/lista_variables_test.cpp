#include "templates/lista_variables.h"

#include <gtest/gtest.h>
#include <QStringList>

class ListaVariables : public ::testing::Test {
protected:
    QStringList Nombres() const {
        QStringList nombres;
        for (int i = 0; i < lista.Cantidad(); ++i) nombres << lista.Par(i).m_strNombre;
        return nombres;
    }

    CListaVariables lista;
};

TEST_F(ListaVariables, UnParPorNombreConLaPrimeraGrafia) {
    lista.PonerValor("NOMBRE", "Ana");
    lista.PonerValor("Fecha", "hoy");
    lista.PonerValor("nombre", "Luis");
    EXPECT_EQ(lista.ObtenerValor("Nombre"), "Luis");
    EXPECT_EQ(Nombres(), QStringList({"NOMBRE", "Fecha"}));
}

TEST_F(ListaVariables, MayusculasDeTodaLaPaginaDeCodigos) {
    struct Caso {
        const char* guardado;
        const char* buscado;
    };
    const Caso casos[] = {
        {"AÑO", "año"},   {"ÉXITO", "éxito"}, {"Ángel", "áNGEL"}, {"ŠARKA", "šarka"},
        {"ŸVES", "ÿves"}, {"ŒUVRE", "œuvre"}, {"ÞORN", "þorn"},
    };
    for (const auto& c : casos) {
        lista.PonerValor(QString::fromUtf8(c.guardado), "1");
        lista.PonerValor(QString::fromUtf8(c.buscado), "2");
        EXPECT_EQ(lista.ObtenerValor(QString::fromUtf8(c.guardado)), "2") << c.guardado;
    }
    EXPECT_EQ(lista.Cantidad(), 7);
    // Letters that differ in more than case stay apart.
    lista.PonerValor("ANO", "3");
    EXPECT_EQ(lista.ObtenerValor(QString::fromUtf8("AÑO")), "2");
    EXPECT_EQ(lista.Cantidad(), 8);
}

TEST_F(ListaVariables, BlancosFinalesFueraYLosInicialesSeQuedan) {
    lista.PonerValor("Cliente  ", "  Pérez \t ");
    EXPECT_EQ(lista.ObtenerValor("Cliente"), QString::fromUtf8("  Pérez"));
    EXPECT_EQ(Nombres(), QStringList({"Cliente"}));
    // A key with trailing blanks reaches the same pair instead of adding one no lookup would find.
    lista.PonerValor("CLIENTE ", "Gómez");
    EXPECT_EQ(lista.Cantidad(), 1);
    EXPECT_EQ(lista.ObtenerValor("cliente "), QString::fromUtf8("Gómez"));
    // A no-break space is text, not a blank.
    lista.PonerValor("Nbsp", QString::fromUtf8("a\u00a0"));
    EXPECT_EQ(lista.ObtenerValor("Nbsp"), QString::fromUtf8("a\u00a0"));
}

TEST_F(ListaVariables, NombresAusentesVacioYLimpiar) {
    EXPECT_EQ(lista.ObtenerValor("Nunca"), "");
    EXPECT_EQ(lista.Buscar("Nunca"), nullptr);
    lista.PonerValor("", "sin nombre");
    EXPECT_EQ(lista.ObtenerValor(""), "sin nombre");
    lista.PonerValor("Otra", "x");
    ASSERT_NE(lista.Buscar("OTRA"), nullptr);
    EXPECT_EQ(lista.Buscar("OTRA")->m_strValor, "x");

    lista.Limpiar();
    EXPECT_EQ(lista.Cantidad(), 0);
    EXPECT_EQ(lista.ObtenerValor(""), "");
    EXPECT_EQ(lista.ObtenerValor("Otra"), "");
    lista.PonerValor("Nueva", "y");
    EXPECT_EQ(Nombres(), QStringList({"Nueva"}));
}
