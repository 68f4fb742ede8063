#include "app/ajustes.h"

#include <gtest/gtest.h>

namespace {
QString u(const char* s) {
    return QString::fromUtf8(s);
}
}  // namespace

TEST(Ajustes, ReglaSiNo) {
    struct Caso {
        const char* valor;
        bool si;
        bool siBitacora;
    };
    const Caso casos[] = {
        {"No", false, false}, {"no", false, false},        {"NO", false, false},
        {"nO", false, false}, {"Sí", true, true},          {"SÍ", true, true},
        {"sí", true, true},   {"Si", true, false},         {"", true, false},
        {"No ", true, false}, {"cualquiera", true, false},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(CAjustes::EsSi(u(c.valor)), c.si) << c.valor;
        EXPECT_EQ(CAjustes::EsSiBitacora(u(c.valor)), c.siBitacora) << c.valor;
    }
}

TEST(Ajustes, CadaValorAusenteTomaSuDefecto) {
    for (const CAjuste& a : CAjustes::Tabla()) {
        if (!a.porDefecto) continue;
        const QString s = u(a.seccion), n = u(a.nombre), def = u(a.porDefecto);
        switch (a.tipo) {
            case TipoAjuste::Texto:
                EXPECT_EQ(CAjustes::LeerTexto(s, n), def) << a.nombre;
                break;
            case TipoAjuste::Entero:
                EXPECT_EQ(CAjustes::LeerEntero(s, n), def.toInt()) << a.nombre;
                break;
            case TipoAjuste::SiNo:
            case TipoAjuste::SiNoExacto:
                EXPECT_EQ(CAjustes::LeerSiNo(s, n), def == u("Sí")) << a.nombre;
                break;
        }
    }
    EXPECT_EQ(CAjustes::LeerEntero(kSeccionConfiguracion, u("AutoGuardarMins")), 10);
    EXPECT_TRUE(CAjustes::LeerSiNo(kSeccionConfiguracion, u("Sin Conexión")));
    EXPECT_EQ(CAjustes::LeerTexto(kSeccionRecientes, u("Font3")), u("** NO EXISTE **"));
    EXPECT_EQ(CAjustes::VistaPorDefecto(1024), 1);
    EXPECT_EQ(CAjustes::VistaPorDefecto(800), 0);
    EXPECT_EQ(CAjustes::ZoomPorDefecto(800), 100);
    EXPECT_EQ(CAjustes::ZoomPorDefecto(640), 95);
}

TEST(Ajustes, BitacoraSoloConSiAcentuado) {
    LeerBanderaBitacora();
    EXPECT_FALSE(g_bBitacora);
    CAjustes::EscribirTexto(kSeccionConfiguracion, u("Bitácora"), u("Si"));
    LeerBanderaBitacora();
    EXPECT_FALSE(g_bBitacora);
    CAjustes::EscribirTexto(kSeccionConfiguracion, u("Bitácora"), u("SÍ"));
    LeerBanderaBitacora();
    EXPECT_TRUE(g_bBitacora);
}

TEST(Ajustes, BanderasDelProgramaYBorrado) {
    CAjustes::EscribirSiNo(kSeccionConfiguracion, u("GuardarEnRTF"), false);
    CAjustes::EscribirTexto(kSeccionConfiguracion, u("RevisarOrtografía"), u("si"));
    LeerBanderasPrograma();
    EXPECT_FALSE(g_bGuardarEnRTF);
    EXPECT_TRUE(g_bRevisarOrtografia);
    CAjustes::EscribirTexto(kSeccionConfiguracion, u("RevisarOrtografía"), QString());
    LeerBanderasPrograma();
    EXPECT_FALSE(g_bRevisarOrtografia);  // deleted: back to the default "No"
}
