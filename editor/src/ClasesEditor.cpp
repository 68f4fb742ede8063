#include "editor/ClasesEditor.h"

#include "document/QNEditorDoc.h"
#include "document/servidor_automatizacion.h"
#include "frame/ChildFrm.h"
#include "frame/Intro.h"
#include "frame/MainFrm.h"
#include "view/QNEditorView.h"

#include <memory>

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
