// The layers joined as the program joins them: the template engine behind File New, the
// document's folders behind the file dialog, the view behind the Options dialog's hooks.

#include "app/QNEditor.h"
#include "app/ajustes.h"
#include "app/carpetas.h"
#include "app/ruta_abreviada.h"
#include "app_prueba.h"
#include "dialogs/FirmasDlg.h"
#include "dialogs/MensajeDlg.h"
#include "dialogs/NuevoDlg.h"
#include "dialogs/OpcionesDlg.h"
#include "document/QNEditorDoc.h"
#include "document/codificacion.h"
#include "editor/ClasesEditor.h"
#include "frame/ComboFuentes.h"
#include "frame/MainFrm.h"
#include "framework/doctemplate.h"
#include "framework/frame.h"
#include "framework/interaction.h"
#include "resources/recursos.h"
#include "ter/ter.h"
#include "testsupport/environment.h"
#include "testsupport/pki.h"
#include "testsupport/responder.h"
#include "tools/fecha_hora.h"
#include "view/QNEditorView.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

using namespace framework;

namespace {

QByteArray Rtf(ter::HWND te) {
    ter::SetTerSaveFormat(te, ter::SAVE_RTF);
    long largo = 0;
    const ter::HGLOBAL bloque = ter::TerSaveToMemory(te, &largo);
    ter::SetTerSaveFormat(te, ter::SAVE_DEFAULT);
    if (!bloque) return {};
    QByteArray bytes(static_cast<const char*>(ter::GlobalLock(bloque)), int(largo));
    ter::GlobalUnlock(bloque);
    ter::GlobalFree(bloque);
    return bytes;
}

class Integracion : public testing::Test {
protected:
    void SetUp() override {
        CAjustes::EscribirTexto(QStringLiteral("Configuración"),
                                QStringLiteral("Mostrar Sugerencias"), kValorNo);
        g_bGuardarEnRTF = false;
        CCarpetas::SetDirAplicacion(m_entorno.root() + "/aplicacion/");
        QDir().mkpath(m_entorno.root() + "/aplicacion");
        ASSERT_TRUE(m_app.InitInstance());
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        m_responder.answerMessagesAlways(IDNO);
        m_app.ExitInstance();
    }
    CQNEditorDoc* Activo() {
        return dynamic_cast<CQNEditorDoc*>(m_app.m_pMainWnd->GetActiveDocument());
    }
    CQNEditorView* VistaActiva() {
        CQNEditorDoc* doc = Activo();
        return doc ? doc->GetVista() : nullptr;
    }
    // The default template, with a short date field, written as the editor writes documents.
    void CrearNormal() {
        const QString rtf = m_entorno.root() + "/normal.rtf";
        ASSERT_TRUE(testsupport::writeFile(
            rtf,
            "{\\rtf1\\ansi Hoy es {\\field{\\*\\fldinst DATAFIELD CMP:00000065}"
            "{\\fldrslt <Fecha Corta>}}.\\par}"));
        CDocument* doc = m_app.OpenDocumentFile(rtf);
        ASSERT_NE(doc, nullptr);
        ASSERT_TRUE(doc->OnSaveDocument(CCarpetas::RutaPlantillaNormal()));
        doc->OnCloseDocument();
    }
    testsupport::TempEnvironment m_entorno;
    testsupport::ScriptedResponder m_responder;
    CAppDePrueba m_app;
};

TEST_F(Integracion, ArchivoNuevoResuelveNormalDqnCuandoEsta) {
    m_app.OnArchivoNuevo();
    ASSERT_NE(VistaActiva(), nullptr);
    EXPECT_FALSE(Rtf(VistaActiva()->GetTe()).contains("Hoy es"));

    CrearNormal();
    m_app.OnArchivoNuevo();
    CQNEditorDoc* doc = Activo();
    ASSERT_NE(doc, nullptr);
    const QByteArray rtf = Rtf(doc->GetVista()->GetTe());
    EXPECT_TRUE(rtf.contains("Hoy es ")) << rtf.constData();
    EXPECT_TRUE(rtf.contains(CFechaHora().Formatear(1).toLatin1())) << rtf.constData();
    EXPECT_FALSE(rtf.contains("DATAFIELD"));
    // A new untitled document: the first save asks for a name, nothing is locked or changed.
    EXPECT_TRUE(doc->GetPathName().isEmpty());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(doc->EsPlantilla());
    EXPECT_FALSE(doc->EsSoloLectura());
    EXPECT_EQ(shell::ProbeFileLock(CCarpetas::RutaPlantillaNormal()),
              shell::FileLockResult::Locked);
    EXPECT_TRUE(m_responder.messages().empty());
}

// While the password of a protected document is asked, the main window's title reads what it
// reads while any document is being opened: what it read before, as the new document has no
// name yet and its window is not shown.
TEST_F(Integracion, MientrasPideLaContrasenaElTituloNoCambia) {
    m_app.OnArchivoNuevo();
    CQNEditorDoc* doc = Activo();
    ASSERT_NE(doc, nullptr);
    doc->m_strClave = "Clave1";
    CodificarClave(doc->m_strClave, ClaveEditor());
    const QString ruta = m_entorno.root() + "/secreto.dqn";
    ASSERT_TRUE(doc->OnSaveDocument(ruta));
    while (CQNEditorDoc* abierto = Activo()) {
        abierto->OnCloseDocument();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // With no other document, then with another one, maximised.
    for (const bool conOtro : {false, true}) {
        if (conOtro) m_app.OnArchivoNuevo();
        QCoreApplication::processEvents();
        const QString antes =
            conOtro ? "QNEditor - [" + Activo()->GetTitle() + "]" : QStringLiteral("QNEditor");
        ASSERT_EQ(m_app.m_pMainWnd->windowTitle(), antes);
        QString durante;
        m_responder.answerDialog([&](QDialog& d) {
            QCoreApplication::processEvents();
            durante = m_app.m_pMainWnd->windowTitle();
            d.findChild<QLineEdit*>("1009")->setText("Clave1");
            d.accept();
            return int(IDOK);
        });
        CDocument* abierto = m_app.OpenDocumentFile(ruta);
        ASSERT_NE(abierto, nullptr);
        EXPECT_EQ(durante, antes);
        QCoreApplication::processEvents();
        EXPECT_EQ(m_app.m_pMainWnd->windowTitle(), "QNEditor - [secreto.dqn]");
        abierto->OnCloseDocument();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The folder pane writes a folder one way: a new document (the documents folder), a document
// opened from that folder and no document at all show the same text.
TEST_F(Integracion, ElPanelDeCarpetaEscribeLaCarpetaDeUnaSolaForma) {
    CStatusBar* barra = m_app.m_pMainWnd->GetStatusBar();
    ASSERT_NE(barra, nullptr);
    const auto panel = [&] {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_app.RunIdle();
        return barra->GetPaneText(barra->CommandToIndex(ID_INDICATOR_CARPETA));
    };
    m_app.OnArchivoNuevo();
    const QString nuevo = panel();
    EXPECT_FALSE(nuevo.endsWith('/')) << nuevo.toStdString();
    ASSERT_TRUE(QDir().mkpath(CCarpetas::DirDocs()));
    const QString ruta = QDir(CCarpetas::DirDocs()).filePath("carta.dqn");
    ASSERT_TRUE(Activo()->OnSaveDocument(ruta));
    while (CQNEditorDoc* abierto = Activo()) {
        abierto->OnCloseDocument();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(panel(), nuevo) << "sin documento";
    ASSERT_NE(m_app.OpenDocumentFile(ruta), nullptr);
    EXPECT_EQ(panel(), nuevo) << "abierto de esa carpeta";
}

// "Nuevo" over a templates folder that holds a template the editor saved: the template file
// becomes a resolved untitled document; a document type chosen as "Plantilla" a template.
TEST_F(Integracion, NuevoDesdeLaCarpetaDePlantillas) {
    const QString carpeta = m_entorno.root() + "/plantillas";
    QDir().mkpath(carpeta);
    CAjustes::EscribirTexto(kSeccionConfiguracion, QStringLiteral("DirPlantillas"), carpeta);
    CrearNormal();
    ASSERT_TRUE(QFile::rename(CCarpetas::RutaPlantillaNormal(), carpeta + "/carta.dqn"));
    {
        CDocument* doc = m_app.OpenDocumentFile(carpeta + "/carta.dqn");
        ASSERT_NE(doc, nullptr);
        auto* qn = dynamic_cast<CQNEditorDoc*>(doc);
        qn->m_bPlantilla = TRUE;
        qn->m_strTitulo = QStringLiteral("Carta de hoy");
        ASSERT_TRUE(doc->OnSaveDocument(carpeta + "/carta.dqn"));
        doc->OnCloseDocument();
    }
    auto elegir = [&](const QString& entrada, bool comoPlantilla) {
        m_responder.answerDialog([=](QDialog& d) {
            auto& nuevo = dynamic_cast<CNuevoDlg&>(d);
            const auto items = nuevo.m_wndLista->findItems(entrada, Qt::MatchExactly);
            if (items.size() != 1) return IDCANCEL;
            nuevo.m_wndLista->setCurrentItem(items.front());
            nuevo.m_btnPlantilla->setChecked(comoPlantilla);
            nuevo.OnOK();
            return IDOK;
        });
        m_app.OnCmdMsg(ID_ARCHIVO_NUEVO_PLANTILLA, CN_COMMAND, nullptr);
        EXPECT_TRUE(m_responder.allAnswersUsed());
    };
    elegir(QStringLiteral("Carta de hoy"), false);
    CQNEditorDoc* doc = Activo();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(Rtf(doc->GetVista()->GetTe()).contains(CFechaHora().Formatear(1).toLatin1()));
    EXPECT_TRUE(doc->GetPathName().isEmpty());
    EXPECT_FALSE(doc->EsPlantilla());
    EXPECT_TRUE(doc->IsModified());

    const std::pair<const char*, BOOL> tipos[] = {
        {"(Documento QNEditor)", TRUE}, {"(Documento RTF)", TRUE}, {"(Documento QNEditor)", FALSE}};
    for (const auto& [tipo, plantilla] : tipos) {
        elegir(QString::fromUtf8(tipo), plantilla);
        ASSERT_NE(Activo(), doc);
        doc = Activo();
        EXPECT_EQ(doc->EsPlantilla(), plantilla) << tipo;
    }
}

// Where the open and save dialogs start: the document's folder, the documents folder or the
// templates folder, and for a plain open the folder of the file chosen last.
TEST_F(Integracion, LosDialogosDeArchivoEmpiezanEnLaCarpetaQueCorresponde) {
    const QString docs = m_entorno.root() + "/docs";
    const QString plantillas = m_entorno.root() + "/plantillas";
    const QString otra = m_entorno.root() + "/otra";
    for (const QString& c : {docs, plantillas, otra}) ASSERT_TRUE(QDir().mkpath(c));
    CAjustes::EscribirTexto(kSeccionConfiguracion, QStringLiteral("DirPlantillas"), plantillas);
    CCarpetas::SetDirDocs(docs);
    ASSERT_TRUE(testsupport::writeFile(otra + "/carta.rtf", "{\\rtf1\\ansi Carta\\par}"));
    QString carpeta;
    auto mirar = [&](const QString& elegido = QString()) {
        m_responder.answerDialog([&carpeta, elegido](QDialog& d) {
            auto& f = dynamic_cast<QFileDialog&>(d);
            carpeta = QDir(f.directory()).absolutePath();
            if (elegido.isEmpty()) return IDCANCEL;
            f.selectFile(elegido);
            return IDOK;
        });
    };
    g_bUsarDirInicial = false;
    m_app.OnArchivoNuevo();
    CQNEditorDoc* nuevo = Activo();
    ASSERT_NE(nuevo, nullptr);
    mirar();
    nuevo->DoSave(QString());
    EXPECT_EQ(carpeta, docs) << "untitled document";

    nuevo->m_bPlantilla = TRUE;
    mirar();
    nuevo->DoSave(QString());
    EXPECT_EQ(carpeta, plantillas) << "untitled template";
    nuevo->m_bPlantilla = FALSE;

    g_bUsarDirInicial = false;
    mirar(otra + "/carta.rtf");
    m_app.OnCmdMsg(ID_FILE_OPEN, CN_COMMAND, nullptr);
    ASSERT_EQ(Activo()->GetPathName(), otra + "/carta.rtf");
    EXPECT_EQ(carpeta, docs) << "plain open, nothing chosen yet";
    mirar();
    Activo()->DoSave(QString());
    EXPECT_EQ(carpeta, otra) << "save as of a document with a file";
    mirar();
    m_app.OnCmdMsg(ID_FILE_OPEN, CN_COMMAND, nullptr);
    EXPECT_EQ(carpeta, otra) << "plain open after a file was chosen there";
    EXPECT_TRUE(m_responder.allAnswersUsed());
}

// Save As of an untitled document proposes its own type, whatever the format of new documents.
TEST_F(Integracion, GuardarComoProponeElTipoDelDocumento) {
    const std::pair<int, const char*> casos[] = {{1, "Documentos QNEditor (*.dqn)"},
                                                 {2, "Documentos RTF (*.rtf)"}};
    for (const bool rtf : {true, false}) {
        g_bGuardarEnRTF = rtf;
        for (const auto& [tipo, filtro] : casos) {
            m_responder.answerDialog([tipo = tipo](QDialog& d) {
                auto& nuevo = dynamic_cast<CNuevoDlg&>(d);
                nuevo.m_wndLista->setCurrentRow(tipo - 1);
                nuevo.OnOK();
                return IDOK;
            });
            m_app.OnCmdMsg(ID_ARCHIVO_NUEVO_PLANTILLA, CN_COMMAND, nullptr);
            QString elegido;
            m_responder.answerDialog([&elegido](QDialog& d) {
                elegido = dynamic_cast<QFileDialog&>(d).selectedNameFilter();
                return IDCANCEL;
            });
            Activo()->DoSave(QString());
            EXPECT_EQ(elegido, QString::fromLatin1(filtro)) << rtf << tipo;
        }
    }
}

// The live spell check chosen in Options reaches every open view at once, both ways.
TEST_F(Integracion, LaOrtografiaDeOpcionesSeAplicaATodasLasVistas) {
    g_bRevisarOrtografia = false;
    m_app.OnArchivoNuevo();
    m_app.OnArchivoNuevo();
    std::vector<CQNEditorView*> vistas;
    for (const auto& t : m_app.m_pDocManager->templates())
        for (CDocument* d : t->documents())
            vistas.push_back(dynamic_cast<CQNEditorDoc*>(d)->GetVista());
    ASSERT_GE(vistas.size(), 2u);
    for (const bool activar : {true, false}) {
        m_responder.answerDialog([activar](QDialog& d) {
            auto& opciones = dynamic_cast<COpcionesDlg&>(d);
            opciones.m_chkRevisarOrtografia->setChecked(activar);
            opciones.OnOK();
            return opciones.result();
        });
        m_app.OnCmdMsg(ID_OPCIONES, CN_COMMAND, nullptr);
        EXPECT_EQ(g_bRevisarOrtografia, activar);
        for (CQNEditorView* v : vistas)
            EXPECT_EQ(v->ComandoTeMarcado(ter::ID_SPELL_LIVE) != FALSE, activar) << activar;
    }
}

// A signed file opened in the running editor shows "FRM" in the signature pane, or "INV" with
// the message dialog when its signature is not over its text; the document stays read-only.
TEST_F(Integracion, ElPanelDeFirmaMuestraElEstadoDelDocumentoAbierto) {
    pki::installRoot();
    const QString ruta = m_entorno.root() + "/firmado.rtf";
    ASSERT_TRUE(testsupport::writeFile(ruta, "{\\rtf1\\ansi Oficio firmado\\par}"));
    CStatusBar* barra = m_app.m_pMainWnd->GetStatusBar();
    const int panel = barra->CommandToIndex(ID_INDICATOR_FIRMA);
    for (const bool valida : {true, false}) {
        auto* doc = dynamic_cast<CQNEditorDoc*>(m_app.OpenDocumentFile(ruta));
        ASSERT_NE(doc, nullptr);
        const QString texto = doc->ObtenerTextoDocumento();
        doc->m_strFirma =
            pki::opensslSign(pki::certificates().signer, valida ? texto : texto + "x");
        ASSERT_FALSE(doc->m_strFirma.isEmpty());
        ASSERT_TRUE(doc->OnSaveDocument(ruta));
        doc->OnCloseDocument();

        QString encabezado;
        if (!valida)
            m_responder.answerDialog([&encabezado](QDialog& d) {
                encabezado = dynamic_cast<CMensajeDlg&>(d).m_strEncabezado;
                return IDOK;
            });
        doc = dynamic_cast<CQNEditorDoc*>(m_app.OpenDocumentFile(ruta));
        ASSERT_NE(doc, nullptr);
        QCoreApplication::processEvents();
        m_app.RunIdle();
        EXPECT_EQ(barra->GetPaneText(panel), valida ? "FRM" : "INV");
        EXPECT_TRUE(doc->EsSoloLectura());
        EXPECT_EQ(encabezado, valida ? QString() : QString::fromUtf8("Firma digital inválida"));
        EXPECT_TRUE(m_responder.allAnswersUsed());
        // A double click on the pane checks the signatures again: the signers, or the failure.
        bool mostrado = false;
        m_responder.answerDialog([&mostrado, valida = valida](QDialog& d) {
            mostrado = valida ? dynamic_cast<CFirmasDlg*>(&d) != nullptr
                              : dynamic_cast<CMensajeDlg*>(&d) != nullptr;
            return IDOK;
        });
        QTest::mouseDClick(barra->GetPaneWidget(panel), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(mostrado) << valida;
        m_responder.answerMessagesAlways(IDOK);
        doc->m_strFirma.clear();  // so that the next round may write the file
        doc->SetSoloLectura(FALSE);
        doc->OnCloseDocument();
    }
}

// The frame's accelerators win over the editing control's own keys while the page has the
// keyboard focus: Ctrl+A opens, Ctrl+E selects all, Ctrl+N makes bold.
TEST_F(Integracion, LosAceleradoresGananAlControlConElFocoEnLaPagina) {
    m_app.OnArchivoNuevo();
    CQNEditorView* vista = VistaActiva();
    ASSERT_NE(vista, nullptr);
    m_app.m_pMainWnd->activateWindow();
    QApplication::setActiveWindow(m_app.m_pMainWnd);
    // The surface the user types on: the page view, or the text itself in the normal view.
    QWidget* pagina = nullptr;
    for (QWidget* w : ter::TerWidget(vista->GetTe())->findChildren<QWidget*>())
        if (w->isVisible() && (w->focusPolicy() & Qt::ClickFocus) && w->focusProxy() == nullptr &&
            (w->inherits("ter::PageView") || w->inherits("QTextEdit")))
            pagina = w;
    ASSERT_NE(pagina, nullptr);
    pagina->setFocus();
    QCoreApplication::processEvents();
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    vista->InsertarTexto(QStringLiteral("uno dos"), TRUE);

    int dialogos = 0;
    m_responder.answerDialog([&dialogos](QDialog& d) {
        if (dynamic_cast<QFileDialog*>(&d)) ++dialogos;
        return IDCANCEL;
    });
    QTest::keyClick(foco, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(dialogos, 1) << "Ctrl+A: Abrir...";
    // Nothing was selected by the control's own Ctrl+A: a typed key adds to the text.
    QTest::keyClick(foco, Qt::Key_X);
    QTest::keyClick(foco, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(foco, Qt::Key_N, Qt::ControlModifier);
    const QByteArray rtf = Rtf(vista->GetTe());
    EXPECT_TRUE(rtf.contains("\\b uno dosx")) << rtf.constData();

    // A read-only document: the accelerators of disabled commands do nothing.
    Activo()->SetSoloLectura(TRUE);
    QTest::keyClick(foco, Qt::Key_E, Qt::ControlModifier);
    for (const Qt::Key tecla : {Qt::Key_N, Qt::Key_X})
        QTest::keyClick(foco, tecla, Qt::ControlModifier);
    EXPECT_EQ(Rtf(vista->GetTe()), rtf);
}

// A document just opened, as Archivo > Abrir leaves it: nothing to undo yet, and the font box
// names the text's font before the caret moves.
TEST_F(Integracion, ElDocumentoAbiertoNoTieneQueDeshacerYMuestraSuFuente) {
    const QString ruta = m_entorno.root() + "/carta.rtf";
    ASSERT_TRUE(testsupport::writeFile(
        ruta, "{\\rtf1\\ansi{\\fonttbl{\\f0 DejaVu Sans;}}\\f0\\fs24 Carta\\par}"));
    m_app.m_pMainWnd->activateWindow();
    QApplication::setActiveWindow(m_app.m_pMainWnd);
    ASSERT_NE(m_app.OpenDocumentFile(ruta), nullptr);
    QCoreApplication::processEvents();
    m_app.RunIdle();
    CCmdUI deshacer(57643);  // Edición > Deshacer
    m_app.m_pMainWnd->UpdateCommand(deshacer);
    EXPECT_FALSE(deshacer.m_enabled.value_or(false));
    auto* marco = dynamic_cast<CMainFrame*>(m_app.m_pMainWnd);
    ASSERT_NE(marco, nullptr);
    EXPECT_EQ(marco->GetComboFuentes()->currentText(), "DejaVu Sans");
}

// A documents folder too long for its pane is shortened as the document's own folder is, with
// a document open and without one; the view's panes go blank with the last document.
TEST(IntegracionPanel, LaCarpetaLargaSeAbreviaEnElPanel) {
    testsupport::TempEnvironment entorno;
    testsupport::ScriptedResponder responder;
    const QString larga = entorno.root() + "/Documentos/Contratos de Arrendamiento/Año 2026/Enero";
    ASSERT_TRUE(QDir().mkpath(larga));
    ASSERT_GE(larga.size(), 56);
    CAjustes::EscribirTexto(kSeccionConfiguracion, QStringLiteral("Mostrar Sugerencias"), kValorNo);
    CAjustes::EscribirTexto(kSeccionConfiguracion, QStringLiteral("DirDocs"), larga);
    CAppDePrueba app;
    ASSERT_TRUE(app.InitInstance());
    CStatusBar* barra = app.m_pMainWnd->GetStatusBar();
    const int panel = barra->CommandToIndex(ID_INDICATOR_CARPETA);
    const QString esperado = TextoCarpeta(CCarpetas::DirDocs());
    ASSERT_TRUE(esperado.contains("/..."));
    const int lineaColumna = barra->CommandToIndex(ID_INDICATOR_LINCOL);
    for (const bool conDocumento : {true, false}) {
        if (!conDocumento) app.m_pMainWnd->GetActiveDocument()->OnCloseDocument();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app.RunIdle();
        EXPECT_EQ(barra->GetPaneWidget(panel)->text(), esperado) << conDocumento;
        // The caret's pane has no text while no document is open.
        EXPECT_EQ(barra->GetPaneWidget(lineaColumna)->text().isEmpty(), !conDocumento);
    }
    responder.answerMessagesAlways(IDNO);
    app.ExitInstance();
}

}  // namespace
