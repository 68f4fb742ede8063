#include "app/QNEditor.h"

#include "app/QNEditorCommandLineInfo.h"
#include "app/QNEditorDocTemplate.h"
#include "app/ajustes.h"
#include "app/bitacora.h"
#include "app/carpetas.h"
#include "app/ruta_abreviada.h"
#include "automation/editor.h"
#include "com/class_registry.h"
#include "com/guid.h"
#include "com/type_library.h"
#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/frame.h"
#include "framework/interaction.h"
#include "framework/resources.h"
#include "registry/registry.h"
#include "resources/recursos.h"
#include "shell/doctypes.h"
#include "shell/single_instance.h"
#include "spell/spell.h"
#include "ter/ter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

using namespace framework;
using registry::Hive;
using registry::RegKey;

const char* const CQNEditorApp::kClaseVentana = "TALVEN-QNEditor";
const char* const CQNEditorApp::kNombreBus = "QNEditor.Documento";

namespace {

constexpr UINT kCmdSugerencias = ID_SUGERENCIAS;
// The default icon's value is read up to this size.
constexpr int kMaxIcono = 512;

const QString kConfiguracion = QStringLiteral("Configuración");

}  // namespace

bool g_bUsarDirInicial = true;

CQNEditorApp* ObtenerApp() {
    return static_cast<CQNEditorApp*>(AfxGetApp());
}

CQNEditorApp::CQNEditorApp(CClasesEditor clases)
    : CWinApp(QStringLiteral("QNEditor")), m_clases(std::move(clases)) {
    RegistrarRecursos();
    m_pszAppName = LoadString(IDS_APP_TITLE);
    InteractionService::setApplicationTitle(m_pszAppName);
    // The folder pane shows the documents folder, and the signature pane nothing, while no
    // document handles them.
    MapUpdate(ID_INDICATOR_CARPETA, [](CCmdUI* ui) {
        ui->SetText(TextoCarpeta(CCarpetas::DirDocs()));
        ui->Enable(TRUE);
    });
    MapUpdate(ID_INDICATOR_FIRMA, [](CCmdUI* ui) { ui->SetText(QString()); });
    MapearComandos();
}

CQNEditorApp::~CQNEditorApp() = default;

void CQNEditorApp::PonerClaseVentana(CREATESTRUCT& cs) {
    cs.lpszClass = QString::fromLatin1(kClaseVentana);
}

BOOL CQNEditorApp::InitInstance() {
    // The command line is read once, before the instance check, so that a second start can
    // hand the first the document it was asked to open.
    CQNEditorCommandLineInfo cmdInfo;
    ParseCommandLine(Parametros(), cmdInfo);
    m_bArranqueAutomatizado = cmdInfo.m_bRunAutomated || cmdInfo.m_bRunEmbedded;

    // A running editor takes over this start's document; this one ends.
    if (BuscarOtraInstancia(cmdInfo)) return FALSE;
    if (!RegistrarClaseVentana()) return FALSE;
    m_bClaseRegistrada = true;
    if (!IniciarOLE()) {
        AfxMessageBox(LoadString(IDP_OLE_INIT_FAILED));
        return FALSE;
    }
    if (!IniciarModuloServidor()) return FALSE;
    // Settings and the recent-file list, under the company's key.
    SetRegistryKey(QStringLiteral("TALVEN"));
    LoadStdProfileSettings(4);
    // Folders: the program's, then the converters found there, then the documents folder.
    m_strDirAplicacion = CCarpetas::DirAplicacion();
    EnumerarConvertidores();
    CCarpetas::SetDirDocs(CAjustes::LeerTexto(kConfiguracion, QStringLiteral("DirDocs")));
    m_strDirDocs = CCarpetas::DirDocs();
    IniciarOrtografia();
    // The one-time reset of the spelling and view settings, then the program's flags.
    ReiniciarParametros();
    LeerBanderasPrograma();
    // Documents: the manager, its templates, and the automation class that serves them.
    m_pDocManager = new CGestorDocumentos;
    CrearPlantillas();
    ConectarServidorAutomatizacion();

    // The main window, which accepts dropped files and the shell's commands.
    CFrameWnd* marco = m_clases.marcoPrincipal ? m_clases.marcoPrincipal() : nullptr;
    if (!marco || !marco->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
        delete marco;
        return FALSE;
    }
    m_pMainWnd = marco;
    marco->DragAcceptFiles();
    shell::SingleInstance::SetCommandHandler([this](const QString& c) { return OnDDECommand(c); });
    RegistrarTiposDocumento();

    // The log switch of the command line, the control's version in the log, the splash.
    AplicarBitacora(cmdInfo.m_nBitacora);
    Bitacora("InitInstance: TE Edit Control: %s", qUtf8Printable(VersionControl()));
    if (cmdInfo.m_bShowSplash) MostrarIntro(true);
    RegistrarServidor();
    RefrescarIntro();
    CrearLectorAnterior();
    // An automation start shows no window: the client drives it.
    if (cmdInfo.m_bRunEmbedded || cmdInfo.m_bRunAutomated) {
        MostrarIntro(false);
        return TRUE;
    }
    if (shell::ClassRootWritable()) ActualizarRegistroAutomatizacion();
    RefrescarIntro();
    // The command line's document or command.
    if (!ProcessShellCommand(cmdInfo)) {
        MostrarIntro(false);
        return FALSE;
    }
    RefrescarIntro();
    marco->setFocus();
    // The tips at an ordinary start with no document, unless the user turned them off.
    if (CAjustes::EsSi(
            CAjustes::LeerTexto(kConfiguracion, QStringLiteral("Mostrar Sugerencias"), kValorSi)) &&
        cmdInfo.m_bShowSplash && cmdInfo.m_strFileName.isEmpty() &&
        cmdInfo.m_nShellCommand != CCommandLineInfo::FileDDE)
        marco->PostCommand(kCmdSugerencias);
    // Show the window, mend the file associations, load the thesaurus, close the splash.
    marco->showMaximized();
    marco->update();
    marco->BringForward();
    RefrescarIntro();
    RepararRegistroShell();
    CargarTesauro(m_strDirAplicacion + QStringLiteral("Tesauro.tes"));
    MostrarIntro(false);
    return TRUE;
}

void CQNEditorApp::ReiniciarParametros() {
    if (CAjustes::LeerEntero(kConfiguracion, QStringLiteral("ReiniciarParams")) >= 1) return;
    for (const char* valor : {"RevisarOrtografía", "Vista", "Zoom"})
        CAjustes::Borrar(kConfiguracion, QString::fromUtf8(valor));
    CAjustes::EscribirEntero(kConfiguracion, QStringLiteral("ReiniciarParams"), 1);
}

void CQNEditorApp::CrearPlantillas() {
    // The native template goes first: File New and the file dialog rely on the order.
    AddDocTemplate(new CMultiDocTemplate(IDR_QNEDITTYPE, m_clases.documento, m_clases.marcoHijo,
                                         m_clases.vista));
    AddDocTemplate(new CQNEditorDocTemplate(IDR_RTFTYPE, IDR_QNEDITTYPE, m_clases.documento,
                                            m_clases.marcoHijo, m_clases.vista));
}

void CQNEditorApp::AplicarBitacora(int nBitacora) {
    if (nBitacora == 0) {
        CAjustes::EscribirTexto(kConfiguracion, QStringLiteral("Bitácora"), kValorSi);
        AfxMessageBox(QStringLiteral("Bitácora Activada"), MB_ICONINFORMATION);
    } else if (nBitacora == 1) {
        CAjustes::EscribirTexto(kConfiguracion, QStringLiteral("Bitácora"), kValorNo);
        AfxMessageBox(QStringLiteral("Bitácora Desactivada"));
    }
    LeerBanderaBitacora();
}

bool CQNEditorApp::ComprobarExtension(CDocTemplate* plantilla) {
    QString extension, tipo;
    if (!plantilla->GetDocString(extension, CDocTemplate::filterExt)) return false;
    plantilla->GetDocString(tipo, CDocTemplate::regFileTypeId);
    const auto clave = RegKey::open(Hive::ClassesRoot, extension);
    if (clave && clave->queryString(QString()) == tipo) return true;
    RegKey::deleteTree(Hive::ClassesRoot, extension);
    return false;
}

void CQNEditorApp::RepararIcono(const QString& tipo) {
    auto clave = RegKey::open(Hive::ClassesRoot, tipo + QStringLiteral("\\DefaultIcon"));
    if (!clave) return;
    QString valor = clave->queryString(QString()).value_or(QString()).left(kMaxIcono);
    if (valor.isEmpty()) return;
    valor[valor.size() - 1] = u'1';
    clave->setString(QString(), valor);
}

void CQNEditorApp::RepararRegistroShell() {
    const auto& plantillas = m_pDocManager->templates();
    bool bien = true;
    for (const auto& p : plantillas)
        if (bien && !ComprobarExtension(p.get())) bien = false;
    if (!bien) RegistrarTiposDocumento();
    QString tipoRTF;
    if (plantillas.size() > 1 && plantillas[1]->GetDocString(tipoRTF, CDocTemplate::regFileTypeId))
        RepararIcono(tipoRTF);
}

int CQNEditorApp::ExitInstance() {
    SpellOpenUserDict(nullptr, nullptr);
    m_bClaseRegistrada = false;
    RevocarServidor();
    Bitacora("ExitInstance");
    return CWinApp::ExitInstance();
}

void CQNEditorApp::EsperarProcesandoMensajes(DWORD milisegundos) {
    QElapsedTimer reloj;
    reloj.start();
    while (reloj.elapsed() < static_cast<qint64>(milisegundos)) {
        const int resto = static_cast<int>(milisegundos - reloj.elapsed());
        if (!PumpMessage(resto > 0 ? resto : 0)) {
            AfxPostQuitMessage(0);  // the loop that waits for it must see it too
            return;
        }
        RunIdle();
    }
}

void CQNEditorApp::MostrarIntro(bool mostrar) {
    if (m_clases.intro) m_clases.intro(mostrar);
}

void CQNEditorApp::RefrescarIntro() {
    if (m_clases.refrescarIntro) m_clases.refrescarIntro();
}

bool CQNEditorApp::BuscarOtraInstancia(const CQNEditorCommandLineInfo& cmdInfo) {
    const QString nombre = QString::fromLatin1(kNombreBus);
    if (shell::SingleInstance::Claim(nombre)) {
        shell::SingleInstance::SetActivateHandler([this] { MostrarVentanaPrincipal(); });
        return false;
    }
    // Without a session bus there is nothing to find: this start goes on alone.
    if (!shell::SingleInstance::busAvailable()) return false;
    // An automation start is for the client that asked for it; it must not hand anything on.
    if (cmdInfo.m_bRunAutomated || cmdInfo.m_bRunEmbedded) return false;
    QString comando;
    if (cmdInfo.m_nShellCommand == CCommandLineInfo::FileOpen)
        comando = QStringLiteral("[open(\"%1\")]").arg(cmdInfo.m_strFileName);
    shell::SingleInstance::ActivateRunning(nombre, comando);
    return true;
}

bool HayVentanaDelUsuario() {
    CWinApp* pApp = AfxGetApp();
    if (!pApp || !pApp->m_pDocManager) return false;
    for (const auto& plantilla : pApp->m_pDocManager->templates())
        for (CDocument* pDoc : plantilla->documents())
            for (CView* pVista : pDoc->views())
                if (CMDIChildWnd* pMarco = pVista->GetParentFrame(); pMarco && !pMarco->isHidden())
                    return true;
    return false;
}

void CQNEditorApp::MostrarVentanaPrincipal() {
    if (!m_pMainWnd) return;
    if (!m_pMainWnd->isVisible()) {
        // Documents that automation clients made stay hidden; the person gets a document of
        // their own, as a first start would have given them.
        if (!HayVentanaDelUsuario()) OnFileNew();
        m_pMainWnd->showMaximized();
    }
    m_pMainWnd->BringForward();
}

QStringList CQNEditorApp::Parametros() {
    QStringList params = QCoreApplication::arguments();
    if (!params.isEmpty()) params.removeFirst();
    return params;
}

bool CQNEditorApp::RegistrarClaseVentana() {
    return true;
}
bool CQNEditorApp::IniciarOLE() {
    return true;
}
// The automation server module (identity and type library) is the automation layer's.
bool CQNEditorApp::IniciarModuloServidor() {
    return true;
}
void CQNEditorApp::EnumerarConvertidores() {
    m_convertidor.CargarConvertidores();
    for (const QString& omitido : m_convertidor.m_omitidos)
        BitacoraSiempre("CargarConvertidores: convertidor omitido: %s", qPrintable(omitido));
}

void CQNEditorApp::IniciarOrtografia() {
    // Results are not examined: a missing dictionary only means no spell check.
    SpellSetup(1, 2);
    for (int c : {0xE1, 0xE9, 0xED, 0xF3, 0xFA, 0xFC}) SpellAddWordChar(c);
    char buffer[260] = {};
    SpellOpenUserDict(CCarpetas::RutaDiccionario().toUtf8().constData(), buffer);
}

void CQNEditorApp::ConectarServidorAutomatizacion() {
    if (m_clases.servidorAutomatizacion) m_clases.servidorAutomatizacion(m_bArranqueAutomatizado);
}

void CQNEditorApp::RegistrarTiposDocumento() {
    shell::RegisterShellFileTypes(shell::DocumentTypesOf(*m_pDocManager), m_pszExeName, true, true);
}

void CQNEditorApp::UnregisterShellFileTypes() {
    if (m_pDocManager) shell::UnregisterShellFileTypes(shell::DocumentTypesOf(*m_pDocManager));
}

QString CQNEditorApp::VersionControl() {
    return ter::GetTerVersion();
}
// The registrar script of the application identifier, then the type library that lies beside
// the executable; a library that does not match the executable's table is not registered.
void CQNEditorApp::RegistrarServidor() {
    const QString appId = com::StringFromGUID(automation::APPID_QNEditor);
    registry::RegKey::create(registry::Hive::ClassesRoot, QStringLiteral("AppID\\") + appId)
        .setString(QString(), QStringLiteral("QNEditor"));
    registry::RegKey::create(registry::Hive::ClassesRoot, QStringLiteral("AppID\\QNEditor.EXE"))
        .setString(QStringLiteral("AppID"), appId);
    const QString biblioteca =
        CCarpetas::DirAplicacion() + QString::fromLatin1(automation::kArchivoTipos);
    if (QFileInfo::exists(biblioteca))
        com::RegisterTypeLib(biblioteca, automation::kBibliotecaQNEditor);
}
// Every legacy load makes a reader of its own (editor/tools); its controls need no window kept
// from start-up here.
void CQNEditorApp::CrearLectorAnterior() {}
// The class and its D-Bus service, so that a client's creation starts the editor when none runs.
void CQNEditorApp::ActualizarRegistroAutomatizacion() {
    com::registerLocalClass({automation::CLSID_Documento, QStringLiteral("Documento"),
                             QString::fromLatin1(automation::kProgIdDocumento),
                             QCoreApplication::applicationFilePath(), automation::APPID_QNEditor,
                             automation::LIBID_QNEditor});
}
void CQNEditorApp::CargarTesauro(const QString& ruta) {
    m_tesauro.Cargar(ruta);
}
void CQNEditorApp::RevocarServidor() {}
