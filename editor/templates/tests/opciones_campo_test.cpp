#include "templates/opciones_campo.h"
#include "templates/textos_campo.h"

#include <gtest/gtest.h>

using namespace campos;

TEST(OpcionesCampo, Lectura) {
    struct Caso {
        const char* texto;
        bool hayBloque;
        const char* textoLeido;
        const char* opciones;
        bool diferido;
        bool sensible;
    };
    const Caso casos[] = {
        {"<Fecha Corta>", false, "<Fecha Corta>", "", false, false},
        {"<Fecha Corta[-r2]>", true, "<Fecha Corta>", "-r2", true, false},
        {"<Fecha Corta[-ts]>", true, "<Fecha Corta>", "-ts", false, true},
        {"<Fecha Corta[-r2 -ts]>", true, "<Fecha Corta>", "-r2 -ts", true, true},
        {"<Fecha Corta[-r9]>", true, "<Fecha Corta>", "-r9", true, false},
        {"<Fecha Corta[-r1]>", true, "<Fecha Corta>", "-r1", false, false},
        {"<Fecha Corta[-r0]>", true, "<Fecha Corta>", "-r0", false, false},
        {"<Fecha Corta[-rx]>", true, "<Fecha Corta>", "-rx", false, false},
        {"<Fecha Corta[-r]>", true, "<Fecha Corta>", "-r", false, false},
        {"<Fecha Corta[-r2 -r1]>", true, "<Fecha Corta>", "-r2 -r1", true, false},
        {"<Fecha Corta \t [-ts]>", true, "<Fecha Corta>", "-ts", false, true},
        {"<SOLICITAR:Nombre del cliente[-r2]>", true, "<SOLICITAR:Nombre del cliente>", "-r2", true,
         false},
        // The character after the "[" is always read as "-".
        {"<Fecha[xr2]>", true, "<Fecha>", "-r2", true, false},
        {"<a[b][-ts]>", true, "<a[b]>", "-ts", false, true},
        {"<a[]>", true, "<a>", "", false, false},
        // No block: the "]" is not the character before the last, there is no "[", or the last
        // "[" comes after the "]".
        {"<Fecha Corta[-r2]", false, "<Fecha Corta[-r2]", "", false, false},
        {"<Fecha Corta[-r2]x>", false, "<Fecha Corta[-r2]x>", "", false, false},
        {"<Fecha Corta-r2]>", false, "<Fecha Corta-r2]>", "", false, false},
        {"<a][", false, "<a][", "", false, false},
        {"]>", false, "]>", "", false, false},
        {"", false, "", "", false, false},
    };
    for (const auto& c : casos) {
        const OpcionesCampo leido = LeerOpciones(QString::fromUtf8(c.texto));
        EXPECT_EQ(leido.hayBloque, c.hayBloque) << c.texto;
        EXPECT_EQ(leido.texto, QString::fromUtf8(c.textoLeido)) << c.texto;
        EXPECT_EQ(leido.opciones, c.opciones) << c.texto;
        EXPECT_EQ(leido.diferido, c.diferido) << c.texto;
        EXPECT_EQ(leido.sensible, c.sensible) << c.texto;
    }
}

TEST(OpcionesCampo, ReescrituraDeLaSegundaPasada) {
    struct Caso {
        const char* texto;
        const char* reescrito;  // nullptr: the field is not rewritten
    };
    const Caso casos[] = {
        {"<Fecha Corta[-r2 -ts]>", "<Fecha Corta[-r1 -ts]>"},
        {"<Fecha Corta[-r9]>", "<Fecha Corta[-r8]>"},
        {"<Fecha Corta[-ts -r3]>", "<Fecha Corta[-ts -r2]>"},
        {"<Fecha Corta[-r2 -r5]>", "<Fecha Corta[-r1 -r5]>"},  // only the first "-r"
        {"<Fecha Corta[-r1]>", "<Fecha Corta[-r1]>"},          // rewritten unchanged
        {"<Fecha Corta[-rx]>", "<Fecha Corta[-rx]>"},
        {"<Fecha Corta[-r]>", "<Fecha Corta[-r]>"},
        // The digit that deferred the field is the one lowered, whatever follows the "[".
        {"<Fecha[xr3 -r9]>", "<Fecha[xr2 -r9]>"},
        {"<Fecha Corta[-ts]>", nullptr},
        {"<Fecha Corta>", nullptr},
        {"<Fecha Corta[-r2]x>", nullptr},
        {"<a-r2]>", nullptr},
    };
    for (const auto& c : casos) {
        const auto reescrito = TextoDiferidoReescrito(QString::fromUtf8(c.texto));
        if (!c.reescrito) {
            EXPECT_FALSE(reescrito.has_value()) << c.texto;
            continue;
        }
        ASSERT_TRUE(reescrito.has_value()) << c.texto;
        EXPECT_EQ(*reescrito, c.reescrito) << c.texto;
    }
}

// Elaborates a field's text as often as it takes to resolve it: each deferred elaboration
// rewrites it for the next one. Returns the elaboration that resolves it and what it read then.
static std::pair<int, OpcionesCampo> ElaborarHastaResolver(QString texto) {
    for (int elaboracion = 1; elaboracion <= 10; ++elaboracion) {
        const OpcionesCampo leido = LeerOpciones(texto);
        if (!leido.diferido) return {elaboracion, leido};
        texto = TextoDiferidoReescrito(texto).value_or(texto);
    }
    return {0, {}};
}

TEST(OpcionesCampo, UnCampoDiferidoSeResuelveEnLaElaboracionN) {
    const auto [fechaCorta, leidoFecha] =
        ElaborarHastaResolver(TextoCampo("Fecha Corta", ComponerOpciones(true, true)));
    EXPECT_EQ(fechaCorta, 2);
    EXPECT_TRUE(leidoFecha.sensible);
    EXPECT_EQ(leidoFecha.opciones, "-r1 -ts");
    EXPECT_EQ(leidoFecha.texto, "<Fecha Corta>");

    const auto [pregunta, leidoPregunta] =
        ElaborarHastaResolver(TextoSolicitud("Nombre del cliente", "[-r2]"));
    EXPECT_EQ(pregunta, 2);
    EXPECT_EQ(PreguntaDeSolicitud(leidoPregunta.texto), "Nombre del cliente");

    EXPECT_EQ(ElaborarHastaResolver("<Hora 24[-r5]>").first, 5);
    EXPECT_EQ(ElaborarHastaResolver("<Hora 24[-r1]>").first, 1);
    EXPECT_EQ(ElaborarHastaResolver("<Hora 24[-rx]>").first, 1);
    EXPECT_EQ(ElaborarHastaResolver("<Hora 24[xr3]>").first, 3);
}

TEST(OpcionesCampo, BloqueDelDialogo) {
    EXPECT_EQ(ComponerOpciones(false, false), "");
    EXPECT_EQ(ComponerOpciones(true, false), "[-r2]");
    EXPECT_EQ(ComponerOpciones(false, true), "[-ts]");
    EXPECT_EQ(ComponerOpciones(true, true), "[-r2 -ts]");
}
