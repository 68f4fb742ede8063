#pragma once
// The editor's main window: a multi-document frame with the menus of resource 128 and the
// status bar of eight panes. Its toolbars, combos and drop-down menus come with the bars.

#include "framework/frame.h"

class CBarraEstado : public framework::CStatusBar {
public:
    using framework::CStatusBar::CStatusBar;
};

class CMainFrame : public framework::CMDIFrameWnd {
public:
    CMainFrame();

    BOOL PreCreateWindow(framework::CREATESTRUCT& cs) override;
    int OnCreate() override;

    // The zoom box shows the active view's zoom (a percentage).
    void SeleccionarZoom(int nZoom);
    // The bars as they are when the application becomes active again.
    void MostrarBarrasIniciales();

    CBarraEstado* m_wndStatusBar = nullptr;
    int m_nZoomSeleccionado = 0;

    // The window class the start-up registers and the single-instance check looks for; the
    // application's creation hook sets it.
    static QString s_strClaseVentana;
};
