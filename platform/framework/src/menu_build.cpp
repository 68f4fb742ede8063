#include "menu_build.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace framework {

QMenu* BuildMenuPopup(std::span<const MenuItem> items, size_t& pos, QWidget* parent,
                      const std::function<void(QMenu*)>& onPopup,
                      const std::function<void(QAction*, UINT)>& onCommand) {
    const MenuItem& head = items[pos++];
    auto* menu = new QMenu(QString::fromUtf8(head.text), parent);
    if (onPopup) onPopup(menu);
    while (pos < items.size() && items[pos].depth > head.depth) {
        const MenuItem& item = items[pos];
        if (item.id == 0 && item.text) {
            menu->addMenu(BuildMenuPopup(items, pos, menu, onPopup, onCommand));
            continue;
        }
        ++pos;
        if (item.id == 0) {
            menu->addSeparator();
            continue;
        }
        const QString text = QString::fromUtf8(item.text);
        QAction* action = menu->addAction(text.section(u'\t', 0, 0));
        action->setProperty(kMenuCommandProperty, item.id);
        if (text.contains(u'\t')) action->setShortcut(QKeySequence(text.section(u'\t', 1)));
        // The frame's accelerators run the command; the text beside the item only shows it.
        action->setShortcutContext(Qt::WidgetShortcut);
        if (onCommand) onCommand(action, item.id);
    }
    return menu;
}

}  // namespace framework
