#include "tools/numero_letras.h"

#include <gtest/gtest.h>

#include <climits>

TEST(NumeroLetras, Convertir) {
    struct Caso {
        int valor;
        const char* esperado;
    };
    const Caso casos[] = {
        {0, "cero"},
        {1, "uno"},
        {16, "dieciséis"},
        {17, "diecisiete"},
        {22, "veintidós"},
        {29, "veintinueve"},
        {30, "treinta"},
        {31, "treinta y uno"},
        {45, "cuarenta y cinco"},
        {-45, "cuarenta y cinco"},
        {99, "noventa y nueve"},
        {100, "cien"},
        {101, "ciento uno"},
        {245, "doscientos cuarenta y cinco"},
        {700, "setecientos"},
        {999, "novecientos noventa y nueve"},
        {1000, "mil"},
        {1001, "mil uno"},
        {2000, "dos mil"},
        {2026, "dos mil veintiséis"},
        {21000, "veintiuno mil"},
        {100000, "cien mil"},
        {101100, "ciento uno mil cien"},
        {999999, "novecientos noventa y nueve mil novecientos noventa y nueve"},
        {1000000, "un millón"},
        {1100000, "un millón cien mil"},
        {2000001, "dos millones uno"},
        {21000000, "veintiuno millones"},
        {INT_MAX,
         "dos mil ciento cuarenta y siete millones cuatrocientos ochenta y tres mil "
         "seiscientos cuarenta y siete"},
        // Its absolute value does not fit an int; it still gets the text of that value.
        {INT_MIN,
         "dos mil ciento cuarenta y siete millones cuatrocientos ochenta y tres mil "
         "seiscientos cuarenta y ocho"},
    };
    const CNumeroLetras letras;
    for (const auto& c : casos)
        EXPECT_EQ(letras.Convertir(c.valor), QString::fromUtf8(c.esperado)) << c.valor;
}
