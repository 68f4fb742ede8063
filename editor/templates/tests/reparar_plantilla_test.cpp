#include "motor/reparar_plantilla.h"

#include "testsupport/vista_prueba.h"

#include "framework/interaction.h"
#include "testsupport/responder.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

QByteArray Marca(const char* nombre, const char* texto) {
    return Campo(nombre, texto);
}

class Reparacion : public ::testing::Test {
protected:
    BOOL Reparar(const QByteArray& cuerpo, BOOL interactivo) {
        t.Cargar(Rtf(cuerpo));
        return RepararPlantilla(t.vista(), interactivo);
    }
    VistaPrueba t;
    testsupport::ScriptedResponder responder;
};

}  // namespace

// Sections numbered 3, 7, 5 in document order (7 nested in 3) come out 1, 2, 3, the digits of
// their marker texts rewritten to match; the legacy hexadecimal digits too.
TEST_F(Reparacion, RenumeraEnOrdenDeDocumento) {
    const QByteArray plantilla =
        Marca("CND:0003:INI", "<03:CONDICIONAL:a>") + Marca("CND:0003:OPC", "<03:x>") +
        Marca("CND:0007:INI", "<07:CONDICIONAL:b>") + Marca("CND:0007:OPC", "<07:y>") +
        Marca("CND:0007:FIN", "<07:FIN CONDICIONAL>") +
        Marca("CND:0003:FIN", "<03:FIN CONDICIONAL>") +
        Marca("CND:000A:INI", "<0A:CONDICIONAL:c>") + Marca("CND:000A:FIN", "<0A:FIN CONDICIONAL>");
    responder.answerMessagesAlways(framework::IDOK);
    t.Cargar(Rtf(plantilla));
    // The user's selection, over the second and third markers, is the same afterwards.
    const long desde = 1 + 12 + 18 + 2, hasta = desde + 2 * (12 + 2) + 6 + 18;
    ter::TerSelectRange(t.te(), desde, ter::kAbsoluteColumn, hasta, ter::kAbsoluteColumn, FALSE);
    long l1 = 0, l2 = 0;
    int c1 = 0, c2 = 0;
    ter::GetTerSelection(t.te(), &l1, &c1, &l2, &c2);
    EXPECT_TRUE(RepararPlantilla(t.vista(), TRUE));
    long m1 = -1, m2 = -1;
    int d1 = -1, d2 = -1;
    ter::GetTerSelection(t.te(), &m1, &d1, &m2, &d2);
    EXPECT_EQ(std::tie(m1, d1, m2, d2), std::tie(l1, c1, l2, c2));
    EXPECT_EQ(t.Cuerpo(),
              "{CND:0001:INI|<01:CONDICIONAL:a>}{CND:0001:OPC|<01:x>}"
              "{CND:0002:INI|<02:CONDICIONAL:b>}{CND:0002:OPC|<02:y>}"
              "{CND:0002:FIN|<02:FIN CONDICIONAL>}{CND:0001:FIN|<01:FIN CONDICIONAL>}"
              "{CND:0003:INI|<03:CONDICIONAL:c>}{CND:0003:FIN|<03:FIN CONDICIONAL>}");
    EXPECT_EQ(responder.messageTexts(), QStringList({"No se detectaron errores en la plantilla."}));
    EXPECT_EQ(responder.messages()[0].type & framework::MB_ICONMASK, framework::MB_ICONINFORMATION);
}

TEST_F(Reparacion, ProblemasConMensajesOSoloElResultado) {
    struct Caso {
        QByteArray plantilla;
        QStringList mensajes;
        unsigned icono;
        const char* leyenda;
    };
    const Caso casos[] = {
        {"a" + Marca("CND:0004:OPC", "<04:x>") + "b",
         {"Se detectó un elemento  que NO pertenece a ninguna condicional:\n\n<00:x>"},
         framework::MB_ICONSTOP,
         "marca fuera de toda sección"},
        {Marca("CND:0002:INI", "<02:CONDICIONAL:a>") + Marca("CND:0005:INI", "<05:CONDICIONAL:b>"),
         {"No se encontró la marca de fin de sección condicional:\n\n<02:FIN CONDICIONAL>",
          "No se encontró la marca de fin de sección condicional:\n\n<01:FIN CONDICIONAL>"},
         0,
         "secciones sin fin, la más interna primero"},
    };
    for (const auto& c : casos) {
        {
            testsupport::ScriptedResponder mudo;
            EXPECT_FALSE(Reparar(c.plantilla, FALSE)) << c.leyenda;
            EXPECT_TRUE(mudo.messages().empty()) << c.leyenda;
        }
        testsupport::ScriptedResponder interactivo;
        interactivo.answerMessagesAlways(framework::IDOK);
        EXPECT_FALSE(Reparar(c.plantilla, TRUE)) << c.leyenda;
        EXPECT_EQ(interactivo.messageTexts(), c.mensajes) << c.leyenda;
        EXPECT_EQ(interactivo.messages()[0].type & framework::MB_ICONMASK, c.icono) << c.leyenda;
    }
}

TEST_F(Reparacion, QuitaLasLlavesDeLosNombres) {
    responder.answerMessagesAlways(framework::IDOK);
    EXPECT_TRUE(Reparar(Marca("{QNV:00000001}", "<Uno>") + Marca("{QNV:00000002", "<Dos>") +
                            Marca("QNV:00000003}", "<Tres>"),
                        TRUE));
    EXPECT_EQ(t.Cuerpo(), "{QNV:00000001|<Uno>}{QNV:00000002|<Dos>}{QNV:00000003}|<Tres>}");
    EXPECT_EQ(responder.messageTexts(),
              QStringList({"Se encontraron 2 campos con un identificador interno inválido.\n\n"
                           "Problema arreglado.",
                           "No se detectaron errores en la plantilla."}));
}

TEST_F(Reparacion, UnCampoDemasiadoLargoTerminaSinMensajes) {
    const QByteArray largo = Marca("{QNV:1}", "<x>") + Campo("X" + QString(99, u'n'), "<n>");
    responder.answerMessagesAlways(framework::IDOK);
    EXPECT_FALSE(Reparar(largo, TRUE));
    EXPECT_TRUE(responder.messages().empty());
}

TEST_F(Reparacion, MueveLosMarcosDelBordeIzquierdo) {
    t.Cargar(Rtf("texto"));
    ter::TerInsertFrame(t.te(), 300, 400, 2000, 1000, FALSE);
    ter::TerMoveToBoundary(t.te(), 0, 0, FALSE);
    ter::TerInsertFrame(t.te(), 0, 0, 2000, 1000, FALSE);
    ASSERT_EQ(ter::GetTerDocValue(t.te(), ter::DOC_FRAMES), 3);
    EXPECT_TRUE(RepararPlantilla(t.vista(), FALSE));
    int x = -1, y = -1, ancho = 0, alto = 0;
    ASSERT_TRUE(ter::GetTerFramePos(t.te(), 1, &x, &y, &ancho, &alto));
    EXPECT_EQ(x, 720);
    EXPECT_EQ(ancho, 2000);
    ASSERT_TRUE(ter::GetTerFramePos(t.te(), 2, &x, &y, &ancho, &alto));
    EXPECT_EQ(x, 300);
}
