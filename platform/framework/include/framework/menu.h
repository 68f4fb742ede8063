#pragma once
// Pop-up menus loaded from the menu resources, for context menus and drop-down buttons. The item
// chosen reaches its owner's command routing, as a command from the menu bar reaches a frame's.

#include "framework/cmdtarget.h"

#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace framework {

// Flags of EnableMenuItem, GetMenuState and TrackPopupMenu, with the framework's values.
enum : UINT {
    MF_BYCOMMAND = 0x0000,
    MF_ENABLED = 0x0000,
    MF_GRAYED = 0x0001,
    MF_DISABLED = 0x0002,
    MF_CHECKED = 0x0008,
    MF_BYPOSITION = 0x0400,
    TPM_LEFTALIGN = 0x0000,
    TPM_LEFTBUTTON = 0x0000,
    TPM_RIGHTBUTTON = 0x0002,
};
inline constexpr UINT kMenuItemMissing = 0xFFFFFFFF;

class CMenu {
public:
    CMenu();
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // The pop-ups of menu resource `nIDResource`; FALSE when there is no such menu.
    BOOL LoadMenu(UINT nIDResource);
    // The pop-up at a position, owned by this menu; null when there is none.
    CMenu* GetSubMenu(int nPos) const;
    // MF_GRAYED (or MF_DISABLED) greys the item with that command, MF_ENABLED enables it;
    // the item's previous state, or kMenuItemMissing when the menu has no such item.
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    // MF_GRAYED and MF_CHECKED of the item with that command; kMenuItemMissing when none.
    UINT GetMenuState(UINT nID, UINT nFlags = MF_BYCOMMAND) const;
    // Shows this pop-up at a screen point through the interaction service; the chosen item's
    // command goes to `pOwner`. FALSE when nothing was chosen.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CCmdTarget* pOwner);

    QMenu* GetQMenu() const { return m_pMenu; }

private:
    explicit CMenu(QMenu* menu);
    QAction* findCommand(UINT nID) const;

    QMenu* m_pMenu = nullptr;  // a pop-up; null for a loaded menu bar
    bool m_bOwned = false;
    std::vector<std::unique_ptr<CMenu>> m_subMenus;
};

}  // namespace framework
