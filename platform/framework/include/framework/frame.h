#pragma once
// Frame windows: the main frame with its menu bar, accelerators and status bar, the MDI main
// frame on a QMdiArea, and the MDI child frames that hold the views. Menus and accelerators are
// built from the resource tables; every item sends its command identifier through OnCommand.

#include "framework/cmdtarget.h"
#include "framework/resources.h"

#include <QLabel>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QToolBar>

#include <cstdint>
#include <map>
#include <span>
#include <vector>

class QMdiArea;
class QMenu;

namespace framework {

class CDocTemplate;
class CDocument;
class CView;
class CMDIFrameWnd;

// Window styles the frames understand.
enum : DWORD {
    WS_OVERLAPPED = 0x00000000,
    WS_MAXIMIZEBOX = 0x00010000,
    WS_MINIMIZEBOX = 0x00020000,
    WS_THICKFRAME = 0x00040000,
    WS_SYSMENU = 0x00080000,
    WS_CAPTION = 0x00C00000,
    WS_MAXIMIZE = 0x01000000,
    WS_VISIBLE = 0x10000000,
    WS_CHILD = 0x40000000,
    WS_POPUP = 0x80000000,
    WS_OVERLAPPEDWINDOW =
        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
    FWS_ADDTOTITLE = 0x00008000,
};
enum {
    SW_HIDE = 0,
    SW_SHOWNORMAL = 1,
    SW_SHOWMINIMIZED = 2,
    SW_SHOWMAXIMIZED = 3,
    SW_SHOW = 5,
    SW_RESTORE = 9
};

struct CREATESTRUCT {
    DWORD style = 0;
    QString lpszClass;
    QString lpszName;
};

class CStatusBar : public QStatusBar {
public:
    explicit CStatusBar(QWidget* parent = nullptr);
    // Pane 0 (ID_SEPARATOR) holds the command prompts; each other pane is as wide as its
    // string's text and shows that text until an update handler sets another.
    BOOL SetIndicators(const UINT* ids, int count);
    int CommandToIndex(UINT id) const;
    QString GetPaneText(int index) const;
    void SetPaneText(int index, const QString& text);
    BOOL IsPaneEnabled(int index) const;
    // The widget that shows pane `index`; null for pane 0 and outside the panes. A program that
    // draws a pane itself paints over it.
    QLabel* GetPaneWidget(int index) const;
    // Runs the panes' update handlers through `target`.
    void OnUpdateCmdUI(CCmdTarget* target);

private:
    struct Pane {
        UINT id;
        QLabel* label;
        QString text;
        bool enabled;
    };
    void apply(Pane& pane);
    std::vector<Pane> m_panes;
};

// A toolbar whose buttons send command identifiers to their frame; the idle step applies the
// commands' update handlers (enabled, checked) to the buttons.
class CToolBar : public QToolBar {
public:
    explicit CToolBar(class CFrameWnd* frame);
    // One button per identifier, 0 for a separator; the text is the command's tooltip.
    BOOL SetButtons(const UINT* ids, int count);
    QAction* ButtonForCommand(UINT id) const;
    // Gives button `index` (separators count) the command `id`, keeping its picture and style.
    void SetButtonInfo(int index, UINT id);
    UINT GetItemID(int index) const;
    void OnUpdateCmdUI(CCmdTarget* target);

private:
    class CFrameWnd* m_frame;
};

class CFrameWnd : public QMainWindow, public CCmdTarget {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Builds the frame from resource `nIDResource`: menu, accelerators and the title string.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // The creation handler: 0, or -1 to fail the creation.
    virtual int OnCreate() { return 0; }

    // A command from a menu (code 0) or an accelerator (code 1): LOWORD is the identifier,
    // HIWORD the code.
    virtual BOOL OnCommand(std::uintptr_t wParam, std::intptr_t lParam);
    // Posts a command that runs once the current event is done.
    void PostCommand(UINT id);

    virtual CView* GetActiveView() const { return nullptr; }
    virtual CDocument* GetActiveDocument() const;
    // Routes to the active view (and its document), then the frame, then the application.
    BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) override;

    // Puts menu resource `id` on the menu bar, and accelerator table `accel` on the frame.
    void SetMenuResource(UINT id);
    void SetAcceleratorResource(UINT id);
    UINT GetMenuResource() const { return m_menuId; }
    // The menu bar's popup at `index` of the current menu (for tests and context menus).
    QMenu* GetMenuPopup(int index) const;

    CStatusBar* GetStatusBar() const { return m_statusBar; }
    // Toolbars in the order they were added; the first is the one ID_VIEW_TOOLBAR toggles.
    void AddToolBar(CToolBar* bar);
    const std::vector<CToolBar*>& toolBars() const { return m_toolBars; }
    void SetStatusBar(CStatusBar* bar);
    // The idle update of the frame's bars.
    virtual void OnUpdateCmdUI();
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    // Brings the frame's last active modal window, or the frame, to the top.
    void BringForward();
    // Files dropped on the frame are opened as documents.
    void DragAcceptFiles(BOOL accept = TRUE);

    DWORD m_dwStyle = 0;
    QString m_strTitle;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Applies the update handlers to the items of `menu` as it opens.
    void updateMenu(QMenu* menu);

private:
    QMenu* buildPopup(std::span<const MenuItem>& items, size_t& pos, int depth);
    static bool InsideView(const QWidget* widget);
    void fillRecentFiles(QMenu* menu);
    UINT m_menuId = 0;
    UINT m_accelId = 0;
    std::map<UINT, std::vector<QMenu*>> m_menus;
    std::vector<QAction*> m_accelActions;
    CStatusBar* m_statusBar = nullptr;
    std::vector<CToolBar*> m_toolBars;
};

class CMDIChildWnd : public QMdiSubWindow, public CCmdTarget {
public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;

    // Creates the child inside `parent` with the view made for `doc`.
    virtual BOOL Create(CMDIFrameWnd* parent, CDocument* doc, CView* view);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Shows and activates the frame; nCmdShow as the framework's show commands.
    virtual void ActivateFrame(int nCmdShow = -1);

    CMDIFrameWnd* GetMDIFrame() const { return m_pMDIFrame; }
    CView* GetActiveView() const { return m_pView; }
    CDocument* GetActiveDocument() const;
    void OnUpdateFrameTitle();
    BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) override;

    DWORD m_dwStyle = 0;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CMDIFrameWnd* m_pMDIFrame = nullptr;
    CView* m_pView = nullptr;
    CDocument* m_pDocument = nullptr;
};

class CMDIFrameWnd : public CFrameWnd {
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;
    QMdiArea* mdiArea() const { return m_area; }
    // The active child; `maximized` tells whether it is maximised.
    CMDIChildWnd* MDIGetActive(BOOL* maximized = nullptr) const;
    std::vector<CMDIChildWnd*> children() const;
    // Lines the minimized windows up along the bottom of the area (ID_WINDOW_ARRANGE).
    void MDIIconArrange();
    CView* GetActiveView() const override;
    BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    // The default menu (the frame's own) when no child is active, else its template's.
    void UpdateMenuForActive();

private:
    friend class CMDIChildWnd;
    // Shown and minimized, in the order they were made.
    std::vector<QMdiSubWindow*> minimizedChildren() const;
    QMdiArea* m_area;
    UINT m_defaultMenu = 0;
    // The document windows are maximized together: the one that comes up when a maximized one
    // closes is maximized too.
    bool m_bHijosMaximizados = false;
};

}  // namespace framework
