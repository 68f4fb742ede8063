#include "framework/frame.h"

#include "framework/app.h"
#include "framework/doctemplate.h"
#include "framework/document.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QTimer>

#include <algorithm>

namespace framework {
namespace {

Qt::WindowFlags flagsForStyle(DWORD style) {
    Qt::WindowFlags flags = Qt::SubWindow;
    if ((style & WS_CAPTION) == WS_CAPTION) flags |= Qt::WindowTitleHint;
    if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

}  // namespace

CMDIChildWnd::CMDIChildWnd() = default;

CMDIChildWnd::~CMDIChildWnd() = default;

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT&) {
    return TRUE;
}

BOOL CMDIChildWnd::Create(CMDIFrameWnd* parent, CDocument* doc, CView* view) {
    CREATESTRUCT cs;
    cs.style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
    if (!PreCreateWindow(cs)) return FALSE;
    m_dwStyle = cs.style;
    m_pMDIFrame = parent;
    m_pDocument = doc;
    m_pView = view;
    setWidget(view);
    parent->mdiArea()->addSubWindow(this, flagsForStyle(cs.style));
    // The window is shown once its document is read (ActivateFrame): a question asked while it
    // is read (a password) comes before any of the document is shown.
    hide();
    // The area sets the main window's title as a window is maximized or restored: the frame's
    // own title comes after it.
    connect(this, &QMdiSubWindow::windowStateChanged, parent,
            [this, parent](Qt::WindowStates, Qt::WindowStates estado) {
                if (isVisible() && parent->m_area->activeSubWindow() == this)
                    parent->m_bHijosMaximizados = estado & Qt::WindowMaximized;
                QTimer::singleShot(0, parent, [parent] { parent->OnUpdateFrameTitle(TRUE); });
            });
    return TRUE;
}

void CMDIChildWnd::ActivateFrame(int nCmdShow) {
    BOOL maximized = FALSE;
    CMDIChildWnd* active = m_pMDIFrame ? m_pMDIFrame->MDIGetActive(&maximized) : nullptr;
    if (nCmdShow == -1) nCmdShow = (maximized && active != this) ? SW_SHOWMAXIMIZED : SW_SHOW;
    switch (nCmdShow) {
        case SW_SHOWMAXIMIZED:
            showMaximized();
            break;
        case SW_SHOWMINIMIZED:
            showMinimized();
            break;
        case SW_RESTORE:
            showNormal();
            break;
        case SW_HIDE:
            hide();
            return;
        default:
            show();
            break;
    }
    if (m_pMDIFrame) m_pMDIFrame->mdiArea()->setActiveSubWindow(this);
    if (m_pView) m_pView->setFocus();
}

CDocument* CMDIChildWnd::GetActiveDocument() const {
    return m_pView ? m_pView->GetDocument() : nullptr;
}

void CMDIChildWnd::OnUpdateFrameTitle() {
    if (CDocument* doc = GetActiveDocument()) setWindowTitle(doc->GetTitle());
    if (m_pMDIFrame) m_pMDIFrame->OnUpdateFrameTitle(TRUE);
}

BOOL CMDIChildWnd::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) {
    if (m_pView && m_pView->OnCmdMsg(nID, nCode, pCmdUI)) return TRUE;
    return DispatchOwn(nID, nCode, pCmdUI);
}

void CMDIChildWnd::closeEvent(QCloseEvent* event) {
    CDocument* doc = GetActiveDocument();
    if (doc && !doc->CanCloseFrame(this)) {
        event->ignore();
        return;
    }
    event->accept();
    if (doc && doc->views().size() == 1) {
        doc->OnCloseDocument();  // takes this frame with it
    } else {
        if (doc) doc->RemoveView(m_pView);
        deleteLater();
    }
}

CMDIFrameWnd::CMDIFrameWnd() : m_area(new QMdiArea(this)) {
    setCentralWidget(m_area);
    MapCommand(ID_WINDOW_CASCADE, [this] { m_area->cascadeSubWindows(); });
    MapCommand(ID_WINDOW_TILE_HORZ, [this] { m_area->tileSubWindows(); });
    MapCommand(ID_WINDOW_TILE_VERT, [this] { m_area->tileSubWindows(); });
    MapCommand(ID_WINDOW_ARRANGE, [this] { MDIIconArrange(); });
    MapUpdate(ID_WINDOW_ARRANGE, [this](CCmdUI* ui) { ui->Enable(!minimizedChildren().empty()); });
    MapCommand(ID_WINDOW_NEW, [this] {
        CDocument* doc = GetActiveDocument();
        CDocTemplate* t = doc ? doc->GetDocTemplate() : nullptr;
        if (!t) return;
        if (CMDIChildWnd* frame = t->CreateNewFrame(doc)) t->InitialUpdateFrame(frame, doc);
    });
    connect(m_area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        // With the last document window gone the keys go to the frame, not to whatever box of
        // a bar comes next in the focus chain.
        if (!w && !MDIGetActive()) m_area->setFocus();
        if (w && m_bHijosMaximizados && !w->isMaximized()) w->showMaximized();
        auto* child = dynamic_cast<CMDIChildWnd*>(w);
        if (child && child->GetActiveView())
            child->GetActiveView()->OnActivateView(TRUE, child->GetActiveView(), nullptr);
        UpdateMenuForActive();
        OnUpdateFrameTitle(TRUE);
    });
}

CMDIFrameWnd::~CMDIFrameWnd() {
    // The children go after this part of the frame: their activation must not reach it.
    disconnect(m_area, nullptr, this, nullptr);
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* maximized) const {
    auto* child = dynamic_cast<CMDIChildWnd*>(m_area->activeSubWindow());
    if (!child) {
        // While the frame itself is inactive, QMdiArea reports no active child.
        const auto list = m_area->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto it = list.rbegin(); it != list.rend() && !child; ++it)
            if ((*it)->isVisible()) child = dynamic_cast<CMDIChildWnd*>(*it);
    }
    if (maximized) *maximized = child && child->isMaximized();
    return child;
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::children() const {
    std::vector<CMDIChildWnd*> out;
    for (QMdiSubWindow* w : m_area->subWindowList())
        if (auto* c = dynamic_cast<CMDIChildWnd*>(w)) out.push_back(c);
    return out;
}

std::vector<QMdiSubWindow*> CMDIFrameWnd::minimizedChildren() const {
    std::vector<QMdiSubWindow*> out;
    for (QMdiSubWindow* w : m_area->subWindowList(QMdiArea::CreationOrder))
        if (w->isMinimized() && !w->isHidden()) out.push_back(w);
    return out;
}

void CMDIFrameWnd::MDIIconArrange() {
    // Left to right along the bottom of the area; a row that is full goes on above it.
    const int width = m_area->viewport()->width();
    int x = 0, bottom = m_area->viewport()->height(), rowHeight = 0;
    for (QMdiSubWindow* w : minimizedChildren()) {
        const QSize size = w->size();
        if (x > 0 && x + size.width() > width) {
            x = 0;
            bottom -= rowHeight;
            rowHeight = 0;
        }
        w->move(x, bottom - size.height());
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
}

CView* CMDIFrameWnd::GetActiveView() const {
    CMDIChildWnd* child = MDIGetActive();
    return child ? child->GetActiveView() : nullptr;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) {
    if (CMDIChildWnd* child = MDIGetActive())
        if (child->OnCmdMsg(nID, nCode, pCmdUI)) return TRUE;
    if (DispatchOwn(nID, nCode, pCmdUI)) return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pCmdUI);
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    // A maximized document window shows its name in brackets after the program's, as the
    // area itself would add it: the name appears once.
    BOOL maximized = FALSE;
    CMDIChildWnd* active = MDIGetActive(&maximized);
    CDocument* doc = active ? active->GetActiveDocument() : nullptr;
    if (!maximized || !doc || !bAddToTitle || !(m_dwStyle & FWS_ADDTOTITLE)) {
        CFrameWnd::OnUpdateFrameTitle(bAddToTitle);
        return;
    }
    setWindowTitle(m_strTitle + QStringLiteral(" - [") + doc->GetTitle() + u']');
}

void CMDIFrameWnd::UpdateMenuForActive() {
    CMDIChildWnd* child = MDIGetActive();
    CDocument* doc = child ? child->GetActiveDocument() : nullptr;
    CDocTemplate* t = doc ? doc->GetDocTemplate() : nullptr;
    if (m_defaultMenu == 0) m_defaultMenu = GetMenuResource();
    const UINT menu = t && t->m_nMenuShared ? t->m_nMenuShared : m_defaultMenu;
    if (menu != GetMenuResource()) SetMenuResource(menu);
    const UINT accel = t && t->m_nAccelTable ? t->m_nAccelTable : m_defaultMenu;
    SetAcceleratorResource(accel);
}

}  // namespace framework
