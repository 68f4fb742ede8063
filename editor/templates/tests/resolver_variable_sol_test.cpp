#include "motor/resolver_variable_sol.h"

#include "testsupport/vista_prueba.h"

#include "testsupport/controles_prueba.h"
#include "testsupport/responder.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// What the prompt showed, and the answer typed into it (Cancel when null).
struct Prompt {
    QString clase, pregunta, inicial;
};

Prompt Contestar(QDialog& d, const QString& respuesta) {
    Prompt visto{d.metaObject()->className(), {}, {}};
    for (auto* e : d.findChildren<QPlainTextEdit*>()) {
        if (e->isReadOnly())
            visto.pregunta = e->toPlainText();
        else
            visto.inicial = e->toPlainText();
    }
    if (auto* linea = d.findChild<QLineEdit*>()) {
        visto.inicial = linea->text();
        if (!respuesta.isNull()) linea->setText(respuesta);
    } else if (!respuesta.isNull()) {
        for (auto* e : d.findChildren<QPlainTextEdit*>())
            if (!e->isReadOnly()) e->setPlainText(respuesta);
    }
    prueba::Pulsar(d, respuesta.isNull() ? "Cancelar" : "Aceptar");
    return visto;
}

}  // namespace

TEST(ResolverVariableSOL, DialogoPreguntaYRespuestaRecordada) {
    struct Caso {
        const char* nota;
        bool multiple;
        const char* mascara;
        QString respuesta;  // null: cancelled
        const char* clase;
        const char* pregunta;
        const char* valor;
    };
    const Caso casos[] = {
        {"", true, "", "Ana", "CDatoSolicitadoMultDlg", "Nombre", "Ana"},
        {"  según la cédula ", true, "", "Ana", "CDatoSolicitadoMultDlg", "Nombre\nsegún la cédula",
         "Ana"},
        {"", false, "####-####  ", "88123456", "CDatoSolicitadoDlg", "Nombre", "8812-3456"},
        {"", false, "", QString(), "CDatoSolicitadoDlg", "Nombre", "lo pasado"},
    };
    for (const auto& c : casos) {
        VistaPrueba t;
        testsupport::ScriptedResponder responder;
        Prompt visto;
        responder.answerDialog([&](QDialog& d) {
            visto = Contestar(d, c.respuesta);
            return d.result();
        });
        QString valor = "lo pasado";
        ResolverVariableSOL(t.vista(), c.nota, c.multiple, "Nombre  ", c.mascara, valor);
        EXPECT_EQ(visto.clase, c.clase) << c.pregunta;
        EXPECT_EQ(visto.pregunta, c.pregunta);
        EXPECT_EQ(visto.inicial.remove(u'-'), "");  // the mask shows its literal
        EXPECT_EQ(valor, c.valor);
        // Kept under the question exactly as it was passed, also after a cancel.
        EXPECT_EQ(t.vista().m_mapRespuestas.value("Nombre  "), c.valor);
    }
}
