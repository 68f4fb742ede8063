#include "frame/ChildFrm.h"

using namespace framework;

BOOL CChildFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CMDIChildWnd::PreCreateWindow(cs)) return FALSE;
    cs.style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
    return TRUE;
}

void CChildFrame::ActivateFrame(int) {
    // The window is shown maximised at once while the frame does not redraw, so that no
    // restored frame is ever seen.
    CMDIFrameWnd* parent = GetMDIFrame();
    if (parent) parent->setUpdatesEnabled(false);
    CMDIChildWnd::ActivateFrame(SW_SHOWMAXIMIZED);
    if (parent) {
        parent->setUpdatesEnabled(true);
        parent->update();
    }
}
