// The editor's start-up and shutdown, run in this process with the program's own frame classes.

#include "app/QNEditor.h"
#include "app/ajustes.h"
#include "app/carpetas.h"
#include "app/ruta_abreviada.h"
#include "automation/editor.h"
#include "com/class_registry.h"
#include "editor/ClasesEditor.h"
#include "framework/document.h"
#include "framework/interaction.h"
#include "registry/registry.h"
#include "resources/recursos.h"
#include "testsupport/environment.h"
#include "testsupport/responder.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QTimer>

using namespace framework;
using registry::Hive;
using registry::RegKey;

namespace {

const QString kConf = QStringLiteral("Configuración");

// Records the steps that stand on other layers, and whether the splash is up at each.
class CAppPrueba : public CQNEditorApp {
public:
    explicit CAppPrueba(QStringList params)
        : CQNEditorApp(clases(this)), m_params(std::move(params)) {}
    QStringList m_pasos;
    QStringList m_params;
    bool m_bIntro = false;

private:
    static CClasesEditor clases(CAppPrueba* app) {
        CClasesEditor c = ClasesDelEditor();
        c.intro = [app](bool mostrar) {
            if (mostrar == app->m_bIntro) return;
            app->m_bIntro = mostrar;
            app->m_pasos << (mostrar ? "intro+" : "intro-");
        };
        c.refrescarIntro = nullptr;
        // The tip is a window of its own: it takes the keyboard while it is up.
        c.sugerencias = [app] {
            app->m_pasos << "sugerencia";
            QWidget sugerencia;
            sugerencia.show();
            QApplication::setActiveWindow(&sugerencia);
            QCoreApplication::processEvents();
        };
        return c;
    }
    QStringList Parametros() override { return m_params; }
    bool BuscarOtraInstancia(const CQNEditorCommandLineInfo&) override { return false; }
    QString VersionControl() override {
        m_pasos << "version";
        return QStringLiteral("14.0");
    }
    void RegistrarServidor() override { m_pasos << "servidor"; }
    void CrearLectorAnterior() override { m_pasos << "lector"; }
    void ActualizarRegistroAutomatizacion() override { m_pasos << "registro"; }
    void CargarTesauro(const QString& ruta) override {
        m_pasos << "tesauro";
        EXPECT_TRUE(ruta.endsWith("/Tesauro.tes")) << qPrintable(ruta);
    }
};

QString valorClase(const QString& clave) {
    auto k = RegKey::open(Hive::ClassesRoot, clave);
    return k ? k->queryString(QString()).value_or(QString()) : QString();
}

}  // namespace

TEST(Arranque, InteractivoEnSuOrden) {
    testsupport::ScriptedResponder responder;
    CAppPrueba app({});
    ASSERT_TRUE(app.InitInstance());
    QCoreApplication::processEvents();
    EXPECT_EQ(app.m_pasos, QStringList({"version", "intro+", "servidor", "lector", "registro",
                                        "tesauro", "intro-", "sugerencia"}));
    ASSERT_NE(app.m_pMainWnd, nullptr);
    EXPECT_TRUE(app.m_pMainWnd->isVisible());
    EXPECT_TRUE(app.m_pMainWnd->isMaximized());
    EXPECT_EQ(app.m_pMainWnd->objectName(), "TALVEN-QNEditor");
    EXPECT_EQ(app.m_pDocManager->GetOpenDocumentCount(), 1);
    // Once the tip is closed the keys go to the new document, with no click first.
    CView* vista = app.m_pMainWnd->GetActiveView();
    ASSERT_NE(vista, nullptr);
    QCoreApplication::processEvents();  // the window system's answer to the activation
    EXPECT_EQ(QApplication::activeWindow(), app.m_pMainWnd);
    EXPECT_TRUE(vista->isAncestorOf(QApplication::focusWidget()));
    // The native template comes first, the RTF one borrows its menu.
    const auto& plantillas = app.m_pDocManager->templates();
    ASSERT_EQ(plantillas.size(), 2u);
    EXPECT_EQ(plantillas[0]->GetResourceID(), 129u);
    EXPECT_EQ(plantillas[1]->m_nMenuShared, 129u);
    // File New makes the first document, in RTF as new documents are by default, maximized.
    EXPECT_EQ(app.m_pMainWnd->windowTitle().toStdString(), "QNEditor - [RTFEditor1]");
    // The new document shows the documents folder in its folder pane (it has no folder of its
    // own yet) and no signature; its view shows the caret's line and column.
    app.RunIdle();
    CStatusBar* barra = app.m_pMainWnd->GetStatusBar();
    ASSERT_NE(barra, nullptr);
    EXPECT_EQ(barra->GetPaneText(barra->CommandToIndex(ID_INDICATOR_CARPETA)),
              TextoCarpeta(CCarpetas::DirDocs()));
    EXPECT_EQ(barra->CommandToIndex(ID_INDICATOR_FIRMA), 7);
    EXPECT_EQ(barra->GetPaneText(7), QString());
    EXPECT_EQ(barra->GetPaneText(barra->CommandToIndex(ID_INDICATOR_LINCOL)),
              QString::fromUtf8("Lín. 1 Col. 1"));
    EXPECT_EQ(app.ExitInstance(), 0);
}

TEST(Arranque, AutomatizacionSinVentanaNiIntroNiSugerencia) {
    for (const char* interruptor : {"-Automation", "/Embedding"}) {
        testsupport::ScriptedResponder responder;
        CAppPrueba app({interruptor});
        ASSERT_TRUE(app.InitInstance());
        QCoreApplication::processEvents();
        EXPECT_EQ(app.m_pasos, QStringList({"version", "servidor", "lector"})) << interruptor;
        EXPECT_FALSE(app.m_pMainWnd->isVisible()) << interruptor;
        EXPECT_EQ(app.m_pDocManager->GetOpenDocumentCount(), 0) << interruptor;
    }
}

TEST(Arranque, ArchivoEnLaLineaSinSugerenciaYConIntroHastaElTesauro) {
    testsupport::TempEnvironment entorno;
    const QString ruta = entorno.home() + "/carta.rtf";
    ASSERT_TRUE(testsupport::writeFile(ruta, "{\\rtf1\\ansi Carta\\par}"));
    testsupport::ScriptedResponder responder;
    CAppPrueba app({ruta});
    ASSERT_TRUE(app.InitInstance());
    QCoreApplication::processEvents();
    EXPECT_EQ(app.m_pasos, QStringList({"version", "intro+", "servidor", "lector", "registro",
                                        "tesauro", "intro-"}));
    ASSERT_NE(app.m_pMainWnd->GetActiveDocument(), nullptr);
    EXPECT_EQ(app.m_pMainWnd->GetActiveDocument()->GetTitle(), "carta.rtf");
}

TEST(Arranque, OrdenDeShellFallidaTerminaSinVentana) {
    testsupport::ScriptedResponder responder;
    responder.answerMessage(IDOK);
    CAppPrueba app({"/no/existe/carta.dqn"});
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(responder.messages().size(), 1u);
    EXPECT_FALSE(app.m_bIntro);
    EXPECT_FALSE(app.m_pasos.contains("tesauro"));
    EXPECT_FALSE(app.m_pMainWnd && app.m_pMainWnd->isVisible());
}

TEST(Arranque, InterruptoresDeBitacora) {
    struct Caso {
        const char* interruptor;
        const char* valor;
        const char* mensaje;
        bool bandera;
    };
    const Caso casos[] = {
        {"-conbitacora", "Sí", "Bitácora Activada", true},
        {"-SINBITÁCORA", "No", "Bitácora Desactivada", false},
    };
    for (const Caso& c : casos) {
        testsupport::ScriptedResponder responder;
        responder.answerMessage(IDOK);
        CAppPrueba app({c.interruptor});
        ASSERT_TRUE(app.InitInstance()) << c.interruptor;
        EXPECT_EQ(CAjustes::Perfil().GetProfileString(kConf, "Bitácora"),
                  QString::fromUtf8(c.valor))
            << c.interruptor;
        ASSERT_EQ(responder.messages().size(), 1u) << c.interruptor;
        EXPECT_EQ(responder.messages()[0].text, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(g_bBitacora, c.bandera) << c.interruptor;
        EXPECT_EQ(responder.messages()[0].caption, "QNEditor");
    }
    // Logging is on from the start that switched it on: its version line is in the log.
    const QString log = QString::fromUtf8(testsupport::readFile(CCarpetas::RutaBitacora()));
    EXPECT_EQ(log.count("InitInstance: TE Edit Control: 14.0"), 1) << qPrintable(log);
    EXPECT_FALSE(log.contains("ExitInstance"));
}

TEST(Arranque, ReinicioUnicoDeLosAjustesDeVista) {
    struct Caso {
        int reiniciar;
        bool borra;
    };
    const Caso casos[] = {{-1, true}, {0, true}, {1, false}, {5, false}};
    for (const Caso& c : casos) {
        auto& perfil = CAjustes::Perfil();
        perfil.WriteProfileString(kConf, "RevisarOrtografía", "Sí");
        perfil.WriteProfileInt(kConf, "Vista", 0);
        perfil.WriteProfileInt(kConf, "Zoom", 150);
        perfil.WriteProfileString(kConf, "AutoGuardar", "Sí");
        if (c.reiniciar >= 0)
            perfil.WriteProfileInt(kConf, "ReiniciarParams", c.reiniciar);
        else
            perfil.DeleteProfileValue(kConf, "ReiniciarParams");
        testsupport::ScriptedResponder responder;
        CAppPrueba app({"-Automation"});
        ASSERT_TRUE(app.InitInstance());
        EXPECT_EQ(perfil.GetProfileString(kConf, "RevisarOrtografía").isEmpty(), c.borra)
            << c.reiniciar;
        EXPECT_EQ(perfil.GetProfileInt(kConf, "Vista", -7) == -7, c.borra) << c.reiniciar;
        EXPECT_EQ(perfil.GetProfileInt(kConf, "Zoom", -7) == -7, c.borra) << c.reiniciar;
        EXPECT_EQ(perfil.GetProfileString(kConf, "AutoGuardar"), "Sí") << c.reiniciar;
        EXPECT_EQ(perfil.GetProfileInt(kConf, "ReiniciarParams", -7), c.borra ? 1 : c.reiniciar);
        // The flag is read after the reset.
        EXPECT_EQ(g_bRevisarOrtografia, !c.borra) << c.reiniciar;
    }
}

TEST(Arranque, ReparaLaExtensionQueApuntaAOtroTipoYElIconoRTF) {
    RegKey::create(Hive::ClassesRoot, ".dqn").setString(QString(), "Otro.Documento");
    RegKey::create(Hive::ClassesRoot, ".dqn\\OpenWithProgids\\Otro").setString("x", "y");
    testsupport::ScriptedResponder responder;
    CAppPrueba app({});
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(valorClase(".dqn"), "QNEditor.Documento");
    EXPECT_FALSE(RegKey::exists(Hive::ClassesRoot, ".dqn\\OpenWithProgids"));
    EXPECT_EQ(valorClase(".rtf"), "QNEditor.DocumentoRTF");
    EXPECT_TRUE(valorClase("QNEditor.DocumentoRTF\\DefaultIcon").endsWith(",1"));
    EXPECT_TRUE(valorClase("QNEditor.Documento\\DefaultIcon").endsWith(",0"));
}

TEST(Arranque, VentanasDeDocumentoSiempreMaximizadas) {
    testsupport::ScriptedResponder responder;
    CAppPrueba app({});
    ASSERT_TRUE(app.InitInstance());
    app.OnFileNew();
    auto* marco = static_cast<CMDIFrameWnd*>(app.m_pMainWnd);
    ASSERT_EQ(marco->children().size(), 2u);
    BOOL maximizada = FALSE;
    EXPECT_EQ(marco->MDIGetActive(&maximizada), marco->children().back());
    EXPECT_TRUE(maximizada);
    // Whatever state is asked for, the window activated is maximised (the others wait behind
    // it, restored by the MDI area).
    for (CMDIChildWnd* hijo : marco->children()) {
        hijo->ActivateFrame(SW_SHOWNORMAL);
        EXPECT_EQ(marco->MDIGetActive(&maximizada), hijo);
        EXPECT_TRUE(maximizada);
    }
    EXPECT_TRUE(marco->updatesEnabled());
}

TEST(Arranque, EsperaProcesandoMensajes) {
    testsupport::ScriptedResponder responder;
    CAppPrueba app({"-Automation"});
    ASSERT_TRUE(app.InitInstance());
    bool atendido = false;
    QTimer::singleShot(0, [&] { atendido = true; });
    QElapsedTimer reloj;
    reloj.start();
    app.EsperarProcesandoMensajes(50);
    EXPECT_GE(reloj.elapsed(), 50);
    EXPECT_TRUE(atendido);
}

TEST(Arranque, MenuPrincipalSinDocumentoYMenuDeDocumentoConUno) {
    testsupport::ScriptedResponder responder;
    CAppPrueba app({});
    ASSERT_TRUE(app.InitInstance());
    auto* marco = static_cast<CMDIFrameWnd*>(app.m_pMainWnd);
    const auto titulos = [&] {
        QStringList t;
        for (int i = 0; marco->GetMenuPopup(i); ++i) t << marco->GetMenuPopup(i)->title();
        return t;
    };
    EXPECT_EQ(titulos(), QStringList({"&Archivo", "&Editar", "&Ver", "&Insertar", "&Radidar",
                                      "&Herramientas", "&Tab&la", "Ve&ntana", "Ay&uda"}));
    QMenu* ver = marco->GetMenuPopup(2);
    ASSERT_GE(ver->actions().size(), 4);
    EXPECT_EQ(ver->actions()[3]->text(), "&Barras de herramientas");
    marco->MDIGetActive()->GetActiveDocument()->OnCloseDocument();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    marco->UpdateMenuForActive();
    EXPECT_EQ(titulos(), QStringList({"&Archivo", "&Ver", "Ay&uda"}));
    EXPECT_EQ(marco->windowTitle(), "QNEditor");
}

namespace {

// The real registration of the automation server, without the rest of the start-up.
class CAppRegistro : public CQNEditorApp {
public:
    CAppRegistro() : CQNEditorApp(ClasesDelEditor()) {}
    void Registrar() {
        CQNEditorApp::RegistrarServidor();
        CQNEditorApp::ActualizarRegistroAutomatizacion();
    }
};

}  // namespace

TEST(Arranque, RegistraElIdentificadorDeAplicacionYLaBibliotecaDeTipos) {
    CCarpetas::SetDirAplicacion(QFileInfo(QStringLiteral(QNEDITOR_EXE)).absolutePath());
    CAppRegistro app;
    app.Registrar();
    const QString appId = QStringLiteral("{F8D0DC81-A4AF-46EC-A25D-969DC8A60F77}");
    EXPECT_EQ(valorClase(QStringLiteral("AppID\\") + appId), QStringLiteral("QNEditor"));
    auto exe = RegKey::open(Hive::ClassesRoot, QStringLiteral("AppID\\QNEditor.EXE"));
    ASSERT_TRUE(exe);
    EXPECT_EQ(exe->queryString(QStringLiteral("AppID")).value_or(QString()), appId);
    EXPECT_TRUE(RegKey::exists(Hive::ClassesRoot,
                               QStringLiteral("TypeLib\\{07024D45-9C52-44D9-99B9-D24D99E683E7}")));
    // The automation class, served by this executable, which the bus starts for a client.
    const auto clase = com::findClass(automation::CLSID_Documento);
    ASSERT_TRUE(clase);
    EXPECT_EQ(clase->progId, QStringLiteral("QNEditor.Documento"));
    EXPECT_TRUE(clase->localServer);
    EXPECT_TRUE(QFileInfo::exists(com::serviceFilePath(clase->progId)));
}
