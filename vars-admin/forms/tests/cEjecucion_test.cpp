// The script test: the variable's script run by the Script Control with the test object under
// "QnEditor", its value or its error shown in the "Ejecución" box.

#include "vars/cEjecucion.h"
#include "vars/frmVariable.h"

#include "vars_fixture.h"

#include "forms/runtime.h"

#include <QLabel>
#include <QPushButton>

namespace {

struct Caso {
    const char* script;
    std::vector<const char*> respuestas;  // answers to "Cual es el valor de la variable ...?"
    const char* mensaje;
};

class Prueba : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(varstest::RegistrarScriptControl()); }
    testsupport::ScriptedResponder responder;
    QStringList preguntas;
};

TEST_F(Prueba, MuestraElValorOElErrorDelScript) {
    const Caso kCasos[] = {
        // The skeleton runs nothing: the value is asked for like any other.
        {"Function Principal ()\r\n   'CODIGO: Coloque su codigo aqui\r\n\r\nEnd Function",
         {"42"},
         "Resultado: 42"},
        {"QnEditor.PonerValorVariable \"Total\", \"7\"", {}, "Resultado: 7"},
        {"QnEditor.PonerValorVariable \"Total\", 1\r\nQNEDITOR.PonerValorVariable \"TOTAL\", 2",
         {},
         "Resultado: 2"},
        {"QnEditor.PonerValorVariable \"base\", \"x\"\r\n"
         "qneditor.PonerValorVariable \"Total\", QnEditor.Variable(\"BASE\")",
         {},
         "Resultado: x"},
        // A name the object does not hold is asked once in a run.
        {"a = QnEditor.Variable(\"Monto\")\r\nb = QnEditor.Variable(\"MONTO\")\r\n"
         "QnEditor.PonerValorVariable \"Total\", a & b",
         {"5"},
         "Resultado: 55"},
        {"x = 1\r\ny = 2\r\nz = x / 0",
         {},
         "Error de ejecucion: 11. \r\nDivisión por cero en linea 2"},
        {"QnEditor.PonerValorVariable \"Total\", Variable(\"A\")",
         {},
         "Error de ejecucion: 13. \r\nNo coinciden los tipos: 'Variable' en linea 0"},
        {"QnEditor.PonerValorVariable \"Total\", QnEditor.Conexion",
         {},
         "Resultado: PROVIDER=MSDataShape;DATA PROVIDER=MSDASQL.1;Persist Security Info=False;"
         "Data Source=QNVars;"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.script);
        for (const char* respuesta : c.respuestas)
            responder.answerDialog([this, respuesta](QDialog& d) {
                auto& box = dynamic_cast<forms::InputBoxDialog&>(d);
                preguntas << box.windowTitle() + QLatin1Char('|') +
                                 box.findChild<QLabel*>()->text();
                box.SetText(QString::fromUtf8(respuesta));
                return framework::IDOK;
            });
        responder.answerMessage(forms::vbOK);
        const bool bBien = EjecutarPrueba(QStringLiteral("Total"), QString::fromUtf8(c.script));
        EXPECT_EQ(bBien, QString::fromUtf8(c.mensaje).startsWith(QLatin1String("Resultado")));
        ASSERT_FALSE(responder.messages().empty());
        const testsupport::ShownMessage& m = responder.messages().back();
        EXPECT_EQ(m.text, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(m.caption, QStringLiteral("Ejecución"));
        EXPECT_EQ(m.type, bBien ? forms::vbOKOnly : forms::vbInformation);
        EXPECT_TRUE(responder.allAnswersUsed());
    }
    EXPECT_EQ(preguntas, (QStringList{"Variables|Cual es el valor de la variable Total?",
                                      "Variables|Cual es el valor de la variable Monto?"}));
}

TEST_F(Prueba, ElBotonSoloEstaEnFuncionesYTrasUnErrorVuelveAlCodigo) {
    frmVariable f;
    f.optTipo->SetValue(5);
    f.txtNombre->SetText(QStringLiteral("Total"));
    f.txtDato1->SetText(QStringLiteral("x = 1\r\nErr.Raise 5"));
    responder.answerMessage(forms::vbOK);
    f.cmdEjecucion->click();
    EXPECT_TRUE(responder.messageTexts().back().endsWith(QLatin1String(" en linea 1")));
    EXPECT_EQ(forms::FocusTarget(), f.txtDato1);
}

TEST(PruebaSinControl, UnControlNoRegistradoSeInforma) {
    testsupport::ScriptedResponder responder;
    responder.answerMessage(forms::vbOK);
    EXPECT_FALSE(EjecutarPrueba(QStringLiteral("Total"), QStringLiteral("x = 1")));
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_TRUE(responder.messages()[0].text.startsWith(
        QStringLiteral("No se pudo iniciar el intérprete de VBScript.")));
}

}  // namespace
