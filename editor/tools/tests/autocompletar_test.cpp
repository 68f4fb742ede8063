#include "tools/autocompletar.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Autocompletar, LecturaDeUnaLinea) {
    const struct {
        const char* linea;
        bool valida;
        const char* clave;
        const char* valor;
    } kCasos[] = {
        {"atte\tAtentamente", true, "atte", "Atentamente"},
        {"  dr\t  doctor  ", true, "dr", "doctor"},
        {"abc\tx\ty", true, "abc", "y"},
        {"\tsin clave", false, "", ""},
        {"sin tabulador", false, "", ""},
        {"", false, "", ""},
    };
    for (const auto& c : kCasos) {
        CParAutocompletar par;
        ASSERT_EQ(LeerLineaAutocompletar(QString::fromUtf8(c.linea), par), c.valida) << c.linea;
        if (!c.valida) continue;
        EXPECT_EQ(par.strClave, QString::fromUtf8(c.clave)) << c.linea;
        EXPECT_EQ(par.strValor, QString::fromUtf8(c.valor)) << c.linea;
    }
}

TEST(Autocompletar, GuardaEnWindows1252YLeeCrLf) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("Autocompletar.dat"));
    EXPECT_TRUE(LeerAutocompletar(ruta).isEmpty());
    ASSERT_EQ(EscribirAutocompletar(ruta, {QStringLiteral("sr\tseñor"), QStringLiteral("x\ty")}),
              EResultadoAutocompletar::Guardado);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("sr\tse\xF1or\nx\ty\n"));
    f.close();
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("uno\t1\r\nmala\r\ndos\t2\r\n");
    f.close();
    const QList<CParAutocompletar> pares = LeerAutocompletar(ruta);
    ASSERT_EQ(pares.size(), 2);
    EXPECT_EQ(pares.at(0).strValor, QStringLiteral("1"));
    EXPECT_EQ(pares.at(1).strClave, QStringLiteral("dos"));
}

TEST(Autocompletar, CarpetaInexistenteNoSeCrea) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("no/hay/Autocompletar.dat"));
    EXPECT_EQ(EscribirAutocompletar(ruta, {QStringLiteral("a\tb")}),
              EResultadoAutocompletar::NoCreado);
}

}  // namespace
