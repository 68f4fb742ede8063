#include "base/cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, EveryByteRoundTrips) {
    QByteArray all;
    for (int i = 0; i < 256; ++i) all.append(static_cast<char>(i));
    EXPECT_EQ(cp1252::encode(cp1252::decode(all)), all);
}

TEST(Cp1252, HighRangeAndFallback) {
    EXPECT_EQ(cp1252::decode("\x80\x9a"), QString::fromUtf8("€š"));
    EXPECT_EQ(cp1252::encode(QString::fromUtf8("ñÁ€")), QByteArray("\xf1\xc1\x80"));
    EXPECT_EQ(cp1252::encode(QString::fromUtf8("a\u4e2d")), QByteArray("a?"));
}

TEST(Cp1252, CompareNoCaseCoversAccentedLetters) {
    struct Caso {
        const char* a;
        const char* b;
        int esperado;
    };
    const Caso casos[] = {
        {"Año", "AÑO", 0},  {"ÉXITO", "éxito", 0}, {"Šal", "šAL", 0}, {"ÿ", "Ÿ", 0},
        {"abc", "abd", -1}, {"ab", "a", 1},        {"", "", 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(cp1252::compareNoCase(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.esperado)
            << c.a << " / " << c.b;
}
