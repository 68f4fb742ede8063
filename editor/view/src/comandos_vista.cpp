// The view commands: normal view and page layout, the footnote view, and the live spelling check
// of a window being shown.

#include "view/QNEditorView.h"

#include "app/ajustes.h"
#include "resources/recursos.h"

#include <QShowEvent>

using framework::CCmdUI;

namespace {

const QString kNombreVista = QStringLiteral("Vista");
constexpr int kVistaDiseno = 1;

}  // namespace

void CQNEditorView::RegistrarComandosVista() {
    MapCommand(ID_VER_NOTAS, [this] { OnNotasPie(); });
    MapUpdate(ID_VER_NOTAS, [this](CCmdUI* ui) {
        ui->SetCheck(ComandoTeMarcado(ter::ID_FOOTNOTE_VIEW) ||
                     ComandoTeMarcado(ter::ID_ENDNOTE_VIEW));
    });
    MapCommand(ID_VISTA_NORMAL, [this] { OnVistaNormal(); });
    MapUpdate(ID_VISTA_NORMAL,
              [this](CCmdUI* ui) { ui->SetCheck(!ComandoTeMarcado(ter::ID_PAGE_MODE)); });
    MapCommand(ID_VISTA_DISENO, [this] { OnVistaDisenoImpresion(); });
    MapUpdate(ID_VISTA_DISENO,
              [this](CCmdUI* ui) { ui->SetCheck(ComandoTeMarcado(ter::ID_PAGE_MODE)); });
}

void CQNEditorView::OnNotasPie() {
    EjecutarComandoTe(ter::ID_FOOTNOTE_VIEW);
    EjecutarComandoTe(ter::ID_ENDNOTE_VIEW);
}

void CQNEditorView::OnVistaDisenoImpresion() {
    if (ComandoTeMarcado(ter::ID_PAGE_MODE)) return;
    EjecutarComandoTe(ter::ID_PAGE_MODE);
    EjecutarComandoTe(ter::ID_REPAGINATE);
    CAjustes::EscribirEntero(kSeccionConfiguracion, kNombreVista, kVistaDiseno);
}

void CQNEditorView::OnShowWindow(BOOL bShow, UINT) {
    // The command switches the check on and off; a window shown again keeps it as it is.
    if (bShow && g_bRevisarOrtografia && !ComandoTeMarcado(ter::ID_SPELL_LIVE))
        EjecutarComandoTe(ter::ID_SPELL_LIVE);
}

void CQNEditorView::showEvent(QShowEvent* event) {
    CView::showEvent(event);
    if (!event->spontaneous()) OnShowWindow(TRUE, 0);
}
