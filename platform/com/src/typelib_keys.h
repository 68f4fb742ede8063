#pragma once
#include "com/type_library.h"

namespace com {
// TypeLib\{libid}\<major>.<minor> and Interface\{iid} for a library kept in `path`.
void writeTypeLibKeys(const TypeLibInfo& library, const QString& path);
}  // namespace com
