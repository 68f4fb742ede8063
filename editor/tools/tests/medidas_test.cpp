#include "tools/medidas.h"

#include <gtest/gtest.h>

namespace {

TEST(Medidas, TwipsATexto) {
    const struct {
        int twips;
        const char* texto;
    } kCasos[] = {
        {0, "0,00 cm"},   {567, "1,00 cm"},     {1701, "3,00 cm"}, {-5, "0,00 cm"},
        {850, "1,50 cm"}, {56700, "100,00 cm"}, {1, "0,00 cm"},
    };
    for (const auto& c : kCasos)
        EXPECT_EQ(TwipsATexto(c.twips), QString::fromUtf8(c.texto)) << c.twips;
}

TEST(Medidas, TextoATwips) {
    const struct {
        const char* texto;
        int twips;
    } kCasos[] = {
        {"2,5 cm", 1417},  {"1 pda", 1440},
        {"1 PDA", 1440},   {"1,5", 850},
        {"1.5", 850},      {"cm", 0},
        {"", 0},           {"  3 cm", 1701},
        {"-1 cm", -567},   {"0,5pda", 720},
        {"2,5 Cm", 1417},  {"abc 3", 0},
        {"1e2 cm", 56700}, {"99999999 pda", 2147483647},
    };
    for (const auto& c : kCasos)
        EXPECT_EQ(TextoATwips(QString::fromUtf8(c.texto)), c.twips) << c.texto;
}

// What is shown reads back as the same length, to the display's precision.
TEST(Medidas, LoMostradoSeLeeIgual) {
    for (int twips : {0, 567, 1417, 1701, 850, 12240})
        EXPECT_NEAR(TextoATwips(TwipsATexto(twips)), twips, 3) << twips;
}

}  // namespace
