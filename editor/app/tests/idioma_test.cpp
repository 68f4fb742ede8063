// Qt's own texts and the locale of the standard dialogs are Spanish.

#include "app/idioma.h"

#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

TEST(Idioma, TextosDeQtYNumerosEnEspanol) {
    InstalarIdioma();
    EXPECT_EQ(QLocale().language(), QLocale::Spanish);
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1).right(2), QStringLiteral(",5"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    EXPECT_EQ(QCoreApplication::translate("QMdiSubWindow", "&Close"), QStringLiteral("&Cerrar"));
}
