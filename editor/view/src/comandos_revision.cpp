// The review of tracked changes: the control records, marks, steps through, accepts and
// rejects them, with its own confirmations and counts; the commands hand the work to it.

#include "view/QNEditorView.h"

#include "resources/recursos.h"

using framework::CCmdUI;

void CQNEditorView::RegistrarComandosRevision() {
    const auto siguen = [this](int nComandoTe) {
        return [this, nComandoTe](CCmdUI* ui) { ui->Enable(ComandoTeHabilitado(nComandoTe)); };
    };
    const auto siempre = [](CCmdUI* ui) { ui->Enable(TRUE); };
    MapCommand(ID_RESALTAR_CAMBIOS, [this] { OnResaltarCambios(); });
    MapUpdate(ID_RESALTAR_CAMBIOS,
              [this](CCmdUI* ui) { ui->SetCheck(ComandoTeMarcado(ter::ID_TRACK_CHANGES)); });
    MapCommand(ID_BUSCAR_SIGUIENTE, [this] { OnBuscarSiguiente(); });
    MapUpdate(ID_BUSCAR_SIGUIENTE, siempre);
    MapCommand(ID_BUSCAR_ANTERIOR, [this] { OnBuscarAnterior(); });
    MapUpdate(ID_BUSCAR_ANTERIOR, siempre);
    MapCommand(ID_ACEPTAR_CAMBIO, [this] { OnAceptarCambio(); });
    MapUpdate(ID_ACEPTAR_CAMBIO, siguen(ter::ID_ACCEPT_CHANGE));
    MapCommand(ID_RECHAZAR_CAMBIO, [this] { OnRechazarCambio(); });
    MapUpdate(ID_RECHAZAR_CAMBIO, siguen(ter::ID_REJECT_CHANGE));
    MapCommand(ID_ACEPTAR_TODOS, [this] { OnAceptarTodos(); });
    MapUpdate(ID_ACEPTAR_TODOS, siguen(ter::ID_ACCEPT_ALL));
    MapCommand(ID_RECHAZAR_TODOS, [this] { OnRechazarTodos(); });
    MapUpdate(ID_RECHAZAR_TODOS, siguen(ter::ID_REJECT_ALL));
}

void CQNEditorView::OnResaltarCambios() {
    EjecutarComandoTe(ter::ID_TRACK_CHANGES);
}

void CQNEditorView::OnBuscarSiguiente() {
    ter::TerGoToChange(m_hTe, TRUE, TRUE);
}

void CQNEditorView::OnBuscarAnterior() {
    ter::TerGoToChange(m_hTe, FALSE, TRUE);
}

// A single change is settled only while tracking is off.
void CQNEditorView::OnAceptarCambio() {
    if (!ComandoTeMarcado(ter::ID_TRACK_CHANGES)) EjecutarComandoTe(ter::ID_ACCEPT_CHANGE);
}

void CQNEditorView::OnRechazarCambio() {
    if (!ComandoTeMarcado(ter::ID_TRACK_CHANGES)) EjecutarComandoTe(ter::ID_REJECT_CHANGE);
}

void CQNEditorView::OnAceptarTodos() {
    if (!ComandoTeMarcado(ter::ID_ACCEPT_ALL)) EjecutarComandoTe(ter::ID_ACCEPT_ALL);
}

void CQNEditorView::OnRechazarTodos() {
    if (!ComandoTeMarcado(ter::ID_REJECT_ALL)) EjecutarComandoTe(ter::ID_REJECT_ALL);
}
