#include "radidar/to_string.h"

#include "locales.h"

#include "oleaut/error.h"
#include "testsupport/responder.h"

namespace {

struct Caso {
    const char* dato;
    const char* patron;
    const char* esperado;
};

// Results that hold under either regional setting.
const Caso kCasos[] = {
    {"1234567.89", "#,##0.00", "1.234.567,89"},
    {"1234567,89", "#,##0.00", "1.234.567,89"},
    {"1234", "#,##0", "1.234"},
    {"1234", "#", "1234"},
    {"1234", "99-99", "12-34"},
    {"-7", "#", "7"},
    {"hola", "", "hola"},
    {"hola", "   ", "hola"},
    {"25/12/2009", "dddd, d 'de' mmmm 'de' aaaa", "viernes, 25 de diciembre de 2009"},
    {"25/12/2009", "DDDD d MMMM AA", "viernes 25 diciembre 09"},
    {"25/12/2009", "mmmmm", "diciembre12"},
    {"25/12/2009", "dd-dd", "25-25"},
    {"25/12/2009", "ddddd", "viernes25"},
    {"25/12/2009", "[mmmm]", "DICIEMBRE"},
    {"25/12/2009", "'dddd' \"mmmm\"", "dddd mmmm"},
    {"25/12/2009", "'dddd x dd", "dddd x dd"},
    {"25/12/2009", "\"'\"dd", "'25"},
    {"1500", "(¢#,##0.00)", "mil quinientos colones exactos "},
    {"1500", "<¢#,##0.00>", "MIL QUINIENTOS COLONES EXACTOS "},
    {"1500", "|¢#,##0.00|", "mil quinientos colones exactos "},
    {"1500", "[(¢#,##0.00)]", "MIL QUINIENTOS COLONES EXACTOS "},
    {"21.21", "(¢#,##0.00)", "veintiún colones con veintiún céntimos"},
    {"1000000", "'Son:' (¢#,##0)", "Son: un millón de colones"},
    {"1500", "(¢#,##0.00", "«¢1.500,00"},
    {"1500", "(¢#,##0.00 [x]", "«¢1.500,00 X"},
    // The automation function puts what a text has beyond its placeholders after the pattern,
    // so only the placeholders' characters stand between the markers.
    {"hola", "[@]", "Hola"},
    {"hola", "[&&&&]", "HOLA"},
    {"5", "#' #'", "5 #"},
};

class ToString : public BajoAmbasRegiones {
protected:
    static QString convertir(const char* a_strDato, const char* a_strPatron) {
        return CToString().Convertir(QString::fromUtf8(a_strDato), QString::fromUtf8(a_strPatron));
    }
    static HRESULT errorDe(const char* a_strDato, const QString& a_strPatron) {
        try {
            CToString().Convertir(QString::fromUtf8(a_strDato), a_strPatron);
        } catch (const oleaut::AutomationError& e) {
            return e.code();
        }
        return oleaut::S_OK;
    }
};

}  // namespace

TEST_F(ToString, PatronesBajoAmbasRegiones) {
    for (const char* region : kRegiones) {
        usar(region);
        for (const Caso& c : kCasos)
            EXPECT_EQ(convertir(c.dato, c.patron).toStdString(), c.esperado)
                << region << " " << c.dato << " " << c.patron;
    }
}

// Without a numeric block the automation function's output stays as the region writes it.
TEST_F(ToString, SinBloqueNumericoQuedaLaSalidaDeLaRegion) {
    const struct {
        const char* region;
        const char* dato;
        const char* patron;
        const char* esperado;
    } casos[] = {
        {"en_US", "0.5", "0.00", "0.50"},  {"es_CR", "0.5", "0.00", "0,50"},
        {"en_US", "1234.5", "", "1234.5"}, {"es_CR", "1234,5", "", "1234,5"},
        {"es_CR", "-7", "", "7"},
    };
    for (const auto& c : casos) {
        usar(c.region);
        EXPECT_EQ(convertir(c.dato, c.patron).toStdString(), c.esperado) << c.region << c.patron;
    }
}

TEST_F(ToString, FallosDeLaConversion) {
    for (const char* region : kRegiones) {
        usar(region);
        EXPECT_EQ(errorDe("hola", QStringLiteral("dddd")), oleaut::DISP_E_TYPEMISMATCH);
        EXPECT_EQ(errorDe("hola", QStringLiteral("[mmmm]")), oleaut::DISP_E_TYPEMISMATCH);
        EXPECT_EQ(errorDe("1", QString(32768, QLatin1Char('0'))), oleaut::DISP_E_OVERFLOW);
        EXPECT_EQ(errorDe("1", QStringLiteral("#x").repeated(12000)), oleaut::DISP_E_OVERFLOW);
        EXPECT_EQ(errorDe("1", QString(32767, QLatin1Char('0'))), oleaut::S_OK);
    }
}

TEST_F(ToString, ErrorDelMontoEnLetrasDejaElSegmentoVacioYSigue) {
    usar("es_CR");
    testsupport::ScriptedResponder responder;
    responder.answerMessage(framework::IDOK);
    EXPECT_EQ(convertir("3000000000", "['x'] (#) ['y']"), "X  Y");
    EXPECT_EQ(responder.messageTexts(), QStringList{"objError.EnviarMensajeError"});
}
