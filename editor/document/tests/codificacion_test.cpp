#include "document/codificacion.h"
#include "app/ajustes.h"

#include <gtest/gtest.h>

namespace {

TEST(Codificacion, DosVecesRestaura) {
    QByteArray datos("{\\rtf1 \x00\xff\xa7 fin}", 16);
    const QByteArray original = datos;
    CodificarBytes(datos, ClaveEditor());
    EXPECT_NE(datos, original);
    EXPECT_EQ(datos.size(), original.size());
    CodificarBytes(datos, ClaveEditor());
    EXPECT_EQ(datos, original);

    for (const QString& clave :
         {QStringLiteral("señal€Ÿ§"), QStringLiteral("漢字 y ñ"), QString()}) {
        QString s = clave;
        CodificarClave(s, 0x5C);
        EXPECT_EQ(s.size(), clave.size());
        CodificarClave(s, 0x5C);
        EXPECT_EQ(s, clave);
    }
}

TEST(Codificacion, LaClaveVieneDeLosAjustes) {
    EXPECT_EQ(ClaveEditor(), kClaveEditorPorDefecto);
    CAjustes::EscribirEntero(kSeccionConfiguracion, QStringLiteral("ClaveCodificación"), 17);
    EXPECT_EQ(ClaveEditor(), 17);
    CAjustes::EscribirEntero(kSeccionConfiguracion, QStringLiteral("ClaveCodificación"), 300);
    EXPECT_EQ(ClaveEditor(), kClaveEditorPorDefecto);
}

}  // namespace
