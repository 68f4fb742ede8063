#include "framework/frame.h"

#include "framework/app.h"
#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/resources.h"
#include "menu_build.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>

namespace framework {
namespace {

constexpr UINT kRecentFileText = 61450;
const char* const kCommandProperty = kMenuCommandProperty;
const char* const kRecentProperty = "qnRecent";

// A bar counts as shown unless it was hidden on purpose: before its frame is first shown,
// every child widget reads as hidden.
bool hiddenByUser(const QWidget* bar) {
    return bar->isHidden() && bar->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

UINT commandOf(const QAction* action) {
    return action->property(kCommandProperty).toUInt();
}

}  // namespace

CFrameWnd::CFrameWnd() {
    qApp->installEventFilter(this);
    MapCommand(ID_VIEW_STATUS_BAR, [this] {
        if (m_statusBar) m_statusBar->setVisible(hiddenByUser(m_statusBar));
    });
    MapUpdate(ID_VIEW_STATUS_BAR, [this](CCmdUI* ui) {
        ui->Enable(m_statusBar != nullptr);
        ui->SetCheck(m_statusBar && !hiddenByUser(m_statusBar));
    });
    MapCommand(ID_VIEW_TOOLBAR, [this] {
        if (!m_toolBars.empty()) m_toolBars.front()->setVisible(hiddenByUser(m_toolBars.front()));
    });
    MapUpdate(ID_VIEW_TOOLBAR, [this](CCmdUI* ui) {
        ui->Enable(!m_toolBars.empty());
        ui->SetCheck(!m_toolBars.empty() && !hiddenByUser(m_toolBars.front()));
    });
    // The lock keys' state cannot be read through the toolkit: their panes stay empty.
    MapUpdateRange(ID_INDICATOR_CAPS, ID_INDICATOR_SCRL, [](CCmdUI* ui) { ui->Enable(FALSE); });
}

// The frame's accelerators come before the keys of the view's own controls, as a frame
// translates its accelerators before a key reaches the window that has the focus.
bool CFrameWnd::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
        return QMainWindow::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != this || !InsideView(widget)) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence sequence(key->keyCombination());
    for (QAction* action : m_accelActions) {
        if (action->isEnabled() && action->shortcut() == sequence) {
            key->ignore();  // the control does not take it: the shortcut runs
            return true;
        }
    }
    return false;
}

bool CFrameWnd::InsideView(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (dynamic_cast<const CView*>(w)) return true;
    return false;
}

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

QMenu* CFrameWnd::buildPopup(std::span<const MenuItem>& items, size_t& pos, int) {
    return BuildMenuPopup(
        items, pos, this,
        [this](QMenu* menu) {
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { updateMenu(menu); });
        },
        [this](QAction* action, UINT id) {
            connect(action, &QAction::triggered, this, [this, id] { OnCommand(id, 0); });
        });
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

void CFrameWnd::AddToolBar(CToolBar* bar) {
    m_toolBars.push_back(bar);
    QMainWindow::addToolBar(bar);
}

void CFrameWnd::OnUpdateCmdUI() {
    // Bars the user hid are not updated; bars of a frame not shown yet are.
    if (m_statusBar && !hiddenByUser(m_statusBar)) m_statusBar->OnUpdateCmdUI(this);
    for (CToolBar* bar : m_toolBars)
        if (!hiddenByUser(bar)) bar->OnUpdateCmdUI(this);
}

CToolBar::CToolBar(CFrameWnd* frame) : QToolBar(frame), m_frame(frame) {}

BOOL CToolBar::SetButtons(const UINT* ids, int count) {
    clear();
    for (int i = 0; i < count; ++i) {
        if (ids[i] == ID_SEPARATOR) {
            addSeparator();
            continue;
        }
        const UINT id = ids[i];
        QAction* button = addAction(LoadString(id).section(u'\n', 1, 1));
        button->setProperty(kCommandProperty, id);
        connect(button, &QAction::triggered, this, [this, id] { m_frame->OnCommand(id, 0); });
    }
    return TRUE;
}

QAction* CToolBar::ButtonForCommand(UINT id) const {
    for (QAction* a : actions())
        if (commandOf(a) == id) return a;
    return nullptr;
}

void CToolBar::SetButtonInfo(int index, UINT id) {
    const QList<QAction*> buttons = actions();
    if (index < 0 || index >= buttons.size() || commandOf(buttons[index]) == 0) return;
    QAction* button = buttons[index];
    button->setProperty(kCommandProperty, id);
    disconnect(button, &QAction::triggered, this, nullptr);
    connect(button, &QAction::triggered, this, [this, id] { m_frame->OnCommand(id, 0); });
}

UINT CToolBar::GetItemID(int index) const {
    const QList<QAction*> buttons = actions();
    return index >= 0 && index < buttons.size() ? commandOf(buttons[index]) : 0;
}

void CToolBar::OnUpdateCmdUI(CCmdTarget* target) {
    for (QAction* button : actions()) {
        const UINT id = commandOf(button);
        if (id == 0) continue;
        CCmdUI ui(id);
        target->UpdateCommand(ui);
        if (ui.m_enabled && button->isEnabled() != *ui.m_enabled) button->setEnabled(*ui.m_enabled);
        if (ui.m_checked) {
            button->setCheckable(true);
            if (button->isChecked() != (*ui.m_checked != 0)) button->setChecked(*ui.m_checked != 0);
        }
    }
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

void CFrameWnd::DragAcceptFiles(BOOL accept) {
    setAcceptDrops(accept);
}

void CFrameWnd::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CFrameWnd::dropEvent(QDropEvent* event) {
    BringForward();
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile() && AfxGetApp()) AfxGetApp()->OpenDocumentFile(url.toLocalFile());
    event->acceptProposedAction();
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

}  // namespace framework
