#include "motor/resolver_plantilla.h"

#include "testsupport/vista_prueba.h"

#include "app/ajustes.h"
#include "app/carpetas.h"
#include "dialogs/dato_solicitado_mult_dlg.h"
#include "testsupport/environment.h"

#include <QFile>
#include "testsupport/controles_prueba.h"
#include "testsupport/responder.h"
#include "tools/fecha_hora.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using prueba::Boton;

namespace {

// The question of a prompt and its field of answer.
QPlainTextEdit* Campo(QDialog& d, bool soloLectura) {
    for (auto* e : d.findChildren<QPlainTextEdit*>())
        if (e->isReadOnly() == soloLectura) return e;
    return nullptr;
}

// Answers a prompt with `respuesta` (Cancel when null); records its question and initial answer.
struct Pregunta {
    QString pregunta;
    QString inicial;
};
std::function<int(QDialog&)> Responder(std::vector<Pregunta>& vistas, const QString& respuesta) {
    return [&vistas, respuesta](QDialog& d) {
        vistas.push_back({Campo(d, true)->toPlainText(), Campo(d, false)->toPlainText()});
        if (respuesta.isNull()) {
            Boton(d, "Cancelar")->click();
        } else {
            Campo(d, false)->setPlainText(respuesta);
            Boton(d, "Aceptar")->click();
        }
        return d.result();
    };
}

class Elaboracion : public ::testing::Test {
protected:
    void Elaborar(const QByteArray& cuerpo) {
        t.Cargar(Rtf(cuerpo));
        Elaborar();
    }
    void Elaborar() {
        t.documento().SetPlantilla(FALSE);  // as the callers do
        ResolverPlantilla(t.vista());
    }
    VistaPrueba t;
    testsupport::ScriptedResponder responder;
};

}  // namespace

TEST_F(Elaboracion, SinCamposElDocumentoQuedaModificadoYNoEsPlantilla) {
    g_bRevisarOrtografia = true;
    ter::TerRunCommand(t.te(), ter::ID_SPELL_LIVE);
    ASSERT_TRUE(t.vista().ComandoTeMarcado(ter::ID_SPELL_LIVE));
    t.documento().SetModifiedFlag(FALSE);
    Elaborar("Texto sin campos");
    EXPECT_EQ(t.Cuerpo(), "Texto sin campos");
    EXPECT_TRUE(t.documento().IsModified());
    EXPECT_TRUE(ter::GetTerModified(t.te()));
    EXPECT_FALSE(t.documento().EsPlantilla());
    EXPECT_EQ(ter::GetTerCursorAbsPos(t.te()), 0);
    EXPECT_FALSE(t.vista().ComandoTeMarcado(ter::ID_EDIT_HDR_FTR));
    EXPECT_TRUE(g_bRevisarOrtografia);
    EXPECT_TRUE(t.vista().ComandoTeMarcado(ter::ID_SPELL_LIVE));
    g_bRevisarOrtografia = false;
}

TEST_F(Elaboracion, CamposIntegrados) {
    const CFechaHora ahora;
    struct Caso {
        const char* nombre;
        const char* texto;
        QString esperado;
    };
    const Caso casos[] = {
        {"CMP:00000000", "<X>", "**CAMPO NO IMPLEMENTADO**"},
        {"CMP:00000063", "<X>", "**CAMPO NO IMPLEMENTADO**"},  // 99
        {"CMP:00000065", "<Fecha Corta>", ahora.Formatear(1)},
        {"CMP:00000067", "<Fecha Larga Simple>", ahora.Formatear(3)},
        {"CMP:00000097", "<SOLICITAR:x>", ""},  // 151: no question
        {"CMP:000000C8", "<X>", ""},            // 200
        {"CMP:00000000", "<X[-ts]>", "«**CAMPO NO IMPLEMENTADO**»"},
        {"CMP:00000000", "<X[-r1]>", "**CAMPO NO IMPLEMENTADO**"},  // -r1 and -rx: at once
        {"CMP:00000000", "<X[-rx]>", "**CAMPO NO IMPLEMENTADO**"},
    };
    for (const auto& c : casos) {
        Elaborar("a " + Campo(c.nombre, c.texto) + " b");
        EXPECT_EQ(t.Cuerpo(), "a " + c.esperado + " b") << c.nombre << " " << c.texto;
    }
}

TEST_F(Elaboracion, ElCampoDiferidoQuedaUnPasoMasCercaYElDocumentoSigueSiendoPlantilla) {
    Elaborar("a " + Campo("CMP:00000000", "<X[-r3 -ts]>"));
    EXPECT_EQ(t.Cuerpo(), "a {CMP:00000000|<X[-r2 -ts]>}");
    EXPECT_TRUE(t.documento().EsPlantilla());
    Elaborar();
    EXPECT_EQ(t.Cuerpo(), "a {CMP:00000000|<X[-r1 -ts]>}");
    EXPECT_TRUE(t.documento().EsPlantilla());
    Elaborar();
    EXPECT_EQ(t.Cuerpo(), "a «**CAMPO NO IMPLEMENTADO**»");
    EXPECT_FALSE(t.documento().EsPlantilla());
}

TEST_F(Elaboracion, LaPreguntaDiferidaSeHaceEnLaSegundaElaboracionCompleta) {
    Elaborar("Sr. " + Campo("CMP:00000096", "<SOLICITAR:Nombre del cliente[-r2]>"));
    EXPECT_TRUE(responder.dialogClasses().isEmpty());
    EXPECT_EQ(t.Cuerpo(), "Sr. {CMP:00000096|<SOLICITAR:Nombre del cliente[-r1]>}");
    std::vector<Pregunta> preguntas;
    responder.answerDialog(Responder(preguntas, "Pérez"));
    Elaborar();
    ASSERT_EQ(preguntas.size(), 1u);
    EXPECT_EQ(preguntas[0].pregunta, "Nombre del cliente");
    EXPECT_EQ(t.Cuerpo(), "Sr. Pérez");
}

TEST_F(Elaboracion, LaMismaPreguntaOfreceLaPrimeraRespuesta) {
    std::vector<Pregunta> preguntas;
    responder.answerDialog(Responder(preguntas, "Ana"));
    responder.answerDialog(Responder(preguntas, QString()));  // cancelled: the field is empty
    responder.answerDialog(Responder(preguntas, "Eva"));
    const QByteArray campo = Campo("CMP:00000096", "<SOLICITAR:Nombre>");
    Elaborar("1" + campo + " 2" + campo + " 3" + campo);
    ASSERT_EQ(preguntas.size(), 3u);
    EXPECT_EQ(preguntas[0].inicial, "");
    EXPECT_EQ(preguntas[1].inicial, "Ana");
    EXPECT_EQ(preguntas[2].inicial, "");  // the cancel emptied the answer kept
    EXPECT_EQ(t.Cuerpo(), "1Ana 2 3Eva");
    EXPECT_TRUE(t.vista().m_mapRespuestas.isEmpty());
}

TEST_F(Elaboracion, UnCampoAjenoSeQuedaYConTsPasaASensible) {
    Elaborar("a " + Campo("XYZ:1", "<Otro[-ts]>") + Campo("QNVX", "<Y>"));
    EXPECT_EQ(t.Cuerpo(), "a «{XYZ:1|<Otro[-ts]>}»{QNVX|<Y>}");
}

TEST_F(Elaboracion, SinConexionUnaVariableSePreguntaConElTextoDelCampo) {
    std::vector<Pregunta> preguntas;
    responder.answerDialog(Responder(preguntas, "Acme"));
    Elaborar("Cliente: " + Campo("QNV:0000001A", "<Cliente[-ts]>"));
    ASSERT_EQ(preguntas.size(), 1u);
    EXPECT_EQ(preguntas[0].pregunta, "<Cliente>");
    EXPECT_EQ(t.Cuerpo(), "Cliente: «Acme»");
}

// Fields in the default header and footer, the first page's header and a second section's
// header: each is met once and resolved like the body's.
TEST_F(Elaboracion, EncabezadosYPiesDeDosSecciones) {
    auto pregunta = [](const char* q) {
        return Campo("CMP:00000096", QString("<SOLICITAR:%1>").arg(q));
    };
    const QByteArray rtf = R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\sectd\titlepg)"
                           "{\\header \\pard E " +
                           pregunta("E1") +
                           "\\par}"
                           "{\\footer \\pard P " +
                           pregunta("P1") +
                           "\\par}"
                           "{\\headerf \\pard F " +
                           pregunta("F1") +
                           "\\par}"
                           "\\pard Uno " +
                           pregunta("C1") +
                           "\\page Dos\\sect"
                           "\\sectd{\\header \\pard S " +
                           pregunta("E2") +
                           "\\par}"
                           "\\pard Tres " +
                           pregunta("C2") + "\\par}";
    t.Cargar(rtf);
    std::vector<Pregunta> preguntas;
    auto eco = [&preguntas](QDialog& d) {
        const QString q = Campo(d, true)->toPlainText();
        preguntas.push_back({q, QString()});
        Campo(d, false)->setPlainText("r" + q);
        Boton(d, "Aceptar")->click();
        return d.result();
    };
    for (int i = 0; i < 6; ++i) responder.answerDialog(eco);
    Elaborar();
    QStringList hechas;
    for (const auto& p : preguntas) hechas << p.pregunta;
    hechas.sort();
    EXPECT_EQ(hechas, QStringList({"C1", "C2", "E1", "E2", "F1", "P1"}));
    const QStringList contenido = t.Contenido();
    for (const char* esperado :
         {"E| E rE1", "P| P rP1", "E| F rF1", "Uno rC1", "E| S rE2", "Tres rC2"})
        EXPECT_TRUE(contenido.contains(esperado)) << esperado << "\n"
                                                  << contenido.join("\n").toStdString();
    EXPECT_FALSE(t.vista().ComandoTeMarcado(ter::ID_EDIT_HDR_FTR));
}

// A name of 99 characters and a text of 2045 go through; one more stops the walk at that field:
// the fields before it are resolved, it and those after are not, and no deferred field is
// counted down; the closing steps still run.
TEST_F(Elaboracion, NombresYTextosDemasiadoLargosDetienenElRecorrido) {
    g_bBitacora = true;
    const QString nombre99 = "CMP:00000000" + QString(87, u'X');
    const QString texto2045 = "<" + QString(2043, u'x') + ">";
    struct Caso {
        QString nombre, texto;
        bool detiene;
        const char* linea;
    };
    const Caso casos[] = {
        {nombre99, "<X>", false, nullptr},
        {nombre99 + "X", "<X>", true,
         "ResolverPlantilla: ID de variable excede largo máximo permitido"},
        {"CMP:00000000", texto2045, false, nullptr},
        {"CMP:00000000", "<" + texto2045, true,
         "ResolverPlantilla: Texto de variable excede largo máximo permitido"},
    };
    for (const auto& c : casos) {
        QFile::remove(CCarpetas::RutaBitacora());
        t.documento().SetModifiedFlag(FALSE);
        Elaborar(Campo("CMP:00000000", "<Diferido[-r2]>") + "|" + Campo("CMP:00000000", "<A>") +
                 "|" + Campo(c.nombre, c.texto) + "|" + Campo("CMP:00000000", "<B>"));
        const QString cuerpo = t.Cuerpo();
        const QString log = QString::fromUtf8(testsupport::readFile(CCarpetas::RutaBitacora()));
        if (c.detiene) {
            EXPECT_TRUE(
                cuerpo.startsWith("{CMP:00000000|<Diferido[-r2]>}|**CAMPO NO IMPLEMENTADO**|{"))
                << cuerpo.left(120).toStdString();
            EXPECT_TRUE(cuerpo.endsWith("|{CMP:00000000|<B>}"));
            EXPECT_TRUE(log.contains(QString::fromUtf8(c.linea))) << log.toStdString();
        } else {
            EXPECT_EQ(cuerpo,
                      "{CMP:00000000|<Diferido[-r1]>}|**CAMPO NO IMPLEMENTADO**|**CAMPO NO "
                      "IMPLEMENTADO**|**CAMPO NO IMPLEMENTADO**");
        }
        EXPECT_TRUE(log.contains("ResolverPlantilla: Fin"));
        EXPECT_TRUE(t.documento().IsModified());
        EXPECT_FALSE(t.vista().ComandoTeMarcado(ter::ID_EDIT_HDR_FTR));
    }
    g_bBitacora = false;
}
