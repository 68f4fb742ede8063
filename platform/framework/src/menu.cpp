#include "framework/menu.h"

#include "framework/interaction.h"
#include "framework/resources.h"
#include "menu_build.h"

#include <QAction>
#include <QMenu>
#include <QPoint>

namespace framework {

CMenu::CMenu() = default;

CMenu::CMenu(QMenu* menu) : m_pMenu(menu) {
    for (QAction* action : menu->actions())
        if (action->menu()) m_subMenus.push_back(std::unique_ptr<CMenu>(new CMenu(action->menu())));
}

CMenu::~CMenu() {
    m_subMenus.clear();
    if (m_bOwned) delete m_pMenu;
}

BOOL CMenu::LoadMenu(UINT nIDResource) {
    const std::span<const MenuItem> items = FindMenuResource(nIDResource);
    if (items.empty()) return FALSE;
    m_subMenus.clear();
    size_t pos = 0;
    while (pos < items.size()) {
        QMenu* popup = BuildMenuPopup(items, pos, nullptr, {}, {});
        auto sub = std::unique_ptr<CMenu>(new CMenu(popup));
        sub->m_bOwned = true;
        m_subMenus.push_back(std::move(sub));
    }
    return TRUE;
}

CMenu* CMenu::GetSubMenu(int nPos) const {
    if (nPos < 0 || nPos >= static_cast<int>(m_subMenus.size())) return nullptr;
    return m_subMenus[static_cast<size_t>(nPos)].get();
}

QAction* CMenu::findCommand(UINT nID) const {
    if (!m_pMenu) return nullptr;
    for (QAction* action : m_pMenu->actions())
        if (!action->menu() && action->property(kMenuCommandProperty).toUInt() == nID && nID != 0)
            return action;
    for (const auto& sub : m_subMenus)
        if (QAction* found = sub->findCommand(nID)) return found;
    return nullptr;
}

UINT CMenu::GetMenuState(UINT nID, UINT) const {
    const QAction* action = findCommand(nID);
    if (!action) return kMenuItemMissing;
    const UINT enabled = action->isEnabled() ? MF_ENABLED : MF_GRAYED;
    return enabled | (action->isChecked() ? UINT{MF_CHECKED} : 0u);
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
    QAction* action = findCommand(nIDEnableItem);
    if (!action) return kMenuItemMissing;
    const UINT previous = action->isEnabled() ? MF_ENABLED : MF_GRAYED;
    action->setEnabled((nEnable & (MF_GRAYED | MF_DISABLED)) == 0);
    return previous;
}

BOOL CMenu::TrackPopupMenu(UINT, int x, int y, CCmdTarget* pOwner) {
    if (!m_pMenu) return FALSE;
    QAction* chosen = InteractionService::trackPopupMenu(*m_pMenu, QPoint(x, y));
    if (!chosen || !chosen->isEnabled()) return FALSE;
    const UINT id = chosen->property(kMenuCommandProperty).toUInt();
    if (id == 0) return FALSE;
    if (pOwner) pOwner->OnCmdMsg(id, CN_COMMAND, nullptr);
    return TRUE;
}

}  // namespace framework
