#pragma once
// "Scripting.Dictionary": a dispatch object that maps keys to items, in the order they were
// added. Its default member is Item; enumerating it (DISPID_NEWENUM) gives an array of its keys.

#include "oleaut/dispatch.h"

namespace script {

oleaut::DispatchPtr createDictionary();

}  // namespace script
