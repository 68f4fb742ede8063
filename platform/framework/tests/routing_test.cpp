// Command routing, document templates and MDI frames working together.

#include "framework/app.h"
#include "framework/archive.h"
#include "framework/dialog.h"
#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/frame.h"
#include "framework/resources.h"
#include "testsupport/pdf.h"
#include "testsupport/responder.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

using namespace framework;

namespace {

constexpr UINT kCmdVista = 40001, kCmdDoc = 40002, kCmdMarco = 40003, kCmdApp = 40004,
               kCmdNadie = 40005;
QStringList g_traza;

const StringResource kStrings[] = {
    {300, "Prueba"},
    {301, "\nPrueba\nPrueba\nPruebas (*.prb)\n.prb\nPrueba.Documento\nDocumento de prueba"},
};
const MenuItem kMenuMarco[] = {{0, 0, "&Archivo"},
                               {1, ID_FILE_NEW, "&Nuevo"},
                               {1, 0, nullptr},
                               {1, kCmdNadie, "Nadie"},
                               {1, ID_FILE_MRU_FILE1, "Recientes"}};
const MenuItem kMenuDoc[] = {{0, 0, "&Archivo"},
                             {1, kCmdVista, "Vista"},
                             {0, 0, "&Ver"},
                             {1, 0, "&Barras"},
                             {2, kCmdMarco, "Marco"}};

class CDocPrueba : public CDocument {
public:
    CDocPrueba() {
        MapCommand(kCmdDoc, [] { g_traza << "doc"; });
        MapCommand(kCmdVista, [] { g_traza << "doc-vista"; });
    }
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar << m_texto;
        else
            ar >> m_texto;
    }
    QString m_texto;
};

class CVistaPrueba : public CView {
public:
    CVistaPrueba() {
        MapCommand(kCmdVista, [] { g_traza << "vista"; });
        MapUpdate(kCmdVista, [](CCmdUI* ui) {
            ui->SetCheck(1);
            ui->SetText("Marcada");
        });
    }
};

const Accelerator kAceleradores[] = {{static_cast<int>(Qt::CTRL) | Qt::Key_O, kCmdApp}};

class CMarcoPrueba : public CMDIFrameWnd {
public:
    BOOL OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override {
        m_codigos << HIWORD(wParam);
        return CMDIFrameWnd::OnCommand(wParam, lParam);
    }
    QList<int> m_codigos;
    CMarcoPrueba() {
        MapCommand(kCmdDoc, [] { g_traza << "marco-doc"; });
        MapCommand(kCmdMarco, [] { g_traza << "marco"; });
    }
};

class CAppPrueba : public CWinApp {
public:
    CAppPrueba() : CWinApp("Prueba") {
        MapCommand(kCmdApp, [] { g_traza << "app"; });
        MapCommand(kCmdMarco, [] { g_traza << "app-marco"; });
    }
};

class Enrutado : public ::testing::Test {
protected:
    void SetUp() override {
        g_traza.clear();
        AddStringTable(kStrings);
        AddMenuResource(300, kMenuMarco);
        AddMenuResource(301, kMenuDoc);
        AddAcceleratorResource(300, kAceleradores);
        app.SetRegistryKey("TALVEN");
        app.LoadStdProfileSettings(4);
        app.AddDocTemplate(new CDocTemplate(
            301, [] { return new CDocPrueba; }, [] { return new CMDIChildWnd; },
            [] { return new CVistaPrueba; }));
        marco = new CMarcoPrueba;
        app.m_pMainWnd = marco;
        ASSERT_TRUE(marco->LoadFrame(300));
        marco->show();
    }
    CDocument* nuevo() {
        app.OnFileNew();
        return marco->GetActiveDocument();
    }
    testsupport::ScriptedResponder responder;
    CAppPrueba app;
    CMarcoPrueba* marco = nullptr;
};

}  // namespace

TEST_F(Enrutado, LaVistaPrimeroLuegoDocumentoMarcoYAplicacion) {
    ASSERT_NE(nuevo(), nullptr);
    for (UINT id : {kCmdVista, kCmdDoc, kCmdMarco, kCmdApp}) marco->OnCommand(id, 0);
    EXPECT_EQ(g_traza, QStringList({"vista", "doc", "marco", "app"}));
    EXPECT_FALSE(marco->OnCommand(kCmdNadie, 0));
}

TEST_F(Enrutado, AceleradoresYMenusDanSuCodigoDeOrigen) {
    QAction* acelerador = nullptr;
    for (QAction* a : marco->actions())
        if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_O)) acelerador = a;
    ASSERT_NE(acelerador, nullptr);
    acelerador->trigger();
    marco->GetMenuPopup(0)->actions()[0]->trigger();  // New, from the menu
    EXPECT_EQ(marco->m_codigos, QList<int>({1, 0}));
    EXPECT_EQ(g_traza, QStringList{"app"});
    EXPECT_EQ(app.m_pDocManager->GetOpenDocumentCount(), 1);
}

TEST_F(Enrutado, BarraDeHerramientasConSusEstadosEnReposo) {
    auto* barra = new CToolBar(marco);
    const UINT botones[] = {kCmdVista, ID_SEPARATOR, kCmdNadie};
    barra->SetButtons(botones, 3);
    marco->AddToolBar(barra);
    ASSERT_NE(nuevo(), nullptr);
    app.RunIdle();
    EXPECT_TRUE(barra->ButtonForCommand(kCmdVista)->isChecked());
    EXPECT_FALSE(barra->ButtonForCommand(kCmdNadie)->isEnabled());
    barra->ButtonForCommand(kCmdVista)->trigger();
    EXPECT_EQ(g_traza, QStringList{"vista"});
    // The framework's toolbar command toggles the first bar.
    marco->OnCommand(ID_VIEW_TOOLBAR, 0);
    EXPECT_TRUE(barra->isHidden());
}

TEST_F(Enrutado, BotonQueCambiaDeComando) {
    auto* barra = new CToolBar(marco);
    const UINT botones[] = {kCmdNadie, ID_SEPARATOR, kCmdMarco};
    barra->SetButtons(botones, 3);
    marco->AddToolBar(barra);
    ASSERT_NE(nuevo(), nullptr);
    barra->SetButtonInfo(0, kCmdVista);
    barra->SetButtonInfo(1, kCmdVista);  // a separator stays one
    EXPECT_EQ(barra->GetItemID(0), kCmdVista);
    EXPECT_EQ(barra->GetItemID(1), 0u);
    EXPECT_EQ(barra->GetItemID(9), 0u);
    barra->actions()[0]->trigger();
    EXPECT_EQ(g_traza, QStringList{"vista"});  // the new command only
    app.RunIdle();
    EXPECT_TRUE(barra->actions()[0]->isEnabled());  // and its update handler
}

TEST_F(Enrutado, ActualizacionDeMenusConYSinManejador) {
    QMenu* archivo = marco->GetMenuPopup(0);
    ASSERT_NE(archivo, nullptr);
    emit archivo->aboutToShow();
    EXPECT_TRUE(archivo->actions()[0]->isEnabled());   // the application handles New
    EXPECT_FALSE(archivo->actions()[2]->isEnabled());  // nobody handles it
    EXPECT_FALSE(archivo->actions()[3]->isEnabled());  // no recent files yet
    EXPECT_EQ(archivo->actions()[3]->text(), "Archivo reciente");
    ASSERT_NE(nuevo(), nullptr);
    // The document's shared menu replaces the frame's while a document is active.
    EXPECT_EQ(marco->GetMenuResource(), 301u);
    QMenu* docArchivo = marco->GetMenuPopup(0);
    emit docArchivo->aboutToShow();
    EXPECT_TRUE(docArchivo->actions()[0]->isChecked());
    EXPECT_EQ(docArchivo->actions()[0]->text(), "Marcada");
}

// The document's name appears once in the main window's title: beside the program's name, or in
// brackets while its window is maximized, also after the document is renamed.
TEST_F(Enrutado, ElTituloNombraElDocumentoUnaSolaVez) {
    ASSERT_NE(nuevo(), nullptr);
    CDocument* doc = nuevo();
    ASSERT_NE(doc, nullptr);
    auto* hijo = dynamic_cast<CMDIChildWnd*>(doc->views().front()->GetParentFrame());
    ASSERT_NE(hijo, nullptr);
    auto titulo = [&] {
        QCoreApplication::processEvents();
        return marco->windowTitle().toStdString();
    };
    EXPECT_EQ(titulo(), "Prueba - Prueba2");
    hijo->showMaximized();
    EXPECT_EQ(titulo(), "Prueba - [Prueba2]");
    doc->SetTitle("carta.prb");
    EXPECT_EQ(titulo(), "Prueba - [carta.prb]");
    hijo->showNormal();
    EXPECT_EQ(titulo(), "Prueba - carta.prb");
}

// Closing a maximized document window brings up the next one maximized, as the windows are
// maximized together.
TEST_F(Enrutado, AlCerrarElMaximizadoElSiguienteQuedaMaximizado) {
    CDocument* a = nuevo();
    CDocument* b = nuevo();
    ASSERT_TRUE(a && b);
    b->views().front()->GetParentFrame()->showMaximized();
    QCoreApplication::processEvents();
    b->OnCloseDocument();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BOOL maximizada = FALSE;
    EXPECT_EQ(marco->MDIGetActive(&maximizada), a->views().front()->GetParentFrame());
    EXPECT_TRUE(maximizada);
}

TEST_F(Enrutado, NuevosDocumentosConTituloYCierreDevuelveElMenuDelMarco) {
    CDocument* a = nuevo();
    CDocument* b = nuevo();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetTitle(), "Prueba1");
    EXPECT_EQ(b->GetTitle(), "Prueba2");
    EXPECT_EQ(marco->windowTitle(), "Prueba - Prueba2");
    EXPECT_EQ(app.m_pDocManager->GetOpenDocumentCount(), 2);
    a->OnCloseDocument();
    b->OnCloseDocument();
    EXPECT_EQ(app.m_pDocManager->GetOpenDocumentCount(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(marco->children().empty());
    marco->UpdateMenuForActive();
    EXPECT_EQ(marco->GetMenuResource(), 300u);
}

TEST_F(Enrutado, GuardarYAbrirPasanPorSerializeYLaListaReciente) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath("carta.prb");
    auto* doc = static_cast<CDocPrueba*>(nuevo());
    doc->m_texto = QStringLiteral("Señor");
    ASSERT_TRUE(doc->DoSave(ruta));
    doc->OnCloseDocument();
    auto* abierto = static_cast<CDocPrueba*>(app.OpenDocumentFile(ruta));
    ASSERT_NE(abierto, nullptr);
    EXPECT_EQ(abierto->m_texto, QStringLiteral("Señor"));
    EXPECT_EQ(abierto->GetTitle(), "carta.prb");
    // Opening it again activates the open one.
    EXPECT_EQ(app.OpenDocumentFile(ruta), abierto);
    EXPECT_EQ(app.recentFiles()->files(), QStringList{ruta});
    // The frame's menu lists it where the recent-file item stands, and choosing it opens it.
    abierto->OnCloseDocument();
    marco->UpdateMenuForActive();
    QMenu* archivo = marco->GetMenuPopup(0);
    emit archivo->aboutToShow();
    QAction* reciente = archivo->actions().last();
    EXPECT_EQ(reciente->text(), "&1 " + ruta);
    reciente->trigger();
    ASSERT_NE(marco->GetActiveDocument(), nullptr);
    EXPECT_EQ(marco->GetActiveDocument()->GetPathName(), ruta);
}

TEST_F(Enrutado, ImprimirDirectoDibujaLaVistaEnLaImpresora) {
    struct CVistaDibujo : CVistaPrueba {
        void OnDraw(QPainter* p) override { p->drawText(100, 100, QStringLiteral("Página")); }
    };
    QTemporaryDir dir;
    CVistaDibujo vista;
    QPrinter impresora;
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(dir.filePath("salida.pdf"));
    CPrintInfo info;
    info.m_pPrinter = &impresora;
    info.m_bDirect = TRUE;
    ASSERT_TRUE(vista.OnPreparePrinting(&info));
    ASSERT_TRUE(vista.PrintPages(&info));
    const QStringList paginas = testsupport::PdfPages(dir.filePath("salida.pdf"));
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_EQ(paginas[0].trimmed(), QStringLiteral("Página"));
}

TEST_F(Enrutado, ArchivoDanadoNoSeAbreYSeAvisa) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath("mala.prb");
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xff\xff");
    f.close();
    responder.answerMessage(IDOK);
    EXPECT_EQ(app.OpenDocumentFile(ruta), nullptr);
    EXPECT_EQ(responder.messageTexts(), QStringList{"Formato de archivo no válido."});
    EXPECT_EQ(app.m_pDocManager->GetOpenDocumentCount(), 0);
}

namespace {
class CDlgMinutos : public CDialog {
public:
    CDlgMinutos() : m_edit(new QLineEdit(this)) {}
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, m_edit, m_nMinutos);
        DDV_MinMaxInt(pDX, m_edit, m_nMinutos, 1, 120);
    }
    QLineEdit* m_edit;
    int m_nMinutos = 10;
};
}  // namespace

TEST(IntercambioDeDatos, FueraDeRangoMantieneElDialogoAbierto) {
    testsupport::ScriptedResponder responder;
    struct Caso {
        const char* texto;
        bool cierra;
    };
    const Caso casos[] = {{"0", false}, {"1", true}, {"120", true}, {"121", false}, {"x", false}};
    for (const Caso& c : casos) {
        CDlgMinutos dlg;
        if (!c.cierra) responder.answerMessage(IDOK);
        responder.answerDialog([&](QDialog& d) {
            auto& m = static_cast<CDlgMinutos&>(d);
            m.m_edit->setText(c.texto);
            m.OnOK();
            return m.result() == IDOK ? IDOK : IDCANCEL;
        });
        EXPECT_EQ(dlg.DoModal(), c.cierra ? IDOK : IDCANCEL) << c.texto;
        EXPECT_TRUE(responder.allAnswersUsed()) << c.texto;
    }
    EXPECT_TRUE(responder.messageTexts().contains("Escriba un número entero entre 1 y 120."));
}

// Arranging icons lines the minimized windows up along the bottom of the area, left to right,
// a full row going on above; other windows stay where they are. Without a minimized window the
// command is disabled and does nothing.
TEST_F(Enrutado, OrganizarIconosAlineaLosMinimizadosAbajo) {
    std::vector<QWidget*> ventanas;
    for (int i = 0; i < 3; ++i) {
        CDocument* doc = nuevo();
        ASSERT_NE(doc, nullptr);
        ventanas.push_back(doc->views().front()->GetParentFrame());
    }
    QWidget* a = ventanas[0];
    QWidget* b = ventanas[1];
    QWidget* normal = ventanas[2];
    auto habilitado = [&] {
        CCmdUI ui(ID_WINDOW_ARRANGE);
        marco->UpdateCommand(ui);
        return ui.m_enabled.value_or(false);
    };
    normal->setGeometry(40, 30, 300, 200);
    EXPECT_FALSE(habilitado());
    marco->OnCommand(ID_WINDOW_ARRANGE, 0);
    EXPECT_EQ(normal->geometry(), QRect(40, 30, 300, 200));

    a->showMinimized();
    b->showMinimized();
    QCoreApplication::processEvents();
    EXPECT_TRUE(habilitado());
    const int ancho = a->width();
    const struct {
        int anchoArea;
        bool enUnaFila;
    } kCasos[] = {{ancho * 3, true}, {ancho + ancho / 2, false}};
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.anchoArea);
        marco->mdiArea()->setFixedWidth(c.anchoArea);
        QCoreApplication::processEvents();
        a->move(200, 10);  // moved away by the user
        b->move(20, 120);
        marco->OnCommand(ID_WINDOW_ARRANGE, 0);
        const int fondo = marco->mdiArea()->viewport()->height();
        EXPECT_EQ(a->pos(), QPoint(0, fondo - a->height()));
        if (c.enUnaFila)
            EXPECT_EQ(b->pos(), QPoint(ancho, fondo - b->height()));
        else
            EXPECT_EQ(b->pos(), QPoint(0, a->y() - b->height()));
        EXPECT_EQ(normal->geometry(), QRect(40, 30, 300, 200));
    }
}
