#pragma once
// The data-shaping provider's grouping command:
//   SHAPE {statement} AS name COMPUTE name BY 'column', 'column'
// gives one parent row per distinct combination of the BY columns, in the order the statement
// first gives them; the parent's first field, `name`, holds the child rows of that combination
// in the statement's order, the BY columns follow it.

#include "odbc.h"

#include <QString>

#include <vector>

namespace ado {
struct RecordsetImpl;
}

namespace ado::detail {

bool isShapeCommand(const QString& text);
void openShaped(RecordsetImpl& parent, const QString& text, const std::vector<BoundValue>& values);

}  // namespace ado::detail
