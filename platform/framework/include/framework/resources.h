#pragma once
// The program's resources as data: a string table, menus and accelerator tables, each keyed by
// the resource number. A program registers its tables once at start; the framework's own
// strings are always there.

#include "base/windows_types.h"

#include <QString>

#include <span>

namespace framework {

struct StringResource {
    UINT id;
    const char* text;  // UTF-8
};

// One menu item. Items are listed in order, with the depth of their popup: depth 0 items are the
// bar's popups. A popup has id 0 and a text; a separator has id 0 and no text.
struct MenuItem {
    int depth;
    UINT id;
    const char* text;  // UTF-8; a tab separates the shortcut shown beside the label
};

struct Accelerator {
    int key;  // a Qt key combination, e.g. Qt::CTRL | Qt::Key_O
    UINT id;
};

// The tables must outlive the program (static data).
void AddStringTable(std::span<const StringResource> table);
void AddMenuResource(UINT id, std::span<const MenuItem> items);
void AddAcceleratorResource(UINT id, std::span<const Accelerator> table);

// The string, or an empty text when the table has none.
QString LoadString(UINT id);
bool HasString(UINT id);
// The menu's items; empty when there is no such menu.
std::span<const MenuItem> FindMenuResource(UINT id);
std::span<const Accelerator> FindAcceleratorResource(UINT id);

// "%1".."%9" of the framework's message texts replaced in order.
QString AfxFormatString(UINT id, const QStringList& args);

}  // namespace framework
