#include "editor/ClasesEditor.h"

#include "dialogs/NuevoDlg.h"
#include "dialogs/OpcionesDlg.h"
#include "dialogs/SugerenciaDlg.h"
#include "document/QNEditorDoc.h"
#include "document/servidor_automatizacion.h"
#include "frame/ChildFrm.h"
#include "frame/Intro.h"
#include "frame/MainFrm.h"
#include "framework/app.h"
#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/interaction.h"
#include "view/QNEditorView.h"

#include <memory>

namespace {

// Every editor view of every open document.
template <typename F>
void ParaCadaVista(F&& accion) {
    framework::CWinApp* app = framework::AfxGetApp();
    if (!app || !app->m_pDocManager) return;
    for (const auto& plantilla : app->m_pDocManager->templates())
        for (framework::CDocument* doc : plantilla->documents())
            for (framework::CView* vista : doc->views())
                if (auto* editor = dynamic_cast<CQNEditorView*>(vista)) accion(*editor);
}

// The Options dialog, the frame and the printer setup reach the views through these.
void ConectarVistas(CClasesEditor& clases) {
    COpcionesDlg::s_fnAplicarOrtografia = [](bool activar) {
        ParaCadaVista([activar](CQNEditorView& v) { v.AplicarOrtografia(activar); });
    };
    CMainFrame::s_fnColoresSistema = [](framework::CView* vista) {
        if (auto* editor = dynamic_cast<CQNEditorView*>(vista)) editor->AplicarColoresSistema();
    };
    clases.impresoraVista = [](framework::CView* vista, QPrinter& impresora, bool papel,
                               bool orientacion) {
        if (auto* editor = dynamic_cast<CQNEditorView*>(vista))
            editor->PonerImpresora(impresora, papel, orientacion);
    };
}

}  // namespace

CClasesEditor ClasesDelEditor() {
    CClasesEditor clases;
    clases.marcoPrincipal = [] {
        framework::CREATESTRUCT cs;
        CQNEditorApp::PonerClaseVentana(cs);
        CMainFrame::s_strClaseVentana = cs.lpszClass;
        return new CMainFrame;
    };
    clases.marcoHijo = [] { return new CChildFrame; };
    clases.documento = [] { return new CQNEditorDoc; };
    clases.vista = [] { return new CQNEditorView; };
    auto intro = std::make_shared<CIntroCtrl>();
    clases.intro = [intro](bool mostrar) {
        if (mostrar)
            intro->Iniciar();
        else
            intro->Detener();
    };
    clases.refrescarIntro = [intro] { intro->Refrescar(); };
    clases.nuevo = [](CEleccionNuevo& eleccion) {
        CNuevoDlg dialogo;
        if (dialogo.DoModal() != framework::IDOK) return false;
        eleccion = {dialogo.m_nTipo, dialogo.m_strRuta, dialogo.m_strTexto, dialogo.m_bPlantilla};
        return true;
    };
    clases.opciones = [] { COpcionesDlg().DoModal(); };
    clases.sugerencias = [] { CSugerenciaDlg().DoModal(); };
    clases.acercaDe = [](const QString& version) { CAboutDlg(version).DoModal(); };
    clases.resolverPlantilla = [](framework::CDocument* doc, const QString& ruta) {
        auto* documento = dynamic_cast<CQNEditorDoc*>(doc);
        return documento ? documento->ResolverPlantilla(ruta) : FALSE;
    };
    clases.ponerPlantilla = [](framework::CDocument* doc, bool plantilla) {
        if (auto* documento = dynamic_cast<CQNEditorDoc*>(doc)) documento->SetPlantilla(plantilla);
    };
    ConectarVistas(clases);
    auto servidor = std::make_shared<std::unique_ptr<CServidorAutomatizacion>>();
    clases.servidorAutomatizacion = [servidor](bool bArranqueAutomatizado) {
        CQNEditorApp* pApp = ObtenerApp();
        if (!pApp || !pApp->m_pDocManager || pApp->m_pDocManager->templates().empty()) return;
        *servidor = std::make_unique<CServidorAutomatizacion>(
            pApp->m_pDocManager->templates().front().get(), bArranqueAutomatizado);
        (*servidor)->Iniciar();
    };
    return clases;
}
