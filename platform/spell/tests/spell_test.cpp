#include "spell/spell.h"
#include "testsupport/environment.h"

#include <gtest/gtest.h>
#include <QDir>

TEST(Ortografia, PalabrasSugerenciasYDiccionarioDelUsuario) {
    const QString dict = QDir::home().filePath("DICT25.U");
    ASSERT_EQ(SpellSetup(1, 2), 0);
    for (int c : {0xE1, 0xE9, 0xED, 0xF3, 0xFA, 0xFC}) EXPECT_EQ(SpellAddWordChar(c), 0);
    EXPECT_TRUE(SpellIsWordChar(QChar(0xFC)));
    ASSERT_EQ(SpellOpenUserDict(dict.toUtf8().constData(), nullptr), 0);

    EXPECT_TRUE(SpellCheckWord(QStringLiteral("canción")));
    EXPECT_FALSE(SpellCheckWord(QStringLiteral("cancion")));
    EXPECT_TRUE(SpellSuggest(QStringLiteral("cancion")).contains(QStringLiteral("canción")));

    EXPECT_FALSE(SpellCheckWord(QStringLiteral("Radidar")));
    EXPECT_TRUE(SpellAddWord(QStringLiteral("Radidar")));
    EXPECT_TRUE(SpellCheckWord(QStringLiteral("Radidar")));
    EXPECT_EQ(testsupport::readFile(dict), QByteArray("Radidar\n"));

    // Closed and opened again, the word comes back from the user's list.
    EXPECT_EQ(SpellOpenUserDict(nullptr, nullptr), 0);
    ASSERT_EQ(SpellSetup(1, 2), 0);
    ASSERT_EQ(SpellOpenUserDict(dict.toUtf8().constData(), nullptr), 0);
    EXPECT_TRUE(SpellCheckWord(QStringLiteral("Radidar")));
}

TEST(Ortografia, SinDiccionarioNadaSeMarcaMal) {
    SpellSetDictionaryBase(QDir::home().filePath("no-existe"));
    EXPECT_EQ(SpellSetup(1, 2), 1);
    EXPECT_TRUE(SpellCheckWord(QStringLiteral("xqzw")));
    EXPECT_TRUE(SpellSuggest(QStringLiteral("xqzw")).isEmpty());
}
