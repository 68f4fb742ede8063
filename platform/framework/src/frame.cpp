#include "framework/frame.h"

#include "framework/app.h"
#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/resources.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace framework {
namespace {

constexpr UINT kRecentFileText = 61450;
const char* const kCommandProperty = "qnCommand";
const char* const kRecentProperty = "qnRecent";

UINT commandOf(const QAction* action) {
    return action->property(kCommandProperty).toUInt();
}

Qt::WindowFlags flagsForStyle(DWORD style) {
    Qt::WindowFlags flags = Qt::SubWindow;
    if ((style & WS_CAPTION) == WS_CAPTION) flags |= Qt::WindowTitleHint;
    if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

}  // namespace

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() {
    if (AfxGetApp() && AfxGetApp()->m_pMainWnd == this) AfxGetApp()->m_pMainWnd = nullptr;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT&) {
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD style) {
    CREATESTRUCT cs;
    cs.style = style;
    if (!PreCreateWindow(cs)) return FALSE;
    m_dwStyle = cs.style;
    m_strTitle = LoadString(nIDResource).section(u'\n', 0, 0);
    if (!cs.lpszClass.isEmpty()) setObjectName(cs.lpszClass);
    SetMenuResource(nIDResource);
    SetAcceleratorResource(nIDResource);
    OnUpdateFrameTitle(TRUE);
    return OnCreate() != -1;
}

BOOL CFrameWnd::OnCommand(std::uintptr_t wParam, std::intptr_t) {
    return OnCmdMsg(LOWORD(wParam), CN_COMMAND, nullptr);
}

void CFrameWnd::PostCommand(UINT id) {
    QTimer::singleShot(0, this, [this, id] { OnCommand(id, 0); });
}

CDocument* CFrameWnd::GetActiveDocument() const {
    CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) {
    if (CView* view = GetActiveView())
        if (view->OnCmdMsg(nID, nCode, pCmdUI)) return TRUE;
    if (DispatchOwn(nID, nCode, pCmdUI)) return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pCmdUI);
}

QMenu* CFrameWnd::buildPopup(std::span<const MenuItem>& items, size_t& pos, int depth) {
    const MenuItem& head = items[pos++];
    auto* menu = new QMenu(QString::fromUtf8(head.text), this);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { updateMenu(menu); });
    while (pos < items.size() && items[pos].depth > depth) {
        const MenuItem& item = items[pos];
        if (item.id == 0 && item.text) {
            menu->addMenu(buildPopup(items, pos, item.depth));
            continue;
        }
        ++pos;
        if (item.id == 0) {
            menu->addSeparator();
            continue;
        }
        const QString text = QString::fromUtf8(item.text);
        QAction* action = menu->addAction(text.section(u'\t', 0, 0));
        action->setProperty(kCommandProperty, item.id);
        if (text.contains(u'\t')) action->setShortcut(QKeySequence(text.section(u'\t', 1)));
        // The frame's accelerators run the command; the text beside the item only shows it.
        action->setShortcutContext(Qt::WidgetShortcut);
        const UINT id = item.id;
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id, 0); });
    }
    return menu;
}

void CFrameWnd::SetMenuResource(UINT id) {
    m_menuId = id;
    auto& popups = m_menus[id];
    if (popups.empty()) {
        std::span<const MenuItem> items = FindMenuResource(id);
        size_t pos = 0;
        while (pos < items.size()) popups.push_back(buildPopup(items, pos, 0));
    }
    menuBar()->clear();
    for (QMenu* m : popups) menuBar()->addMenu(m);
}

void CFrameWnd::SetAcceleratorResource(UINT id) {
    if (m_accelId == id && !m_accelActions.empty()) return;
    for (QAction* a : m_accelActions) delete a;
    m_accelActions.clear();
    m_accelId = id;
    for (const Accelerator& acc : FindAcceleratorResource(id)) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(acc.key));
        action->setShortcutContext(Qt::WindowShortcut);
        const UINT cmd = acc.id;
        // Code 1: the command came from an accelerator.
        connect(action, &QAction::triggered, this, [this, cmd] { OnCommand(cmd | (1u << 16), 0); });
        addAction(action);
        m_accelActions.push_back(action);
    }
}

QMenu* CFrameWnd::GetMenuPopup(int index) const {
    const auto it = m_menus.find(m_menuId);
    if (it == m_menus.end() || index < 0 || index >= static_cast<int>(it->second.size()))
        return nullptr;
    return it->second[index];
}

void CFrameWnd::fillRecentFiles(QMenu* menu) {
    QAction* placeholder = nullptr;
    for (QAction* a : menu->actions()) {
        if (a->property(kRecentProperty).toBool())
            delete a;
        else if (commandOf(a) == ID_FILE_MRU_FILE1)
            placeholder = a;
    }
    if (!placeholder) return;
    CRecentFileList* list = AfxGetApp() ? AfxGetApp()->recentFiles() : nullptr;
    const QStringList files = list ? list->files() : QStringList();
    placeholder->setText(LoadString(kRecentFileText));
    placeholder->setVisible(files.isEmpty());
    placeholder->setEnabled(false);
    QAction* before = nullptr;
    const QList<QAction*> actions = menu->actions();
    const int at = static_cast<int>(actions.indexOf(placeholder));
    if (at + 1 < actions.size()) before = actions[at + 1];
    for (int i = 0; i < files.size(); ++i) {
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(files[i]), menu);
        action->setProperty(kRecentProperty, true);
        const UINT id = ID_FILE_MRU_FILE1 + static_cast<UINT>(i);
        action->setProperty(kCommandProperty, id);
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id, 0); });
        menu->insertAction(before, action);
    }
}

void CFrameWnd::updateMenu(QMenu* menu) {
    fillRecentFiles(menu);
    for (QAction* action : menu->actions()) {
        const UINT id = commandOf(action);
        if (id == 0 || (id == ID_FILE_MRU_FILE1 && !action->property(kRecentProperty).toBool()))
            continue;
        CCmdUI ui(id);
        UpdateCommand(ui);
        if (ui.m_enabled) action->setEnabled(*ui.m_enabled);
        if (ui.m_checked) {
            action->setCheckable(*ui.m_checked != 0);
            action->setChecked(*ui.m_checked != 0);
        }
        if (ui.m_text) action->setText(*ui.m_text);
    }
}

void CFrameWnd::SetStatusBar(CStatusBar* bar) {
    m_statusBar = bar;
    setStatusBar(bar);
}

void CFrameWnd::OnUpdateCmdUI() {
    if (m_statusBar && m_statusBar->isVisible()) m_statusBar->OnUpdateCmdUI(this);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    CDocument* doc = GetActiveDocument();
    QString title = m_strTitle;
    if (bAddToTitle && (m_dwStyle & FWS_ADDTOTITLE) && doc)
        title += QStringLiteral(" - ") + doc->GetTitle();
    setWindowTitle(title);
}

void CFrameWnd::BringForward() {
    if (isMinimized()) showNormal();
    QWidget* top = QApplication::activeModalWidget();
    if (!top) top = this;
    top->raise();
    top->activateWindow();
}

void CFrameWnd::closeEvent(QCloseEvent* event) {
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        if (!app->SaveAllModified()) {
            event->ignore();
            return;
        }
        app->CloseAllDocuments(FALSE);
    }
    event->accept();
}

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
    connect(m_area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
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
    CFrameWnd::OnUpdateFrameTitle(bAddToTitle);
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
