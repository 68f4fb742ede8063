// The application's File and Help commands and the queue of the shell's commands.

#include "app/QNEditor.h"
#include "app/ajustes.h"
#include "app/carpetas.h"
#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/interaction.h"
#include "framework/resources.h"
#include "resources/recursos.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

using namespace framework;

namespace {

constexpr UINT kSinImpresora = 205;

}  // namespace

BOOL CQNEditorApp::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) {
    if (m_comandos.OnCmdMsg(nID, nCode, pCmdUI)) return TRUE;
    return CWinApp::OnCmdMsg(nID, nCode, pCmdUI);
}

void CQNEditorApp::MapearComandos() {
    auto MapCommand = [this](UINT id, std::function<void()> accion) {
        m_comandos.MapCommand(id, std::move(accion));
    };
    MapCommand(ID_FILE_NEW, [this] { OnArchivoNuevo(); });
    MapCommand(ID_ARCHIVO_NUEVO_PLANTILLA, [this] { OnNuevoConPlantilla(); });
    MapCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
    MapCommand(ID_ABRIR_PLANTILLAS, [this] { OnAbrirEn(CCarpetas::DirPlantillas()); });
    MapCommand(ID_ABRIR_DOCUMENTOS, [this] { OnAbrirEn(CCarpetas::DirDocs(true)); });
    MapCommand(ID_FILE_PRINT_SETUP, [this] { OnConfigurarImpresora(); });
    MapCommand(ID_OPCIONES, [this] {
        if (m_clases.opciones) m_clases.opciones();
    });
    MapCommand(ID_SUGERENCIAS, [this] {
        if (!m_clases.sugerencias) return;
        m_clases.sugerencias();
        // The window system gives the keyboard back to no window when the tip closes: the
        // document takes it, so that typing goes on without a click.
        if (!m_pMainWnd || !m_pMainWnd->isVisible()) return;
        m_pMainWnd->activateWindow();
        if (CView* vista = m_pMainWnd->GetActiveView()) vista->setFocus();
    });
    MapCommand(ID_APP_ABOUT, [this] {
        if (m_clases.acercaDe) m_clases.acercaDe(VersionControl());
    });
}

CDocTemplate* CQNEditorApp::PlantillaNuevo() const {
    const auto& plantillas = m_pDocManager->templates();
    if (plantillas.empty()) return nullptr;
    if (!g_bGuardarEnRTF) return plantillas.front().get();
    for (const auto& t : plantillas) {
        QString ext;
        t->GetDocString(ext, CDocTemplate::filterExt);
        if (ext.endsWith(QStringLiteral("RTF"), Qt::CaseInsensitive)) return t.get();
    }
    return plantillas.back().get();
}

CDocTemplate* CQNEditorApp::PlantillaDeExtension(const QString& extension) const {
    const auto& plantillas = m_pDocManager->templates();
    if (plantillas.empty()) return nullptr;
    for (const auto& t : plantillas) {
        QString ext;
        t->GetDocString(ext, CDocTemplate::filterExt);
        if (ext.compare(extension, Qt::CaseInsensitive) == 0) return t.get();
    }
    return plantillas.back().get();
}

BOOL CQNEditorApp::ResolverPlantilla(CDocument* doc, const QString& ruta) {
    return m_clases.resolverPlantilla ? m_clases.resolverPlantilla(doc, ruta) : FALSE;
}

void CQNEditorApp::OnArchivoNuevo() {
    if (!m_pDocManager) return;
    CDocTemplate* plantilla = PlantillaNuevo();
    CDocument* doc = plantilla ? plantilla->OpenDocumentFile(QString()) : nullptr;
    if (!doc) return;
    const QString normal = CCarpetas::RutaPlantillaNormal();
    if (!QFileInfo(normal).isFile()) return;
    doc->UpdateAllViews(nullptr);
    ResolverPlantilla(doc, normal);
    doc->SetModifiedFlag(FALSE);
}

void CQNEditorApp::OnNuevoConPlantilla() {
    if (!m_pDocManager || !m_clases.nuevo) return;
    CEleccionNuevo eleccion;
    if (!m_clases.nuevo(eleccion)) return;
    const auto& plantillas = m_pDocManager->templates();
    if (eleccion.nTipo > 0) {
        if (eleccion.nTipo > static_cast<int>(plantillas.size())) return;
        CDocument* doc =
            plantillas[static_cast<size_t>(eleccion.nTipo - 1)]->OpenDocumentFile(QString());
        if (doc && eleccion.nTipo <= 2 && m_clases.ponerPlantilla)
            m_clases.ponerPlantilla(doc, eleccion.bPlantilla);
        return;
    }
    const QString sufijo = QFileInfo(eleccion.strRuta).suffix();
    CDocTemplate* plantilla = PlantillaDeExtension(u'.' + sufijo);
    CDocument* doc = plantilla ? plantilla->OpenDocumentFile(QString()) : nullptr;
    if (!doc) return;
    doc->UpdateAllViews(nullptr);
    ResolverPlantilla(doc, eleccion.strRuta);
}

void CQNEditorApp::OnAbrirEn(const QString& carpeta) {
    const QString anterior = m_strDirInicial;
    m_strDirInicial = carpeta;
    g_bUsarDirInicial = true;
    OnFileOpen();
    // A file confirmed there cleared the flag: the next plain "Abrir..." starts where the
    // dialog itself starts; a cancelled dialog leaves it set, for the folder kept before.
    m_strDirInicial = anterior;
}

void CQNEditorApp::OnConfigurarImpresora() {
    const QPrinterInfo predeterminada = QPrinterInfo::defaultPrinter();
    if (predeterminada.isNull()) {
        AfxMessageBox(LoadString(kSinImpresora), MB_ICONEXCLAMATION);
        return;
    }
    QPrinter impresora(predeterminada);
    const auto orientacion = impresora.pageLayout().orientation();
    const auto papel = impresora.pageLayout().pageSize().id();
    QPrintDialog dialogo(&impresora, m_pMainWnd);
    dialogo.setWindowTitle(QStringLiteral("Configurar impresora"));
    InteractionService::runModal(dialogo);  // its result is not examined
    const bool cambioPapel = impresora.pageLayout().pageSize().id() != papel;
    const bool cambioOrientacion = impresora.pageLayout().orientation() != orientacion;
    if (!m_clases.impresoraVista) return;
    for (const auto& t : m_pDocManager->templates())
        for (CDocument* doc : t->documents())
            if (!doc->views().empty())
                m_clases.impresoraVista(doc->views().front(), impresora, cambioPapel,
                                        cambioOrientacion);
}

BOOL CQNEditorApp::EjecutarComandoDDE(const QString& comando) {
    return CWinApp::OnDDECommand(comando);
}

BOOL CQNEditorApp::OnDDECommand(const QString& command) {
    m_colaDDE.append(command);
    if (m_bEjecutandoDDE) return TRUE;  // the loop that runs now takes it in its turn
    m_bEjecutandoDDE = true;
    BOOL resultado = TRUE;
    while (!m_colaDDE.isEmpty()) {
        resultado = EjecutarComandoDDE(m_colaDDE.takeFirst());
        if (!resultado) {
            m_colaDDE.clear();
            break;
        }
    }
    m_bEjecutandoDDE = false;
    return resultado;
}
