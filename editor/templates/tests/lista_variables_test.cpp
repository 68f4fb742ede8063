#include "templates/lista_variables.h"

#include <gtest/gtest.h>

// A store under a name that is already there must replace its value: since lookups return the
// first pair that matches, a second pair would leave the old value visible.
TEST(ListaVariables, UnParPorNombreConLaPrimeraGrafia) {
    CListaVariables lista;
    lista.PonerValor("NOMBRE", "Ana");
    lista.PonerValor("Fecha", "hoy");
    lista.PonerValor("nombre", "Luis");
    EXPECT_EQ(lista.ObtenerValor("Nombre"), "Luis");
    ASSERT_NE(lista.Buscar("nombre"), nullptr);
    EXPECT_EQ(lista.Buscar("nombre")->m_strNombre, "NOMBRE");
    EXPECT_EQ(lista.Buscar("nombre"), lista.Buscar("NOMBRE"));
    EXPECT_EQ(lista.ObtenerValor("FECHA"), "hoy");
}

TEST(ListaVariables, MayusculasDeTodaLaPaginaDeCodigos) {
    struct Caso {
        const char* guardado;
        const char* otraGrafia;
    };
    const Caso casos[] = {
        {"AÑO", "año"},   {"ÉXITO", "éxito"}, {"Ángel", "áNGEL"}, {"ŠARKA", "šarka"},
        {"ŸVES", "ÿves"}, {"ŒUVRE", "œuvre"}, {"ÞORN", "þorn"},
    };
    CListaVariables lista;
    for (const auto& c : casos) {
        lista.PonerValor(QString::fromUtf8(c.guardado), "1");
        lista.PonerValor(QString::fromUtf8(c.otraGrafia), "2");
        EXPECT_EQ(lista.ObtenerValor(QString::fromUtf8(c.guardado)), "2") << c.guardado;
        EXPECT_EQ(lista.Buscar(QString::fromUtf8(c.otraGrafia))->m_strNombre,
                  QString::fromUtf8(c.guardado));
    }
    // Letters that differ in more than case stay apart.
    lista.PonerValor("ANO", "3");
    EXPECT_EQ(lista.ObtenerValor(QString::fromUtf8("AÑO")), "2");
    EXPECT_EQ(lista.ObtenerValor("ANO"), "3");
}

TEST(ListaVariables, BlancosFinalesFueraYLosInicialesSeQuedan) {
    CListaVariables lista;
    lista.PonerValor("Cliente  ", "  Pérez \t ");
    EXPECT_EQ(lista.ObtenerValor("Cliente"), QString::fromUtf8("  Pérez"));
    EXPECT_EQ(lista.Buscar("Cliente")->m_strNombre, "Cliente");
    // A key with trailing blanks reaches the same pair instead of adding one no lookup would find.
    lista.PonerValor("CLIENTE ", "Gómez");
    EXPECT_EQ(lista.ObtenerValor("Cliente"), QString::fromUtf8("Gómez"));
    EXPECT_EQ(lista.ObtenerValor("cliente "), QString::fromUtf8("Gómez"));
    // A no-break space is text, not a blank.
    lista.PonerValor("Nbsp", QString::fromUtf8("a\u00a0"));
    EXPECT_EQ(lista.ObtenerValor("Nbsp"), QString::fromUtf8("a\u00a0"));
}

TEST(ListaVariables, NombresAusentesVacioYLimpiar) {
    CListaVariables lista;
    EXPECT_EQ(lista.ObtenerValor("Nunca"), "");
    EXPECT_EQ(lista.Buscar("Nunca"), nullptr);
    lista.PonerValor("", "sin nombre");
    EXPECT_EQ(lista.ObtenerValor(""), "sin nombre");
    lista.PonerValor("Otra", "x");
    EXPECT_EQ(lista.ObtenerValor("OTRA"), "x");

    lista.Limpiar();
    EXPECT_EQ(lista.ObtenerValor(""), "");
    EXPECT_EQ(lista.ObtenerValor("Otra"), "");
    EXPECT_EQ(lista.Buscar("Otra"), nullptr);
    lista.PonerValor("otra", "y");
    EXPECT_EQ(lista.Buscar("OTRA")->m_strNombre, "otra");
}
