// The application's File and Help commands, run in this process with the program's frames.

#include "app/QNEditor.h"
#include "app/QNEditorDocTemplate.h"
#include "app/ajustes.h"
#include "app/carpetas.h"
#include "app_prueba.h"
#include "editor/ClasesEditor.h"
#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/interaction.h"
#include "resources/recursos.h"
#include "testsupport/environment.h"
#include "testsupport/responder.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPrinterInfo>

using namespace framework;

namespace {

class CAppComandos : public CAppDePrueba {
public:
    CAppComandos() : CAppDePrueba(clases(this)) {}

    QStringList m_resueltas;
    std::vector<std::pair<bool, bool>> m_plantillas;  // (asked, flag) per new document
    std::function<bool(CEleccionNuevo&)> m_nuevo;
    QStringList m_ddeEjecutados;
    std::function<BOOL(const QString&)> m_dde;

private:
    static CClasesEditor clases(CAppComandos* app) {
        CClasesEditor c = ClasesSinIntro();
        c.resolverPlantilla = [app](CDocument* doc, const QString& ruta) {
            app->m_resueltas << QFileInfo(ruta).fileName();
            doc->SetModifiedFlag(TRUE);  // as the resolution leaves it
            return TRUE;
        };
        c.ponerPlantilla = [app](CDocument*, bool plantilla) {
            app->m_plantillas.emplace_back(true, plantilla);
        };
        c.nuevo = [app](CEleccionNuevo& e) { return app->m_nuevo && app->m_nuevo(e); };
        return c;
    }
    BOOL EjecutarComandoDDE(const QString& comando) override {
        m_ddeEjecutados << comando;
        return m_dde ? m_dde(comando) : TRUE;
    }
};

QString extensionActiva(CQNEditorApp& app) {
    CDocument* doc = app.m_pMainWnd->GetActiveDocument();
    QString ext;
    if (doc && doc->GetDocTemplate())
        doc->GetDocTemplate()->GetDocString(ext, CDocTemplate::filterExt);
    return ext;
}

class Comandos : public testing::Test {
protected:
    void SetUp() override {
        CAjustes::EscribirTexto(QStringLiteral("Configuración"),
                                QStringLiteral("Mostrar Sugerencias"), kValorNo);
        CCarpetas::SetDirAplicacion(m_entorno.root() + "/aplicacion/");
        QDir().mkpath(m_entorno.root() + "/aplicacion");
        ASSERT_TRUE(m_app.InitInstance());
        QCoreApplication::processEvents();
    }
    void TearDown() override { m_app.ExitInstance(); }
    void crearNormal() {
        ASSERT_TRUE(testsupport::writeFile(CCarpetas::RutaPlantillaNormal(), "x"));
    }
    testsupport::TempEnvironment m_entorno;
    testsupport::ScriptedResponder m_responder;
    CAppComandos m_app;
};

TEST_F(Comandos, ArchivoNuevoSegunElFormatoDeLosNuevosDocumentos) {
    const std::pair<bool, const char*> casos[] = {{true, ".rtf"}, {false, ".dqn"}};
    for (const auto& [rtf, ext] : casos) {
        g_bGuardarEnRTF = rtf;
        m_app.OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr);
        EXPECT_EQ(extensionActiva(m_app), QString::fromLatin1(ext));
    }
    EXPECT_TRUE(m_app.m_resueltas.isEmpty());  // no Normal.dqn in the application folder
}

TEST_F(Comandos, NormalDqnSeResuelveEnCadaArchivoNuevoPeroNoConPlantilla) {
    crearNormal();
    m_app.OnArchivoNuevo();
    m_app.OnArchivoNuevo();
    EXPECT_EQ(m_app.m_resueltas, QStringList({"Normal.dqn", "Normal.dqn"}));
    EXPECT_FALSE(m_app.m_pMainWnd->GetActiveDocument()->IsModified());

    m_app.m_nuevo = [](CEleccionNuevo& e) {
        e.nTipo = 1;
        e.bPlantilla = TRUE;
        return true;
    };
    const int antes = m_app.m_pDocManager->GetOpenDocumentCount();
    m_app.OnCmdMsg(ID_ARCHIVO_NUEVO_PLANTILLA, CN_COMMAND, nullptr);
    EXPECT_EQ(m_app.m_pDocManager->GetOpenDocumentCount(), antes + 1);
    EXPECT_EQ(extensionActiva(m_app), ".dqn");
    EXPECT_EQ(m_app.m_resueltas.size(), 2);
    EXPECT_EQ(m_app.m_plantillas, (std::vector<std::pair<bool, bool>>{{true, true}}));
}

TEST_F(Comandos, NuevoConPlantillaDeArchivoLaResuelveConSuTipo) {
    const std::pair<const char*, const char*> casos[] = {
        {"contrato.RTF", ".rtf"}, {"carta.dqn", ".dqn"}, {"otra.txt", ".rtf"}};
    for (const auto& [archivo, ext] : casos) {
        m_app.m_nuevo = [archivo = archivo](CEleccionNuevo& e) {
            e.nTipo = 0;
            e.strRuta = QStringLiteral("/plantillas/") + QString::fromLatin1(archivo);
            return true;
        };
        m_app.OnNuevoConPlantilla();
        EXPECT_EQ(extensionActiva(m_app), QString::fromLatin1(ext)) << archivo;
        EXPECT_EQ(m_app.m_resueltas.last(), QString::fromLatin1(archivo));
    }
    // Cancelled: nothing is made.
    m_app.m_nuevo = [](CEleccionNuevo&) { return false; };
    const int antes = m_app.m_pDocManager->GetOpenDocumentCount();
    m_app.OnNuevoConPlantilla();
    EXPECT_EQ(m_app.m_pDocManager->GetOpenDocumentCount(), antes);
}

TEST_F(Comandos, FiltrosDelDialogoDeAbrirYDeGuardar) {
    QStringList filtros;
    QString elegido, sufijo;
    auto mirar = [&](QDialog& d) {
        auto& f = static_cast<QFileDialog&>(d);
        filtros = f.nameFilters();
        elegido = f.selectedNameFilter();
        sufijo = f.defaultSuffix();
        return IDCANCEL;
    };
    m_responder.answerDialog(mirar);
    QString nombre;
    EXPECT_FALSE(m_app.m_pDocManager->DoPromptFileName(nombre, 61453, 0, TRUE, nullptr));
    EXPECT_EQ(filtros,
              QStringList({"Documentos QNEditor (*.dqn)", "Documentos RTF (*.rtf)",
                           "Documentos de Word (*.docx)", "Documentos de respaldo (*.bkqn)",
                           "Todos los archivos QNEditor (*.dqn *.rtf *.docx)",
                           "Todos los archivos (*.*)"}));

    const std::tuple<bool, const char*, const char*, const char*> guardar[] = {
        {true, "QNEditor1", "Documentos RTF (*.rtf)", "rtf"},
        {false, "QNEditor1", "Documentos QNEditor (*.dqn)", "dqn"},
        {true, "carta.dqn", "Documentos QNEditor (*.dqn)", "dqn"},
        {false, "carta.txt", "Documentos QNEditor (*.dqn)", "dqn"},
    };
    for (const auto& [rtf, propuesto, filtro, ext] : guardar) {
        g_bGuardarEnRTF = rtf;
        m_responder.answerDialog(mirar);
        nombre = QString::fromLatin1(propuesto);
        m_app.m_pDocManager->DoPromptFileName(nombre, 61454, 0, FALSE, nullptr);
        EXPECT_EQ(filtros, QStringList({"Documentos QNEditor (*.dqn)", "Documentos RTF (*.rtf)",
                                        "Todos los archivos (*.*)"}));
        EXPECT_EQ(elegido, QString::fromLatin1(filtro)) << propuesto;
        EXPECT_EQ(sufijo, QString::fromLatin1(ext)) << propuesto;
    }
}

TEST_F(Comandos, AbrirEnPlantillasEmpiezaAlliYLuegoYaNo) {
    const QString plantillas = m_entorno.root() + "/plantillas";
    QDir().mkpath(plantillas);
    CAjustes::EscribirTexto(QStringLiteral("Configuración"), QStringLiteral("DirPlantillas"),
                            plantillas);
    ASSERT_TRUE(testsupport::writeFile(plantillas + "/a.rtf", "{\\rtf1\\ansi }"));
    QString carpeta;
    bool fijada = false;
    auto responder = [&](const QString& archivo) {
        m_responder.answerDialog([&, archivo](QDialog& d) {
            auto& f = static_cast<QFileDialog&>(d);
            carpeta = QDir(f.directory()).absolutePath();
            fijada = g_bUsarDirInicial;
            if (archivo.isEmpty()) return IDCANCEL;
            f.selectFile(archivo);
            return IDOK;
        });
    };
    m_responder.answerMessagesAlways(IDOK);
    responder(plantillas + "/a.rtf");
    m_app.OnCmdMsg(ID_ABRIR_PLANTILLAS, CN_COMMAND, nullptr);
    EXPECT_EQ(carpeta, plantillas);
    EXPECT_FALSE(g_bUsarDirInicial);
    responder(QString());
    m_app.OnCmdMsg(ID_FILE_OPEN, CN_COMMAND, nullptr);
    EXPECT_FALSE(fijada);  // the dialog's own default applies
    responder(QString());
    m_app.OnCmdMsg(ID_ABRIR_DOCUMENTOS, CN_COMMAND, nullptr);
    EXPECT_EQ(carpeta + u'/', CCarpetas::DirDocs(true));
    EXPECT_TRUE(g_bUsarDirInicial);  // cancelled: still set
}

TEST_F(Comandos, OrdenesDelShellUnaTrasOtra) {
    bool segundaDevuelta = false;
    m_app.m_dde = [&](const QString& c) {
        // A second order arrives while the first one waits on the user.
        if (c == "[open(\"uno\")]") segundaDevuelta = m_app.OnDDECommand("[open(\"dos\")]");
        return TRUE;
    };
    EXPECT_TRUE(m_app.OnDDECommand("[open(\"uno\")]"));
    EXPECT_TRUE(segundaDevuelta);
    EXPECT_EQ(m_app.m_ddeEjecutados, QStringList({"[open(\"uno\")]", "[open(\"dos\")]"}));

    // A failing order drops the ones still queued.
    m_app.m_ddeEjecutados.clear();
    m_app.m_dde = [&](const QString& c) {
        if (c == "a") m_app.OnDDECommand("b");
        return FALSE;
    };
    EXPECT_FALSE(m_app.OnDDECommand("a"));
    EXPECT_EQ(m_app.m_ddeEjecutados, QStringList({"a"}));
    m_app.m_dde = nullptr;
    EXPECT_TRUE(m_app.OnDDECommand("c"));
    EXPECT_EQ(m_app.m_ddeEjecutados, QStringList({"a", "c"}));
}

TEST_F(Comandos, ConfigurarImpresoraSinImpresoraLoDice) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
    m_responder.answerMessage(IDOK);
    m_app.OnCmdMsg(ID_FILE_PRINT_SETUP, CN_COMMAND, nullptr);
    EXPECT_EQ(m_responder.messageTexts(),
              QStringList({"No se pudo obtener información de la impresora"}));
}

TEST_F(Comandos, AcercaDeConLasVersiones) {
    QStringList textos;
    m_responder.answerDialog([&](QDialog& d) {
        for (auto* l : d.findChildren<QLabel*>()) textos << l->text();
        return IDOK;
    });
    m_app.m_pMainWnd->OnCommand(ID_APP_ABOUT, 0);
    EXPECT_TRUE(textos.contains("QNEditor. Versión: 2, 7, 1, 0")) << qPrintable(textos.join('|'));
    EXPECT_TRUE(textos.filter("TE Edit Control. Versión: ").size() == 1);
}

TEST_F(Comandos, OpcionesYSugerenciasSeAbrenDesdeElMenu) {
    int abiertos = 0;
    for (UINT id : {UINT(ID_OPCIONES), UINT(ID_SUGERENCIAS)}) {
        m_responder.answerDialog([&](QDialog&) {
            ++abiertos;
            return IDCANCEL;
        });
        m_app.m_pMainWnd->OnCommand(id, 0);
    }
    EXPECT_EQ(abiertos, 2);
    EXPECT_TRUE(m_responder.allAnswersUsed());
}

}  // namespace
