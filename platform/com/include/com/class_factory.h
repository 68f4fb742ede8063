#pragma once
// The class factory of a server: it makes new objects of one class.

#include "com/guid.h"
#include "oleaut/dispatch.h"

namespace com {

class IClassFactory {
public:
    virtual ~IClassFactory() = default;
    // A new object offering the interface; throws AutomationError E_NOINTERFACE when the class
    // does not offer it.
    virtual oleaut::DispatchPtr CreateInstance(const IID& iid) = 0;
};

}  // namespace com
