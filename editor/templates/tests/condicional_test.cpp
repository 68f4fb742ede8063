#include "motor/condicional.h"
#include "motor/resolver_plantilla.h"

#include "testsupport/vista_prueba.h"

#include "testsupport/controles_prueba.h"
#include "testsupport/responder.h"

#include <QListWidget>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

QByteArray Inicio(int n, const QString& pregunta) {
    return Campo(QString("CND:%1:INI").arg(n, 4, 16, QChar('0')).toUpper(),
                 QString("<%1:CONDICIONAL:%2>").arg(n, 2, 10, QChar('0')).arg(pregunta));
}
QByteArray Opcion(int n, const QString& texto) {
    return Campo(QString("CND:%1:OPC").arg(n, 4, 16, QChar('0')).toUpper(),
                 QString("<%1:%2>").arg(n, 2, 10, QChar('0')).arg(texto));
}
QByteArray Fin(int n) {
    return Campo(QString("CND:%1:FIN").arg(n, 4, 16, QChar('0')).toUpper(),
                 QString("<%1:FIN CONDICIONAL>").arg(n, 2, 10, QChar('0')));
}

// One showing of the choice dialog: its question and options, and what the user marked.
struct Ofrecida {
    QString pregunta;
    QStringList opciones;
};

class Condicional : public ::testing::Test {
protected:
    // The next choice dialog: `marcar` marked and Aceptar, or Cancelar when `cancelar`.
    void Escoger(const QStringList& marcar, bool cancelar = false) {
        responder.answerDialog([this, marcar, cancelar](QDialog& d) {
            auto* lista = d.findChild<QListWidget*>();
            Ofrecida o{d.findChild<QPlainTextEdit*>()->toPlainText(), {}};
            for (int i = 0; i < lista->count(); ++i) {
                o.opciones << lista->item(i)->text();
                if (marcar.contains(lista->item(i)->text())) lista->item(i)->setSelected(true);
            }
            ofrecidas.push_back(o);
            return prueba::Pulsar(d, cancelar ? "Cancelar" : "Aceptar");
        });
    }
    QString Elaborar(const QByteArray& cuerpo) {
        t.Cargar(Rtf(cuerpo));
        ResolverPlantilla(t.vista());
        EXPECT_TRUE(responder.allAnswersUsed());
        return t.Cuerpo();
    }
    VistaPrueba t;
    testsupport::ScriptedResponder responder;
    std::vector<Ofrecida> ofrecidas;
};

const QByteArray kSeccion = "[" + Inicio(1, "¿Pago?") + "basura" + Opcion(1, "Contado") +
                            "al contado" + Opcion(1, "Crédito") + "a crédito" +
                            Opcion(1, "Contado") + "otra vez" + Fin(1) + "]";

}  // namespace

TEST_F(Condicional, SeQuedaLoEscogidoEnElOrdenDelDocumento) {
    struct Caso {
        QStringList marcar;
        bool cancelar;
        const char* esperado;
    };
    const Caso casos[] = {
        {{"Crédito"}, false, "[a crédito]"},
        {{"Contado"}, false, "[al contadootra vez]"},  // equal option texts keep both bodies
        {{"Crédito", "Contado"}, false, "[al contadoa créditootra vez]"},
        {{}, false, "[]"},
        {{"Crédito"}, true, "[]"},  // cancelled: nothing of the section stays
    };
    for (const auto& c : casos) {
        ofrecidas.clear();
        Escoger(c.marcar, c.cancelar);
        EXPECT_EQ(Elaborar(kSeccion), c.esperado) << c.marcar.join(",").toStdString();
        ASSERT_EQ(ofrecidas.size(), 1u);
        EXPECT_EQ(ofrecidas[0].pregunta, "¿Pago?");
        EXPECT_EQ(ofrecidas[0].opciones, QStringList({"Contado", "Contado", "Crédito"}));
    }
}

// A marker that cannot be removed is passed over, not met again and again.
TEST_F(Condicional, EnUnTextoDeSoloLecturaElRecorridoTermina) {
    t.Cargar(Rtf(kSeccion));
    ter::SetTerReadOnly(t.te(), TRUE);
    ResolverPlantilla(t.vista());
    EXPECT_TRUE(responder.dialogClasses().isEmpty());
    EXPECT_TRUE(t.Cuerpo().startsWith("[{CND:0001:INI|")) << t.Cuerpo().toStdString();
}

// An inner section in a kept option is offered after the outer one; one in an option dropped
// is never offered.
TEST_F(Condicional, SeccionesAnidadas) {
    const QByteArray plantilla = Inicio(1, "Exterior") + Opcion(1, "Sí") + "S(" +
                                 Inicio(2, "Interior") + Opcion(2, "x") + "X" + Opcion(2, "y") +
                                 "Y" + Fin(2) + ")" + Opcion(1, "No") + "N(" + Inicio(3, "Otra") +
                                 Opcion(3, "z") + "Z" + Fin(3) + ")" + Fin(1) + "!";
    Escoger({"Sí"});
    Escoger({"y"});
    EXPECT_EQ(Elaborar(plantilla), "S(Y)!");
    ASSERT_EQ(ofrecidas.size(), 2u);
    EXPECT_EQ(ofrecidas[0].pregunta, "Exterior");
    EXPECT_EQ(ofrecidas[1].pregunta, "Interior");

    ofrecidas.clear();
    Escoger({"No"});
    Escoger({"z"});
    EXPECT_EQ(Elaborar(plantilla), "N(Z)!");
    ASSERT_EQ(ofrecidas.size(), 2u);
    EXPECT_EQ(ofrecidas[1].pregunta, "Otra");
}

TEST_F(Condicional, SeccionesIncompletasOSueltas) {
    struct Caso {
        QByteArray plantilla;
        const char* esperado;
        const char* leyenda;
    };
    const Caso casos[] = {
        {"a" + Opcion(4, "x") + "b" + Fin(4) + "c", "abc", "marcas fuera de su sección"},
        {"a" + Inicio(1, "q") + "texto" + Fin(1) + "c", "ac", "sección sin opciones"},
        {"a" + Inicio(1, "q") + "b", "ab", "inicio sin más marcas"},
    };
    for (const auto& c : casos) EXPECT_EQ(Elaborar(c.plantilla), c.esperado) << c.leyenda;
    EXPECT_TRUE(responder.dialogClasses().isEmpty());
}

// Markers that stand on paragraphs of their own take their paragraphs with them; text and
// blank lines that the user wrote around them stay.
TEST_F(Condicional, MarcasEnParrafosPropiosSeVanConSusParrafos) {
    const auto seccion = [](const QByteArray& fin) {
        return Inicio(1, "q") + "\\par basura\\par " + Opcion(1, "a") + "\\par A1\\par A2\\par " +
               Opcion(1, "b") + "\\par B\\par\\par " + Fin(1) + fin;
    };
    struct Caso {
        QByteArray rtf;
        std::vector<QStringList> marcar;  // one list for each dialog
        QString esperado;
        const char* leyenda;
    };
    const QByteArray cabeza = R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\pard )";
    const QByteArray enMedio = cabeza + "Antes\\par\\par " + seccion("\\par Después\\par}");
    const Caso casos[] = {
        {enMedio, {{"a"}}, "Antes//A1/A2/Después/", "primera opción"},
        {enMedio, {{"b"}}, "Antes//B//Después/", "última opción, con su línea en blanco"},
        {enMedio, {{"a", "b"}}, "Antes//A1/A2/B//Después/", "las dos"},
        {enMedio, {{}}, "Antes//Después/", "ninguna"},
        {cabeza + seccion("}"), {{"a"}}, "A1/A2", "al principio y al final del documento"},
        {cabeza + "x " + Inicio(1, "q") + Opcion(1, "a") + " A " + Fin(1) + " y\\par}",
         {{"a"}},
         "x  A  y/",
         "marcas entre texto"},
        {cabeza + "Antes\\par " + Inicio(1, "q") + "\\par " + Opcion(1, "a") + "\\par (\\par " +
             Inicio(2, "r") + "\\par " + Opcion(2, "i") + "\\par I\\par " + Fin(2) +
             "\\par )\\par " + Fin(1) + "\\par Después}",
         {{"a"}, {"i"}},
         "Antes/(/I/)/Después",
         "anidadas"},
        {cabeza + "\\trowd\\cellx3000\\cellx6000\\pard\\intbl " + Inicio(1, "q") + "\\par " +
             Opcion(1, "a") + "\\par A\\par " + Fin(1) + "\\cell Z\\cell\\row\\pard Fin}",
         {{"a"}},
         "/A/Z/Fin",
         "en una celda (tras el párrafo que precede a toda tabla): su último párrafo se queda en "
         "ella"},
    };
    for (const auto& c : casos) {
        ofrecidas.clear();
        for (const QStringList& marcar : c.marcar) Escoger(marcar);
        t.Cargar(c.rtf);
        ResolverPlantilla(t.vista());
        EXPECT_TRUE(responder.allAnswersUsed()) << c.leyenda;
        EXPECT_EQ(ofrecidas.size(), c.marcar.size()) << c.leyenda;
        EXPECT_EQ(t.CuerpoConVacios(), c.esperado) << c.leyenda;
    }
    EXPECT_TRUE(responder.messages().empty());
}

// A start marker whose name carries no number works on the markers of its own nesting level.
TEST_F(Condicional, InicioSinNumero) {
    const QByteArray plantilla = Campo("CND:INI", "<00:CONDICIONAL:Sin número>") + Opcion(9, "a") +
                                 "A(" + Inicio(2, "dentro") + Opcion(2, "i") + "I" + Fin(2) + ")" +
                                 Opcion(9, "b") + "B" + Fin(9);
    Escoger({"b"});
    EXPECT_EQ(Elaborar(plantilla), "B");
    ASSERT_EQ(ofrecidas.size(), 1u);
    EXPECT_EQ(ofrecidas[0].opciones, QStringList({"a", "b"}));
}

// A start marker in the body whose option markers stand in the page header: the search takes
// the caret into the header, where a stretch from a body position must not be deleted.
TEST_F(Condicional, MarcasEnOtroDocumentoNoBorranTextoAjeno) {
    const QByteArray rtf = R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}})"
                           "{\\header \\pard Encabezado " +
                           Opcion(1, "a") + "A" + Opcion(1, "b") + "B" + Fin(1) +
                           "\\par}"
                           "\\pard x" +
                           Inicio(1, "q") + " cuerpo\\par}";
    t.Cargar(rtf);
    Escoger({"a"});
    ResolverPlantilla(t.vista());
    const QStringList contenido = t.Contenido();
    EXPECT_TRUE(contenido.contains("E| Encabezado A")) << contenido.join("\n").toStdString();
    EXPECT_EQ(t.Cuerpo(), "x cuerpo");
}
