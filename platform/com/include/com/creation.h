#pragma once
// Creating objects by class identifier or program identifier. The class registry says where a
// class is served: an in-process server (a shared library, loaded on first use) or a local
// server (a process on the session bus, started by the bus when none runs).
//
//   auto fmt = com::CoCreateInstance<automation::_ToString>(automation::CLSID_ToString,
//                                                           automation::IID__ToString);
//   QString s = fmt->Convertir("1234", "#");            // through the method table
//   auto obj = com::CreateObject("Radidar.ToString");   // late bound
//   obj->Invoke(0x60030000, oleaut::DISPATCH_METHOD, {"1234", "#"});

#include "com/guid.h"
#include "oleaut/dispatch.h"

#include <memory>

namespace com {

class IClassFactory;

// The class of a program identifier; CO_E_CLASSSTRING when none is registered.
HRESULT CLSIDFromProgID(const QString& progId, CLSID& clsid);
// The program identifier of a class, empty when it has none.
QString ProgIDFromCLSID(const CLSID& clsid);

// A new object of the class offering the interface. Throws AutomationError:
// REGDB_E_CLASSNOTREG when the class is not registered, E_NOINTERFACE when the object does not
// offer the interface, CO_E_SERVER_EXEC_FAILURE when its server cannot be loaded or started.
oleaut::DispatchPtr CoCreateInstance(const CLSID& clsid, const IID& iid = IID_IDispatch);

// The same, as the interface's own C++ type, for calls through the method table (in-process
// servers only: a local server's objects offer the dispatch interface).
template <class I>
std::shared_ptr<I> CoCreateInstance(const CLSID& clsid, const IID& iid) {
    auto object = std::dynamic_pointer_cast<I>(CoCreateInstance(clsid, iid));
    if (!object) throw oleaut::AutomationError(oleaut::E_NOINTERFACE);
    return object;
}

// The class factory of a class, looked up in the registry once: a caller that makes many
// objects of one class asks it for each new object. Throws as CoCreateInstance does.
std::shared_ptr<IClassFactory> CoGetClassObject(const CLSID& clsid);

// CreateObject of scripts: by program identifier; CO_E_CLASSSTRING when it is unknown.
oleaut::DispatchPtr CreateObject(const QString& progId);

// Unloads the in-process servers that say they can be unloaded (no object of theirs alive).
void CoFreeUnusedLibraries();
// How many in-process server libraries are loaded (for tests and diagnostics).
int loadedLibraryCount();

}  // namespace com
