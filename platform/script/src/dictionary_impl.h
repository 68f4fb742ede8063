#pragma once

#include "script/dictionary.h"

namespace script {

inline oleaut::DispatchPtr makeDictionary() {
    return createDictionary();
}
// The type name of the interpreter's own objects ("Dictionary"); empty for others.
QString objectTypeName(oleaut::IDispatch& object);

}  // namespace script
