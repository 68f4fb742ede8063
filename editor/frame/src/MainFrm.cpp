#include "frame/MainFrm.h"

#include "framework/cmdtarget.h"
#include "resources/recursos.h"

using namespace framework;

QString CMainFrame::s_strClaseVentana;

namespace {

const UINT kIndicadores[] = {
    ID_SEPARATOR,     ID_INDICATOR_CARPETA, ID_INDICATOR_LINCOL, ID_INDICATOR_PAG,
    ID_INDICATOR_OVR, ID_INDICATOR_CAPS,    ID_INDICATOR_NUM,    ID_INDICATOR_FIRMA,
};

}  // namespace

CMainFrame::CMainFrame() = default;

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    cs.lpszClass = s_strClaseVentana;
    if (!CMDIFrameWnd::PreCreateWindow(cs)) return FALSE;
    cs.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
               WS_MAXIMIZEBOX | WS_MAXIMIZE | FWS_ADDTOTITLE;
    return TRUE;
}

int CMainFrame::OnCreate() {
    m_wndStatusBar = new CBarraEstado(this);
    m_wndStatusBar->setObjectName(QStringLiteral("BarraEstado"));
    if (!m_wndStatusBar->SetIndicators(kIndicadores, std::size(kIndicadores))) return -1;
    SetStatusBar(m_wndStatusBar);
    return 0;
}

void CMainFrame::SeleccionarZoom(int nZoom) {
    m_nZoomSeleccionado = nZoom;
}

void CMainFrame::MostrarBarrasIniciales() {
    // The bars are set up with the toolbars themselves.
}
