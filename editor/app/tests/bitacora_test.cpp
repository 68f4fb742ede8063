#include "app/bitacora.h"
#include "app/ajustes.h"
#include "app/carpetas.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QByteArray contenido() {
    QFile f(CCarpetas::RutaBitacora());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(Bitacora, ApagadaSoloEscribeLoQueSiempreSeEscribe) {
    g_bBitacora = false;
    Bitacora("ResolverPlantilla: %s", "Inicio");
    EXPECT_TRUE(contenido().isEmpty());
    BitacoraSiempre("SetFont: SetTerFont %s", "falló");
    const QString texto = QString::fromUtf8(contenido());
    const QRegularExpression linea(
        QStringLiteral("^\\d\\d/\\d\\d/\\d{4} - \\d\\d:\\d\\d\\.\\d\\d - 2, 7, 1, 0 - SetFont: "
                       "SetTerFont falló\r\n$"));
    EXPECT_TRUE(linea.match(texto).hasMatch()) << texto.toStdString();
}

TEST(Bitacora, EncendidaAgregaSinTruncar) {
    QFile f(CCarpetas::RutaBitacora());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("anterior\r\n");
    f.close();
    g_bBitacora = true;
    Bitacora("PonerValorVariable: Inicio: '%s'<-'%s'", "Nombre", "Año 2024");
    Bitacora("PonerValorVariable: Final");
    const QList<QByteArray> lineas = contenido().split('\n');
    ASSERT_EQ(lineas.size(), 4);  // three lines and the empty rest after the last "\n"
    EXPECT_EQ(lineas[0], "anterior\r");
    EXPECT_TRUE(
        lineas[1].endsWith(" - 2, 7, 1, 0 - PonerValorVariable: Inicio: 'Nombre'<-'Año 2024'\r"));
    EXPECT_TRUE(lineas[2].endsWith(" - PonerValorVariable: Final\r"));
}
