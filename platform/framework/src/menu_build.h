#pragma once
// Pop-ups built from a menu resource's items, shared by the frames' menu bars and CMenu.

#include "framework/resources.h"

#include <functional>
#include <span>

class QAction;
class QMenu;
class QWidget;

namespace framework {

// The property that carries an item's command identifier.
inline constexpr const char* kMenuCommandProperty = "qnCommand";

// Builds the pop-up whose head is items[pos] and every item below it, leaving pos after them.
// Each pop-up made (nested ones too) is handed to `onPopup`, each command item to `onCommand`.
QMenu* BuildMenuPopup(std::span<const MenuItem> items, size_t& pos, QWidget* parent,
                      const std::function<void(QMenu*)>& onPopup,
                      const std::function<void(QAction*, UINT)>& onCommand);

}  // namespace framework
