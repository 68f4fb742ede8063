#include "templates/textos_campo.h"

#include <gtest/gtest.h>

using namespace campos;

TEST(TextosCampo, LosQueEscribeLaInsercion) {
    EXPECT_EQ(TextoCampo("Fecha Corta", ""), "<Fecha Corta>");
    EXPECT_EQ(TextoCampo("Fecha Larga", "[-r2 -ts]"), "<Fecha Larga[-r2 -ts]>");
    EXPECT_EQ(TextoSolicitud("Nombre del cliente", "[-r2]"), "<SOLICITAR:Nombre del cliente[-r2]>");
    EXPECT_EQ(TextoInicioSeccion(1, "Firma"), "<01:CONDICIONAL:Firma>");
    EXPECT_EQ(TextoInicioSeccion(11, QString::fromUtf8("¿Aval?")),
              QString::fromUtf8("<11:CONDICIONAL:¿Aval?>"));
    EXPECT_EQ(TextoOpcion(1, "Si"), "<01:Si>");
    EXPECT_EQ(TextoFinSeccion(10), "<10:FIN CONDICIONAL>");
}

TEST(TextosCampo, LosQueEscribeLaImportacionEnHexadecimal) {
    EXPECT_EQ(TextoMarcaImportada(1, "<CONDICIONAL:Firma>"), "<01:CONDICIONAL:Firma>");
    EXPECT_EQ(TextoMarcaImportada(10, "<Si>"), "<0A:Si>");
    EXPECT_EQ(TextoMarcaImportada(11, "<FIN CONDICIONAL>"), "<0B:FIN CONDICIONAL>");
}

TEST(TextosCampo, LaReparacionReescribeLosDosDigitos) {
    struct Caso {
        const char* texto;
        int seccion;
        const char* esperado;
    };
    const Caso casos[] = {
        {"<0A:Si>", 10, "<10:Si>"},
        {"<07:FIN CONDICIONAL>", 1, "<01:FIN CONDICIONAL>"},
        {"<05:CONDICIONAL:Firma>", 123, "<12:CONDICIONAL:Firma>"},  // only the first two digits
        {"<09:OPC>", 0, "<00:OPC>"},                                // a marker outside any section
        {"<01:>", 2, "<02:>"},
        {"<01:", 2, "<01:"},  // not longer than 4 characters
        {"x01:Si>", 2, "x01:Si>"},
        {"<Firma>", 2, "<Firma>"},
        {"", 2, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ReescribirDigitosMarca(c.texto, c.seccion), c.esperado) << c.texto;
}

TEST(TextosCampo, PreguntaDelCampoDeSolicitud) {
    struct Caso {
        const char* texto;
        const char* pregunta;
    };
    const Caso casos[] = {
        {"<SOLICITAR:Nombre del cliente>", "Nombre del cliente"},
        {"<SOLICITAR:Hora: exacta>", "Hora: exacta"},
        {"<Nombre>", "Nombre"},  // no ":": from the second character
        {"<SOLICITAR:>", ""},
        {"", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(PreguntaDeSolicitud(c.texto), c.pregunta) << c.texto;
}

TEST(TextosCampo, PreguntaYOpcionesDeUnaSeccion) {
    struct Caso {
        const char* texto;
        const char* leido;
    };
    const Caso preguntas[] = {
        {"<01:CONDICIONAL:Firma>", "Firma"},
        {"<0B:CONDICIONAL:Hora: exacta>", "Hora: exacta"},
        {"<100:CONDICIONAL:Aval>", "Aval"},
        {"<CONDICIONAL_LARGO:Aval>", "Aval"},  // first ":" from index 10 on
        {"<01:Firma>", "01:Firma"},            // no ":" from index 10 on: from the second character
        {"<Firma", "Firma"},                   // no ">": to the end
        {"<01:CONDICIONAL:>", ""},
        {"", ""},
    };
    for (const auto& c : preguntas)
        EXPECT_EQ(PreguntaDeSeccion(QString::fromUtf8(c.texto)), QString::fromUtf8(c.leido))
            << c.texto;
    EXPECT_EQ(PreguntaDeSeccion(TextoInicioSeccion(7, QString::fromUtf8("¿Con garantía?"))),
              QString::fromUtf8("¿Con garantía?"));

    const Caso opciones[] = {
        {"<01:Si>", "Si"}, {"<0A:No>  ", "No"}, {"<Si>", "Si"}, {"<01:Si>>", "Si>"},
        {"<01:", ""},      {"<1:Si>", "1:Si"},  {"", ""},
    };
    for (const auto& c : opciones)
        EXPECT_EQ(TextoDeOpcion(QString::fromUtf8(c.texto)), QString::fromUtf8(c.leido)) << c.texto;
    EXPECT_EQ(TextoDeOpcion(TextoOpcion(12, "Sin aval")), "Sin aval");
}
