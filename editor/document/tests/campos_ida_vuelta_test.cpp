// Fields put into a new template through the command "&Campo...", the template saved, opened
// again and elaborated: the engine reads back exactly what the insertion wrote.

#include "dialogs/CampoDlg.h"
#include "dialogs/CondicionalDlg.h"
#include "dialogs/SolicitarTextoDlg.h"
#include "motor/resolver_plantilla.h"
#include "templates/campo.h"
#include "templates/opciones_campo.h"
#include "testsupport/responder.h"
#include "testsupport/respuestas_campo.h"
#include "testsupport/testdb.h"
#include "testsupport/vista_prueba.h"
#include "tools/fecha_hora.h"
#include "ventana_prueba.h"

#include "testsupport/controles_prueba.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>

using namespace framework;

namespace {

class IdaVuelta : public ::testing::Test {
protected:
    IdaVuelta() {
        v.doc.OnNewDocument();
        v.doc.SetPlantilla(TRUE);
    }
    void Comando() { v.vista->OnCmdMsg(ID_INSERTAR_CAMPO, CN_COMMAND, nullptr); }
    void ElegirCampo(const QString& categoria, const QString& campo, bool ignorar = false,
                     bool sensible = false) {
        responder.answerDialog(RespuestaCampo(categoria, campo, ignorar, sensible));
    }
    // Saved, closed and opened again in a new window.
    std::unique_ptr<Ventana> GuardarYAbrir() {
        const QString ruta = m_dir.filePath("plantilla.dqn");
        EXPECT_TRUE(v.doc.OnSaveDocument(ruta));
        v.doc.OnCloseDocument();
        auto otra = std::make_unique<Ventana>();
        EXPECT_TRUE(otra->Abrir(ruta));
        return otra;
    }

    QTemporaryDir m_dir;
    testsupport::ScriptedResponder responder;
    Ventana v;
};

TEST_F(IdaVuelta, CamposIntegradosYSeccionSeElaboranComoLosLeeElMotor) {
    v.Escribir("Fecha: ");
    ElegirCampo("Fecha y hora", "Fecha Corta");
    Comando();
    v.Escribir(" Hora: ");
    ElegirCampo("Fecha y hora", "Hora 24", false, true);
    Comando();
    v.Escribir(" Larga: ");
    ElegirCampo("Fecha y hora", "Fecha Larga", true, false);
    Comando();
    v.Escribir(" Cliente: ");
    ElegirCampo("Formulario", "Solicitar texto");
    responder.answerDialog([](QDialog& d) {
        dynamic_cast<CSolicitarTextoDlg&>(d).m_edTexto->setText(" Nombre del cliente ");
        return prueba::Pulsar(d, "Aceptar");
    });
    Comando();
    v.Escribir(".");  // right behind a field no other may go
    ElegirCampo(QString::fromUtf8("Selección"), QString::fromUtf8("Sección Condicional"));
    responder.answerDialog([](QDialog& d) {
        auto& dlg = dynamic_cast<CCondicionalDlg&>(d);
        dlg.m_edPregunta->setPlainText(QString::fromUtf8("¿Casado?"));
        for (const char* opcion : {"Sí", "No"}) {
            dlg.m_edOpcion->setText(QString::fromUtf8(opcion));
            dlg.OnAgregar();
        }
        return prueba::Pulsar(dlg, "Aceptar");
    });
    Comando();
    ASSERT_TRUE(responder.allAnswersUsed());

    std::unique_ptr<Ventana> abierta = GuardarYAbrir();
    EXPECT_EQ(
        ContenidoDe(abierta->te()),
        (QStringList{
            "Fecha: {CMP:00000065|<Fecha Corta>} Hora: {CMP:0000006F|<Hora 24[-ts]>} Larga: "
            "{CMP:00000066|<Fecha Larga[-r2]>} Cliente: "
            "{CMP:00000096|<SOLICITAR:Nombre del cliente>}.",
            "{CND:0001:INI|<01:CONDICIONAL:¿Casado?>}", "{CND:0001:OPC|<01:No>}",
            "Ponga aquí el texto para la opción: \"No\"", "{CND:0001:OPC|<01:Sí>}",
            "Ponga aquí el texto para la opción: \"Sí\"", "{CND:0001:FIN|<01:FIN CONDICIONAL>}"}));

    QString pregunta;
    responder.answerDialog([&](QDialog& d) {  // the prompt field
        for (auto* e : d.findChildren<QPlainTextEdit*>()) {
            if (e->isReadOnly())
                pregunta = e->toPlainText();
            else
                e->setPlainText("Ana");
        }
        return prueba::Pulsar(d, "Aceptar");
    });
    QStringList ofrecidas;
    responder.answerDialog([&](QDialog& d) {  // the section's choice
        auto* lista = d.findChild<QListWidget*>();
        for (int i = 0; i < lista->count(); ++i) {
            ofrecidas << lista->item(i)->text();
            lista->item(i)->setSelected(lista->item(i)->text() == QString::fromUtf8("Sí"));
        }
        return prueba::Pulsar(d, "Aceptar");
    });
    const CFechaHora antes;
    abierta->doc.SetPlantilla(FALSE);
    ResolverPlantilla(*abierta->vista);
    const CFechaHora despues;
    EXPECT_TRUE(responder.allAnswersUsed());
    EXPECT_EQ(pregunta, "Nombre del cliente");
    EXPECT_EQ(ofrecidas, (QStringList{"No", QString::fromUtf8("Sí")}));

    const QStringList resultado = ContenidoDe(abierta->te());
    auto esperado = [](const CFechaHora& f) {
        return QStringList{"Fecha: " + f.Formatear(1) + " Hora: «" + f.Formatear(11) +
                               "» Larga: {CMP:00000066|<Fecha Larga[-r1]>} Cliente: Ana.",
                           QString::fromUtf8("Ponga aquí el texto para la opción: \"Sí\"")};
    };
    EXPECT_TRUE(resultado == esperado(antes) || resultado == esperado(despues))
        << resultado.join(" / ").toStdString();
}

TEST_F(IdaVuelta, VariableDeQNVarsEscritaComoLaLeeElMotor) {
    adotest::TestDatabase base(adotest::Server::SQLite);
    base.run(
        {"CREATE TABLE VAR_VARIABLE (var_variable INTEGER NOT NULL PRIMARY KEY, "
         "var_nombre VARCHAR(30))",
         "CREATE TABLE VAR_GRUPO (var_grupo INTEGER NOT NULL PRIMARY KEY, "
         "var_nombre VARCHAR(30))",
         "INSERT INTO VAR_VARIABLE VALUES (42, 'Nombre del notario')"});
    v.doc.m_strConexion = base.connectionString();
    v.Escribir("Notario: ");
    ElegirCampo("QNVars: TODOS", "Nombre del notario", true, true);
    Comando();
    ASSERT_TRUE(responder.allAnswersUsed());

    std::unique_ptr<Ventana> abierta = GuardarYAbrir();
    EXPECT_EQ(ContenidoDe(abierta->te()),
              QStringList{"Notario: {QNV:0000002A|<Nombre del notario[-r2 -ts]>}"});
    ASSERT_TRUE(ter::TerFindField(abierta->te(), ter::FIND_FIRST, "QNV", 0, 0));
    char nombre[100] = {};
    char texto[2046] = {};
    ter::GetTerFieldText(abierta->te(), ter::kCurrentPosition, ter::FIELD_NAME, nombre, 100);
    ter::GetTerFieldText(abierta->te(), ter::kCurrentPosition, ter::FIELD_TEXT, texto, 2046);
    EXPECT_EQ(campos::TipoDeCampo(nombre), campos::TipoCampo::Variable);
    EXPECT_EQ(campos::NumeroDeNombre(nombre), 42u);
    const campos::OpcionesCampo opciones = campos::LeerOpciones(texto);
    EXPECT_TRUE(opciones.diferido);
    EXPECT_TRUE(opciones.sensible);
    EXPECT_EQ(opciones.texto, "<Nombre del notario>");
}

TEST_F(IdaVuelta, ElComandoSoloEnPlantillasEditables) {
    struct Caso {
        BOOL plantilla, soloLectura;
        bool habilitado;
    };
    for (const Caso& c :
         {Caso{TRUE, FALSE, true}, Caso{TRUE, TRUE, false}, Caso{FALSE, FALSE, false}}) {
        v.doc.SetPlantilla(c.plantilla);
        v.doc.m_bSoloLectura = c.soloLectura;
        CCmdUI ui(ID_INSERTAR_CAMPO);
        v.vista->UpdateCommand(ui);
        EXPECT_EQ(ui.m_enabled, std::optional<bool>(c.habilitado));
    }
}

}  // namespace
