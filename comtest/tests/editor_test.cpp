// The window against the real editor, started by the bus as a host application starts it, on a
// QNVars database of SQLite: a document made from a template, reviewed, formatted, searched,
// saved in each format and closed, with the notifications listed in order; and an editor that
// dies in the middle.

#include "ventana_prueba.h"

#include "testsupport/environment.h"
#include "testsupport/testdb.h"

#include <QCheckBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>

namespace {

void Registrar(const char* biblioteca) {
    QProcess p;
    p.start(QStringLiteral(REGSVR_PATH), {QString::fromUtf8(biblioteca)});
    ASSERT_TRUE(p.waitForFinished(10000));
    ASSERT_EQ(p.exitCode(), 0) << biblioteca;
}

class VentanaEditor : public VentanaPrueba {
protected:
    QString Servidor() const override { return QStringLiteral(QNEDITOR_EXE); }

    static void SetUpTestSuite() {
        Registrar(RADIDAR_LIBRARY_PATH);
        Registrar(SCRIPT_SERVER_PATH);
    }

    void SetUp() override {
        VentanaPrueba::SetUp();
        db = std::make_unique<adotest::TestDatabase>(adotest::Server::SQLite);
        db->runScript(QStringLiteral(QNVARS_SQL_DIR "/sqlite.sql"));
        // "Carpeta" is a value that the calling application hands in.
        db->run({"INSERT INTO VAR_VARIABLE VALUES (1, 'Carpeta', 3, 0, NULL, NULL, NULL, NULL)"});
        const QString machote = Temporal("Machote.rtf");
        testsupport::writeFile(machote, R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\pard )"
                                        R"(Carpeta {\field{\*\fldinst DATAFIELD QNV:00000001})"
                                        R"({\fldrslt <Carpeta>}} de prueba\par})");
        ventana->txtConexion->SetText(db->connectionString());
        ventana->txtMachote->SetText(machote);
    }

    void TearDown() override {
        VentanaPrueba::TearDown();
        db.reset();
    }

    std::unique_ptr<adotest::TestDatabase> db;
};

TEST_F(VentanaEditor, UnDocumentoDeMachoteRevisadoFormateadoBuscadoGuardadoYCerrado) {
    const QString documento = Temporal("Documento.dqn");
    AlNotificar(QStringLiteral("Guardó"), [this] { ventana->cmdCerrarDoc->click(); });
    ventana->cmdElaborarDocumento->click();
    ASSERT_TRUE(respuestas.messages().empty()) << respuestas.messageTexts().join("|").toStdString();
    EXPECT_EQ(Notificaciones(),
              (QStringList{"Guardó: " + documento + " con 1 páginas.", "Usuario cerró el documento",
                           "¡Terminó de resolver machote!"}));
    ASSERT_TRUE(QFile::exists(documento));
    EXPECT_FALSE(ventana->m_objEditor);

    // The editor, started for automation, leaves with its last object: the next button meets
    // it leaving or gone, and works with the next one the bus starts.
    ventana->lbNotif->Clear();
    ventana->cmdRevisarDocumento->click();
    ASSERT_TRUE(ventana->m_objEditor);
    const struct {
        forms::ComboBox* Principal::*lista;
        int posicion;
        QPushButton* Principal::*leer;
        const char* mensaje;
    } formatos[] = {
        {&Principal::cbAlineamiento, 2, &Principal::cmdObtenerAlin, "Centrado"},
        {&Principal::cbAlineamiento, 3, &Principal::cmdObtenerAlin, "Justificado"},
        {&Principal::cbInterlineado, 1, &Principal::cmdObtenerInterlin, "Interlineado: 390"},
        {&Principal::cbInterlineado, 2, &Principal::cmdObtenerInterlin, "Interlineado: 481"},
    };
    for (const auto& f : formatos) {
        (ventana.get()->*f.lista)->SetListIndex(f.posicion);
        respuestas.answerMessage(forms::vbOK);
        (ventana.get()->*f.leer)->click();
        EXPECT_EQ(respuestas.messageTexts().back(), QString::fromUtf8(f.mensaje));
    }

    ventana->txtTexto->SetText(QStringLiteral("Expediente"));
    ventana->cmdIrAInicioDoc->click();
    ventana->chkHacieDelante->setChecked(true);
    const qsizetype antes = respuestas.messages().size();
    ventana->cmdBuscar->click();
    EXPECT_EQ(respuestas.messages().size(), antes);  // found: no box
    ventana->txtTexto->SetText(QStringLiteral("inexistente"));
    respuestas.answerMessage(forms::vbOK);
    ventana->cmdBuscar->click();
    EXPECT_EQ(respuestas.messageTexts().back(), QStringLiteral("Texto no encontrado"));

    ventana->cmdGuardarComoRTF->click();
    ventana->cmdGuardarComoHTML->click();
    ventana->m_objEditor->Invoke(36, oleaut::DISPATCH_METHOD, {Temporal("prueba.pdf")});
    EXPECT_TRUE(testsupport::readFile(Temporal("prueba.rtf")).contains("Expediente 632-2026"));
    EXPECT_TRUE(testsupport::readFile(Temporal("prueba.htm")).contains("Expediente 632-2026"));
    EXPECT_TRUE(testsupport::readFile(Temporal("prueba.pdf")).startsWith("%PDF"));

    ventana->cmdCerrarDoc->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return !ventana->m_objEditor; }));
    EXPECT_EQ(Notificaciones(),
              (QStringList{"Guardó: " + Temporal("prueba.rtf") + " con 1 páginas.",
                           "Usuario cerró el documento"}));
}

TEST_F(VentanaEditor, UnEditorMatadoAMitadDeLaEsperaDaUnErrorYNoCuelga) {
    ElaborarConElEditorMatado();

    // The next creation starts a new editor.
    ASSERT_TRUE(testsupport::waitFor([] { return !ServidorCorriendo(); }));
    ventana->cmdCrearDoc->click();
    EXPECT_TRUE(ventana->m_objEditor);
    EXPECT_EQ(respuestas.messages().size(), 1u);
}

}  // namespace

namespace {

// A release followed at once by a creation: the editor, started for automation, must not leave
// while its close notification to the client is still waiting for its answer, and the document
// that was released tells its close all the same.
TEST_F(VentanaEditor, UnDocumentoSoltadoAvisaSuCierre) {
    ventana->cmdCrearDoc->click();
    ventana->cmdCrearDoc->click();
    EXPECT_TRUE(testsupport::waitFor(
        [&] { return Notificaciones() == QStringList{"Usuario cerró el documento"}; }));
    ventana->cmdMostrarDoc->click();
    EXPECT_TRUE(respuestas.messages().empty());
}

}  // namespace
