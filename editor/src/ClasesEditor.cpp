#include "editor/ClasesEditor.h"

#include "frame/ChildFrm.h"
#include "frame/Intro.h"
#include "frame/MainFrm.h"
#include "document/QNEditorDoc.h"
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
    return clases;
}
