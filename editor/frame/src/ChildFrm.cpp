#include "frame/ChildFrm.h"

using namespace framework;

BOOL CChildFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CMDIChildWnd::PreCreateWindow(cs)) return FALSE;
    cs.style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
    return TRUE;
}

void CChildFrame::ActivateFrame(int) {
    CMDIChildWnd::ActivateFrame(SW_SHOWMAXIMIZED);
}

BOOL CChildFrame::Create(CMDIFrameWnd* parent, CDocument* doc, CView* view) {
    BOOL maximizada = FALSE;
    parent->MDIGetActive(&maximizada);
    // With a maximised document window, the new one is shown maximised at once while the
    // frame does not redraw, so that no restored frame is ever seen.
    if (maximizada) parent->setUpdatesEnabled(false);
    const BOOL creada = CMDIChildWnd::Create(parent, doc, view);
    if (maximizada) {
        if (creada) showMaximized();
        parent->setUpdatesEnabled(true);
        parent->update();
    }
    return creada;
}
