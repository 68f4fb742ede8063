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

    CBarraEstado* m_wndStatusBar = nullptr;

    // The window class the start-up registers and the single-instance check looks for; the
    // application's creation hook sets it.
    static QString s_strClaseVentana;
};
