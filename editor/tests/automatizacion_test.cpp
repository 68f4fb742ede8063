// The editor as an automation server, driven from another process through the client side of
// the automation layer, as an institution's application drives it: the bus starts the editor,
// each creation is a document of its own.

#include "app/carpetas.h"
#include "automation/editor.h"
#include "com/class_registry.h"
#include "com/creation.h"
#include "oleaut/convert.h"
#include "oleaut/dispatch.h"
#include "testsupport/environment.h"
#include "testsupport/other_process.h"
#include "testsupport/private_bus.h"
#include "testsupport/testdb.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

namespace {

using oleaut::DISPATCH_METHOD;
using oleaut::DISPATCH_PROPERTYGET;
using oleaut::DISPATCH_PROPERTYPUT;
using oleaut::Variant;

void Registrar(const char* biblioteca) {
    ASSERT_EQ(testsupport::RunProgram(REGSVR_PATH, {QString::fromUtf8(biblioteca)}), 0)
        << biblioteca;
}

// The client's notification object: the calls it received, in order.
class CNotificacion : public oleaut::IDispatch {
public:
    oleaut::DISPID GetIDsOfNames(const QString& nombre) override {
        if (nombre.compare("AlGuardarDocumento", Qt::CaseInsensitive) == 0) return 1;
        if (nombre.compare("AlCerrarDocumento", Qt::CaseInsensitive) == 0) return 2;
        return oleaut::DISPID_UNKNOWN;
    }
    Variant Invoke(oleaut::DISPID id, WORD, const std::vector<Variant>& args) override {
        if (id == 1)
            llamadas << QStringLiteral("AlGuardarDocumento(%1,%2)")
                            .arg(oleaut::toBstr(args.at(0)))
                            .arg(oleaut::toI4(args.at(1)));
        else
            llamadas << QStringLiteral("AlCerrarDocumento");
        return {};
    }
    QStringList llamadas;
};

// The native file starts with its version (0x2001) and its signature.
bool EsNativo(const QString& ruta) {
    const QByteArray bytes = testsupport::readFile(ruta);
    return bytes.startsWith(QByteArray("\x01\x20", 2)) && bytes.mid(2, 12).contains("QNEditor");
}

QByteArray Campo(const char* nombre, const char* texto) {
    return QByteArray("{\\field{\\*\\fldinst DATAFIELD ") + nombre + "}{\\fldrslt " + texto + "}}";
}

class Automatizacion : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Registrar(RADIDAR_LIBRARY_PATH);
        Registrar(SCRIPT_SERVER_PATH);
    }
    void SetUp() override {
        ASSERT_TRUE(com::registerLocalClass({automation::CLSID_Documento,
                                             "Documento",
                                             automation::kProgIdDocumento,
                                             QNEDITOR_EXE,
                                             automation::APPID_QNEditor,
                                             {}}));
        ASSERT_TRUE(testsupport::startPrivateBus());
        carpeta = QDir::homePath() + "/docs/";
        QDir().mkpath(carpeta);
    }
    // An editor that a person's window keeps alive ends with the test.
    void TearDown() override {
        auto* bus = QDBusConnection::sessionBus().interface();
        if (!EditorCorriendo()) return;
        const uint pid = bus->servicePid(automation::kProgIdDocumento);
        if (pid > 0) ::kill(static_cast<pid_t>(pid), SIGTERM);
        testsupport::waitFor([] { return !EditorCorriendo(); }, 5000);
    }
    static bool EditorCorriendo() {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(
            automation::kProgIdDocumento);
    }
    static oleaut::DispatchPtr Crear() {
        return com::CreateObject(QString::fromLatin1(automation::kProgIdDocumento));
    }
    static Variant Llamar(oleaut::IDispatch& o, const char* nombre,
                          const std::vector<Variant>& args = {}) {
        return oleaut::invokeByName(o, nombre, DISPATCH_METHOD, args);
    }
    static Variant Leer(oleaut::IDispatch& o, const char* nombre) {
        return oleaut::invokeByName(o, nombre, DISPATCH_PROPERTYGET);
    }
    static void Poner(oleaut::IDispatch& o, const char* nombre, const Variant& valor) {
        oleaut::invokeByName(o, nombre, DISPATCH_PROPERTYPUT, {valor});
    }
    QString Plantilla(const char* nombre, const QByteArray& cuerpo) const {
        const QString ruta = carpeta + nombre;
        testsupport::writeFile(
            ruta, R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\pard )" + cuerpo + "\\par}");
        return ruta;
    }
    QString carpeta;
};

TEST_F(Automatizacion, VariablesYConexionDelCliente) {
    oleaut::DispatchPtr doc = Crear();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->GetTypeName(), QString());  // a remote object carries no type information
    Poner(*doc, "Conexion", "  odbc;DSN=Datos;  ");
    EXPECT_EQ(Leer(*doc, "Conexion"), Variant("DSN=Datos;"));
    EXPECT_EQ(Llamar(*doc, "PonerValorVariable", {"  Cliente ", "Ana  "}),
              Variant(std::int16_t(0)));
    EXPECT_EQ(Llamar(*doc, "Variable", {"CLIENTE"}), Variant("Ana"));
    EXPECT_EQ(Llamar(*doc, "ObtenerValorVariable", {" cliente"}), Variant("Ana"));
    EXPECT_EQ(Llamar(*doc, "ObtenerValorVariable", {"Nadie"}), Variant(""));
    Llamar(*doc, "LimpiarVariables");
    EXPECT_EQ(Llamar(*doc, "Variable", {"Cliente"}), Variant(""));
    // Each object is a document of its own.
    oleaut::DispatchPtr otro = Crear();
    Llamar(*otro, "PonerValorVariable", {"Cliente", "Luis"});
    EXPECT_EQ(Llamar(*doc, "Variable", {"Cliente"}), Variant(""));
    EXPECT_EQ(Llamar(*otro, "MostrarEditor"), Variant(std::int16_t(1)));
    // Without asking, the signatures go (a document without any included).
    EXPECT_EQ(Llamar(*doc, "RemoverFirmaDigital", {std::int16_t(0)}), Variant(std::int16_t(0)));
}

TEST_F(Automatizacion, ElaborarGuardarRevisarYCerrar) {
    adotest::TestDatabase db(adotest::Server::SQLite);
    db.runScript(QStringLiteral(QNVARS_SQL_DIR "/sqlite.sql"));
    db.run({"INSERT INTO VAR_RADIDAR VALUES (1, 'Monto', '#,##0.00')",
            "INSERT INTO VAR_VARIABLE VALUES (1, 'Monto', 3, 0, NULL, NULL, NULL, 'Monto')"});
    const QString plantilla =
        Plantilla("carta.rtf", "Total " + Campo("QNV:00000001", "<Monto>") + " fin");
    const QString destino = carpeta + "carta.dqn";

    oleaut::DispatchPtr doc = Crear();
    auto notif = std::make_shared<CNotificacion>();
    Llamar(*doc, "ActivarNotificacion", {oleaut::DispatchPtr(notif)});
    Poner(*doc, "Conexion", db.connectionString());
    Llamar(*doc, "PonerValorVariable", {"Monto", "1234.5"});
    EXPECT_EQ(Llamar(*doc, "ElaborarDocumento",
                     {plantilla, destino, "Carta", std::int16_t(-1), std::int16_t(1)}),
              Variant(std::int16_t(0)));
    EXPECT_TRUE(EsNativo(destino));
    EXPECT_EQ(notif->llamadas, QStringList{"AlGuardarDocumento(" + destino + ",1)"});
    EXPECT_EQ(Llamar(*doc, "Variable", {"Monto"}), Variant("1.234,50"));

    // The formats of the other members, and the targets the document's saving refuses.
    Llamar(*doc, "GuardarComoRTF", {carpeta + "copia.rtf"});
    EXPECT_TRUE(testsupport::readFile(carpeta + "copia.rtf").contains("1.234,50"));
    Llamar(*doc, "GuardarComoRTF", {carpeta + "nativo.dqn"});
    EXPECT_TRUE(EsNativo(carpeta + "nativo.dqn"));
    Llamar(*doc, "GuardarComoPDF", {carpeta + "carta.pdf"});
    EXPECT_TRUE(testsupport::readFile(carpeta + "carta.pdf").startsWith("%PDF"));
    Llamar(*doc, "GuardarComoHtml", {carpeta + "carta.html"});
    EXPECT_TRUE(testsupport::readFile(carpeta + "carta.html").contains("1.234,50"));
    EXPECT_EQ(Llamar(*doc, "Reparar"), Variant(std::int16_t(1)));
    notif->llamadas.clear();
    EXPECT_EQ(Llamar(*doc, "ElaborarDocumento",
                     {plantilla, carpeta + "x.pdf", "Carta", std::int16_t(0), std::int16_t(1)}),
              Variant(std::int16_t(0)));
    EXPECT_FALSE(QFile::exists(carpeta + "x.pdf"));
    EXPECT_TRUE(notif->llamadas.isEmpty());
    // Made with edit 0 the document is read-only: the client's insertion changes nothing.
    Llamar(*doc, "InsertarTexto", {"AGREGADO"});
    Llamar(*doc, "GuardarComoRTF", {carpeta + "solo-lectura.rtf"});
    EXPECT_FALSE(testsupport::readFile(carpeta + "solo-lectura.rtf").contains("AGREGADO"));

    EXPECT_EQ(Llamar(*doc, "RevisarDocumento", {carpeta + "no.dqn", "T", std::int16_t(1), 1}),
              Variant(std::int16_t(0)));
    EXPECT_EQ(Llamar(*doc, "RevisarDocumento", {destino, "T", std::int16_t(1), 1}),
              Variant(std::int16_t(1)));
    EXPECT_EQ(Llamar(*doc, "RevisarMachote", {destino, "T", std::int16_t(0)}),
              Variant(std::int16_t(1)));
    EXPECT_EQ(Llamar(*doc, "ElaborarMachote", {destino, "T"}), Variant(std::int16_t(1)));
    Llamar(*doc, "NuevoDocument");

    // An error of the formatting library ends the elaboration and fails the call.
    db.run({"UPDATE VAR_RADIDAR SET var_radidar = 'dddd'"});
    Llamar(*doc, "PonerValorVariable", {"Monto", "hola"});
    EXPECT_THROW(Llamar(*doc, "ElaborarDocumento",
                        {plantilla, destino, "Carta", std::int16_t(-1), std::int16_t(1)}),
                 oleaut::AutomationError);

    Llamar(*doc, "CerrarDocumento");
    EXPECT_TRUE(
        testsupport::waitFor([&] { return notif->llamadas.contains("AlCerrarDocumento"); }));
    // The object outlives its document: its calls fail instead of reaching it.
    EXPECT_THROW(Llamar(*doc, "Variable", {"Monto"}), oleaut::AutomationError);

    // A modified document closes without asking to save it.
    oleaut::DispatchPtr borrador = Crear();
    auto avisos = std::make_shared<CNotificacion>();
    Llamar(*borrador, "ActivarNotificacion", {oleaut::DispatchPtr(avisos)});
    Llamar(*borrador, "InsertarTexto", {"sin guardar"});
    Llamar(*borrador, "CerrarDocumento");
    EXPECT_TRUE(
        testsupport::waitFor([&] { return avisos->llamadas == QStringList{"AlCerrarDocumento"}; }));
}

TEST_F(Automatizacion, MiembrosDeEdicion) {
    oleaut::DispatchPtr doc = Crear();
    const auto corto = [](int n) { return Variant(std::int16_t(n)); };
    Llamar(*doc, "InsertarTexto", {"uno dos uno"});

    struct Caso {
        const char* propiedad;
        Variant puesto, leido;
    };
    const Caso casos[] = {
        {"Alineamiento", 2, 2},
        {"Alineamiento", 7, 0},
        {"Alineamiento", 1, 1},
        {"Alineamiento", 3, 3},
        {"Interlineado", corto(400), corto(390)},
        {"Interlineado", corto(0), corto(0)},
        {"Interlineado", corto(1000), corto(481)},
        {"Negrita", corto(-1), corto(1)},
        {"Italico", corto(1), corto(1)},
        {"Subrayado", corto(0), corto(0)},
        {"TamFont", 14, 14},
        {"Font", "Courier New", "Courier New"},
    };
    for (const Caso& c : casos) {
        Poner(*doc, c.propiedad, c.puesto);
        EXPECT_EQ(Leer(*doc, c.propiedad), c.leido) << c.propiedad;
    }

    // A backward search leaves the caret at the hit's start, so the next one finds the one
    // before; a hit is selected, and the inserted text replaces it.
    const auto buscar = [&](const char* texto, int adelante) {
        return Llamar(*doc, "Buscar", {texto, corto(adelante), corto(1), corto(0)});
    };
    Llamar(*doc, "IrAFinDoc");
    EXPECT_EQ(buscar("uno", 0), corto(0));
    EXPECT_EQ(buscar("uno", 0), corto(0));
    EXPECT_EQ(buscar("uno", 0), corto(1));
    Llamar(*doc, "IrAInicioDoc");
    EXPECT_EQ(buscar("dos", -1), corto(0));
    Llamar(*doc, "InsertarTexto", {"DOS"});
    Llamar(*doc, "IrAInicioLin");
    EXPECT_EQ(buscar("dos", -1), corto(1));
    EXPECT_EQ(buscar("DOS", -1), corto(0));
    Llamar(*doc, "IrAFinLin");

    Llamar(*doc, "IrAFinDoc");
    EXPECT_EQ(Llamar(*doc, "InsertarTabla", {corto(2), corto(3)}), corto(1));
    EXPECT_EQ(Llamar(*doc, "IrACelda", {corto(1), corto(2)}), corto(1));
    EXPECT_EQ(Llamar(*doc, "InsertarImagen", {carpeta + "no-existe.png"}), Variant(0));

    // Reading TipoEdicion is logged even with the log off.
    EXPECT_EQ(Leer(*doc, "TipoEdicion"), Variant(0));
    EXPECT_TRUE(testsupport::readFile(CCarpetas::RutaBitacora())
                    .contains("GetTipoEdicion: No Implementada"));
}

TEST_F(Automatizacion, ElEditorDeAutomatizacionTerminaConSuUltimoObjeto) {
    // Also when the client had the editor shown: its document closes with its object, and the
    // close is notified to the client while the document's window is still there.
    for (bool mostrar : {false, true}) {
        oleaut::DispatchPtr doc = Crear();
        ASSERT_TRUE(EditorCorriendo());
        auto notificacion = std::make_shared<CNotificacion>();
        if (mostrar) {
            EXPECT_EQ(Llamar(*doc, "MostrarEditor"), Variant(std::int16_t(1)));
            Llamar(*doc, "ActivarNotificacion", {oleaut::DispatchPtr(notificacion)});
        }
        doc.reset();
        EXPECT_TRUE(testsupport::waitFor([] { return !EditorCorriendo(); }, 10000)) << mostrar;
        if (mostrar) {
            EXPECT_EQ(notificacion->llamadas, QStringList{"AlCerrarDocumento"});
        }
    }
}

TEST_F(Automatizacion, ElEditorMostradoTerminaCuandoSuClienteSeVaDelBus) {
    // A client of its own connection, which goes without releasing anything.
    for (bool mostrar : {false, true}) {
        const QString nombre = QStringLiteral("cliente-%1").arg(mostrar);
        {
            QDBusConnection cliente =
                QDBusConnection::connectToBus(QDBusConnection::SessionBus, nombre);
            const QString servicio = QString::fromLatin1(automation::kProgIdDocumento);
            const QDBusMessage creado = cliente.call(
                QDBusMessage::createMethodCall(servicio, "/QNEditor/Documento",
                                               "talven.automation.ClassFactory", "CreateInstance"));
            ASSERT_EQ(creado.arguments().size(), 1) << creado.errorMessage().toStdString();
            const QString ruta = qvariant_cast<QDBusObjectPath>(creado.arguments().front()).path();
            if (mostrar) {
                const QDBusMessage r = cliente.call(QDBusMessage::createMethodCall(
                    creado.service(), ruta, servicio, "MostrarEditor"));
                ASSERT_EQ(r.arguments().value(0).toInt(), 1) << r.errorMessage().toStdString();
            }
        }
        QDBusConnection::disconnectFromBus(nombre);
        EXPECT_TRUE(testsupport::waitFor([] { return !EditorCorriendo(); }, 10000)) << mostrar;
    }
}

TEST_F(Automatizacion, UnaCreacionMientrasElEditorSeVaRecibeSuObjeto) {
    // The creation comes at every moment of the leaving of the editor whose last object went:
    // it is served by that editor or by the next one the bus starts, never refused.
    for (int espera = 0; espera <= 100; espera += 5) {
        oleaut::DispatchPtr doc = Crear();
        doc.reset();
        testsupport::waitFor([] { return false; }, espera);
        try {
            doc = Crear();
            EXPECT_EQ(Llamar(*doc, "Variable", {"Nadie"}), Variant("")) << espera;
        } catch (const oleaut::AutomationError& e) {
            ADD_FAILURE() << espera << " ms: " << e.description().toStdString();
        }
        doc.reset();
        ASSERT_TRUE(testsupport::waitFor([] { return !EditorCorriendo(); }, 10000));
    }
}

TEST_F(Automatizacion, UnaPersonaQueLoAbreRecibeLaVentanaYElEditorSigue) {
    oleaut::DispatchPtr doc = Crear();
    QProcess persona;
    persona.start(QStringLiteral(QNEDITOR_EXE), {});
    ASSERT_TRUE(persona.waitForFinished(10000));
    EXPECT_EQ(persona.exitCode(), 0);  // it handed over to the running editor
    doc.reset();
    // The person's window is open: releasing the last object does not end the editor.
    testsupport::waitFor([] { return false; }, 500);
    EXPECT_TRUE(EditorCorriendo());
}

}  // namespace
