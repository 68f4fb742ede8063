#include "editor/ClasesEditor.h"

#include "dialogs/NuevoDlg.h"
#include "dialogs/OpcionesDlg.h"
#include "dialogs/SugerenciaDlg.h"
#include "document/QNEditorDoc.h"
#include "frame/ChildFrm.h"
#include "frame/Intro.h"
#include "frame/MainFrm.h"
#include "framework/interaction.h"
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
    return clases;
}
