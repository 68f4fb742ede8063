#pragma once
// The view's commands as the frame routes them: run one, or ask its update handler for the
// enabled and checked states, on a test document whose read-only flag the test sets.

#include "vista_fixture.h"

#include "framework/cmdtarget.h"
#include "testsupport/responder.h"

#include <optional>

class ComandosTest : public VistaTest {
protected:
    void ejecutar(UINT nID) {
        EXPECT_TRUE(m_pVista->OnCmdMsg(nID, framework::CN_COMMAND, nullptr)) << nID;
    }
    framework::CCmdUI estado(UINT nID) {
        framework::CCmdUI ui(nID);
        m_pVista->UpdateCommand(ui);
        return ui;
    }
    bool habilitado(UINT nID) { return estado(nID).m_enabled.value_or(false); }
    // -1 when the update handler sets no check mark.
    int marcado(UINT nID) { return estado(nID).m_checked.value_or(-1); }
    // A read-only document sets the control read-only too, as the editor's document does.
    void soloLectura(BOOL b) {
        m_pDoc->m_bSoloLectura = b;
        ter::SetTerReadOnly(te(), b);
    }
    void seleccionar(long nInicio, long nFin) {
        ter::TerSelectRange(te(), nInicio, ter::kAbsoluteColumn, nFin, ter::kAbsoluteColumn, FALSE);
    }
    long cursor() { return ter::GetTerCursorAbsPos(te()); }
    UINT estiloEn(long nPos) {
        long l = 0;
        int c = 0;
        ter::TerPosToLineCol(te(), nPos, &l, &c);
        UINT nEstilo = 0;
        ter::GetFontInfo(te(), ter::GetTerFontId(te(), l, c), nullptr, nullptr, &nEstilo);
        return nEstilo;
    }
    UINT banderasParrafo() {
        long l = 0;
        int c = 0;
        ter::GetTerCursorPos(te(), &l, &c);
        UINT n = 0;
        ter::TerGetParaInfo(te(), l, &n);
        return n;
    }
    bool haySeleccion() {
        long l1 = 0, l2 = 0;
        int c1 = 0, c2 = 0;
        return ter::GetTerSelection(te(), &l1, &c1, &l2, &c2);
    }

    testsupport::ScriptedResponder m_respuestas;
};
