#include "document/papel.h"
#include "app/ruta_abreviada.h"

#include <gtest/gtest.h>

namespace {

TEST(Papel, DeteccionPorMedidas) {
    struct Caso {
        int ancho, alto, codigo;
    };
    const Caso kCasos[] = {
        {11906, 16838, 9},  // A4 as other programs give it; codes 9 and 10 share it
        {11903 + 15, 16834 - 15, 9},
        {11903 + 16, 16834, 1},  // just outside the tolerance: nothing matches
        {6462, 9182, 31},        // 114 x 162 mm
        {12240, 15840, 1},       // letter, shared with code 2
        {15840, 24480, 3},
        {24480, 15840, 4},
        {12189, 15587, 15},
        {9978, 7085, 35},
        {100, 100, 1},
    };
    for (const Caso& c : kCasos)
        EXPECT_EQ(DetectarTamanoPapel(c.ancho, c.alto), c.codigo) << c.ancho << "x" << c.alto;
}

TEST(Papel, DimensionesDeCadaCodigo) {
    int ancho = 0, alto = 0;
    ASSERT_TRUE(GetDimensionesPapel(9, ancho, alto));
    EXPECT_EQ(ancho, 11903);  // 210 mm x 5668 / 100, rounded
    EXPECT_EQ(alto, 16834);
    ASSERT_TRUE(GetDimensionesPapel(7, ancho, alto));
    EXPECT_EQ(ancho, 10440);
    EXPECT_EQ(alto, 15120);
    for (int codigo : {0, 14, 16, 20, 23, 37, -1}) {
        EXPECT_FALSE(GetDimensionesPapel(codigo, ancho, alto)) << codigo;
    }
    // Every code the detection knows reads back as itself or as a code listed before it.
    for (int codigo : {1, 3, 5, 6, 8, 11, 12, 13, 24, 25, 26, 27, 28, 29, 30, 32, 33, 34, 36}) {
        ASSERT_TRUE(GetDimensionesPapel(codigo, ancho, alto)) << codigo;
        if (codigo != 27) {
            EXPECT_EQ(DetectarTamanoPapel(ancho, alto), codigo) << codigo;
        }
    }
}

TEST(RutaAbreviada, CabezaYColaDeRutasLargas) {
    struct Caso {
        QString ruta;
        QString texto;
    };
    const Caso kCasos[] = {
        // 54 and 55 characters: whole
        {"/home/u/Documentos/Informes/Carta-Enero-2026-Final.dqn",
         "/home/u/Documentos/Informes/Carta-Enero-2026-Final.dqn"},
        {"/home/u/Documentos/Informes/Carta-Enero-2026-Final1.dqn",
         "/home/u/Documentos/Informes/Carta-Enero-2026-Final1.dqn"},
        // the head ends at the first separator from the tenth character, the tail at its last
        // separator within its first 21 characters
        {"/home/Usuario/Documentos/Proyectos/2026/Informes/Trimestrales/Resumen-Final.dqn",
         "/home/Usuario/.../Trimestrales/Resumen-Final.dqn"},
        // separators only before the tenth character: the last of them
        {"/abcd/fgh/" + QString(50, QLatin1Char('q')), "/abcd/fgh/..."},
        // none after the sixth: five characters
        {"/srv/" + QString(60, QLatin1Char('y')), "/srv//..."},
        // no separator in the tail's first 21: its leftmost one after them
        {"/home/usuario/" + QString(33, QLatin1Char('a')) + "/bbbbb/ccccc",
         "/home/usuario/.../bbbbb/ccccc"},
        {"/a/b/c/d/e/f/" + QString(50, QLatin1Char('x')), "/a/b/c/d/e/..."},
    };
    for (const Caso& c : kCasos) EXPECT_EQ(TextoRutaAbreviada(c.ruta), c.texto) << c.ruta.size();
}

}  // namespace
