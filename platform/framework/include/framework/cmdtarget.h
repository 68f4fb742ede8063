#pragma once
// Command routing: command identifiers mapped to handlers, with update handlers that set a
// command's enabled state, check mark and text. A target routes a command first to the objects
// it stands for (the frame to its active view, the view to its document) and then to itself.

#include "base/windows_types.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace framework {

// What an update handler sets; the caller applies it to the menu item, button or pane.
class CCmdUI {
public:
    explicit CCmdUI(UINT id) : m_nID(id) {}
    void Enable(BOOL on = TRUE) { m_enabled = on != FALSE; }
    void SetCheck(int check = 1) { m_checked = check; }
    void SetText(const QString& text) { m_text = text; }

    UINT m_nID;
    std::optional<bool> m_enabled;
    std::optional<int> m_checked;
    std::optional<QString> m_text;
    // True once some target's update handler ran.
    bool m_bHandled = false;
};

enum CommandCode {
    CN_COMMAND = 0,
    CN_UPDATE_COMMAND_UI = -1,
    CN_PROBE = -2,  // does any target have a handler? nothing runs
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    // Routes one command (CN_COMMAND), its update (CN_UPDATE_COMMAND_UI, pCmdUI set) or a probe.
    // True when a handler took it.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI);

    // Runs the update of a command through OnCmdMsg. A command without an update handler is
    // enabled when some target handles it and disabled otherwise, unless `disableIfNoHandler`
    // is false.
    void UpdateCommand(CCmdUI& ui, bool disableIfNoHandler = true);

protected:
    // The target's message map.
    void MapCommand(UINT id, std::function<void()> handler);
    void MapCommandRange(UINT first, UINT last, std::function<void(UINT)> handler);
    void MapUpdate(UINT id, std::function<void(CCmdUI*)> handler);
    void MapUpdateRange(UINT first, UINT last, std::function<void(CCmdUI*)> handler);

    // This target's own handlers only.
    BOOL DispatchOwn(UINT nID, int nCode, CCmdUI* pCmdUI);

private:
    struct Entry {
        UINT first;
        UINT last;
        std::function<void(UINT)> run;
        std::function<void(CCmdUI*)> update;
    };
    std::vector<Entry> m_messageMap;
};

// The framework's command identifiers.
enum : UINT {
    ID_SEPARATOR = 0,
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PAGE_SETUP = 57605,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_DIRECT = 57608,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_FILE_MRU_FILE1 = 57616,
    ID_FILE_MRU_FILE4 = 57619,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_HELP_FINDER = 57667,
    ID_HELP = 57670,
    ID_CONTEXT_HELP = 57669,
    ID_WINDOW_NEW = 57648,
    ID_WINDOW_CASCADE = 57650,
    ID_WINDOW_TILE_HORZ = 57651,
    ID_WINDOW_TILE_VERT = 57652,
    ID_WINDOW_ARRANGE = 57649,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
    ID_INDICATOR_CAPS = 59137,
    ID_INDICATOR_NUM = 59138,
    ID_INDICATOR_SCRL = 59139,
    ID_INDICATOR_OVR = 59140,
    AFX_IDW_TOOLBAR = 59392,
    AFX_IDW_STATUS_BAR = 59393,
};

}  // namespace framework
