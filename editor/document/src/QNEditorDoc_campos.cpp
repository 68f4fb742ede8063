// The template author's commands that run the template engine on the document's view.

#include "document/QNEditorDoc.h"

#include "framework/cmdtarget.h"
#include "motor/insertar_campo.h"
#include "resources/recursos.h"
#include "view/QNEditorView.h"

using framework::CCmdUI;

void CQNEditorDoc::MapearComandosPlantilla() {
    MapCommand(ID_INSERTAR_CAMPO, [this] {
        if (CQNEditorView* pVista = GetVista()) OnInsertarCampo(*pVista);
    });
    MapUpdate(ID_INSERTAR_CAMPO, [this](CCmdUI* pCmdUI) {
        const CQNEditorView* pVista = GetVista();
        pCmdUI->Enable(pVista && PuedeInsertarCampo(*pVista));
    });
}
