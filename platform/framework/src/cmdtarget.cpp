#include "framework/cmdtarget.h"

namespace framework {

void CCmdTarget::MapCommand(UINT id, std::function<void()> handler) {
    m_messageMap.push_back({id, id, [h = std::move(handler)](UINT) { h(); }, nullptr});
}

void CCmdTarget::MapCommandRange(UINT first, UINT last, std::function<void(UINT)> handler) {
    m_messageMap.push_back({first, last, std::move(handler), nullptr});
}

void CCmdTarget::MapUpdate(UINT id, std::function<void(CCmdUI*)> handler) {
    m_messageMap.push_back({id, id, nullptr, std::move(handler)});
}

void CCmdTarget::MapUpdateRange(UINT first, UINT last, std::function<void(CCmdUI*)> handler) {
    m_messageMap.push_back({first, last, nullptr, std::move(handler)});
}

BOOL CCmdTarget::DispatchOwn(UINT nID, int nCode, CCmdUI* pCmdUI) {
    for (const Entry& e : m_messageMap) {
        if (nID < e.first || nID > e.last) continue;
        if (nCode == CN_UPDATE_COMMAND_UI && e.update) {
            pCmdUI->m_bHandled = true;
            e.update(pCmdUI);
            return TRUE;
        }
        if (nCode == CN_PROBE && e.run) return TRUE;
        if (nCode == CN_COMMAND && e.run) {
            e.run(nID);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) {
    return DispatchOwn(nID, nCode, pCmdUI);
}

void CCmdTarget::UpdateCommand(CCmdUI& ui, bool disableIfNoHandler) {
    if (OnCmdMsg(ui.m_nID, CN_UPDATE_COMMAND_UI, &ui)) return;
    if (disableIfNoHandler) ui.Enable(OnCmdMsg(ui.m_nID, CN_PROBE, nullptr));
}

}  // namespace framework
