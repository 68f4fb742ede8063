#include "editor/ClasesEditor.h"

#include "frame/ChildFrm.h"
#include "frame/Intro.h"
#include "frame/MainFrm.h"
#include "framework/document.h"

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
    // The editor's own document and view classes replace these plain ones with their layers.
    clases.documento = [] { return new framework::CDocument; };
    clases.vista = [] { return new framework::CView; };
    auto intro = std::make_shared<CIntroCtrl>();
    clases.intro = [intro](bool mostrar) {
        if (mostrar)
            intro->Iniciar();
        else
            intro->Detener();
    };
    clases.refrescarIntro = [intro] { intro->Refrescar(); };
    return clases;
}
