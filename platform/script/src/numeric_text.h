#pragma once
// Whether a text reads as a number with the regional separators (IsNumeric, CDate). Kept here,
// beside its only users, so that the interpreter does not depend on how the runtime's own
// conversion treats texts that are dates.

#include <QString>

namespace script {

bool isNumericText(const QString& text);

}  // namespace script
