#include "radidar/to_string.h"

#include "locales.h"

#include "testsupport/responder.h"

struct NumeroALetrasPrueba {
    static QString letras(const char* a_strSegmento, bool a_bDecimales) {
        return CToString().NumeroALetras(QString::fromUtf8(a_strSegmento), a_bDecimales);
    }
};

namespace {

struct Caso {
    const char* segmento;
    bool decimales;
    const char* esperado;
};

const Caso kCasos[] = {
    {"¢1.500,00", true, "mil quinientos colones exactos "},
    {"¢1,00", true, "un colón exactos "},
    {"¢21,21", true, "veintiún colones con veintiún céntimos"},
    {"¢0,01", true, "cero colones con un céntimo"},
    {"¢1.000.000,50", true, "un millón de colones con cincuenta céntimos"},
    {"¢2.000.000", false, "dos millones de colones"},
    {"$1.000.000,00", true, "un millón dólares exactos "},
    {"¢1.000.001", false, "un millón un colones"},
    {"1.234,50", true, "mil doscientos treinta y cuatro con cincuenta"},
    {"200.300", false, "doscientos mil trescientos"},
    {"¢", false, "cero colones"},
    {"100000", false, "cien mil"},
    {"100", false, "cien"},
    {"101", false, "ciento uno"},
    {"¢101", false, "ciento un colones"},
    {"¢1001", false, "mil un colones"},
    {"21.000", false, "veintiún mil"},
    {"201.000", false, "doscientos un mil"},
    {"¢1.999.999,60", true,
     "un millón novecientos noventa y nueve mil novecientos noventa y "
     "nueve colones con sesenta céntimos"},
    {"¢1,01", true, "un colón con un céntimo"},
    {"1,1255", true, "uno con mil doscientos cincuenta y cinco"},
    {"1,125", false, "mil ciento veinticinco"},
    {"$1,05", true, "un dólar con cinco centavos"},
    {"$31", false, "treinta y un dólares"},
    {"¢1,00005", true, "un colón con cinco céntimos"},
    {"¢1,9999996", true, "dos colones exactos "},
    {"91.000", false, "noventa y un mil"},
    {"11.000", false, "once mil"},
    {"¢500.000.000", false, "quinientos millones de colones"},
    {"999.999.999", false,
     "novecientos noventa y nueve millones novecientos noventa y nueve mil "
     "novecientos noventa y nueve"},
    // Thousands of millions, which the group table alone would not name correctly.
    {"1.000.000.000", false, "mil millones"},
    {"¢2.000.000.000", false, "dos mil millones de colones"},
    {"1.000.500.000", false, "mil millones quinientos mil"},
    {"¢1.001.000.000", false, "mil un millones de colones"},
    {"1.500.000.000", false, "mil quinientos millones"},
    {"2.147.483.647", false,
     "dos mil ciento cuarenta y siete millones cuatrocientos ochenta y "
     "tres mil seiscientos cuarenta y siete"},
};

class NumeroALetras : public BajoAmbasRegiones {};

}  // namespace

TEST_F(NumeroALetras, Montos) {
    for (const char* region : kRegiones) {
        usar(region);
        for (const Caso& c : kCasos)
            EXPECT_EQ(NumeroALetrasPrueba::letras(c.segmento, c.decimales).toStdString(),
                      c.esperado)
                << region << " " << c.segmento;
    }
}

TEST_F(NumeroALetras, MontoFueraDeRangoAvisaYQuedaVacio) {
    for (const char* region : kRegiones) {
        usar(region);
        testsupport::ScriptedResponder responder;
        responder.answerMessage(framework::IDOK);
        EXPECT_EQ(NumeroALetrasPrueba::letras("¢2.147.483.648", false), QString());
        ASSERT_EQ(responder.messages().size(), 1u);
        EXPECT_EQ(responder.messages()[0].text, "objError.EnviarMensajeError");
        EXPECT_EQ(responder.messages()[0].type, framework::MB_OK);
        EXPECT_EQ(NumeroALetrasPrueba::letras("2.147.483.647,99", true).isEmpty(), false);
    }
}
