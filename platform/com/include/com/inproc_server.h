#pragma once
// Writing an in-process server: a shared library that declares its classes in one module object
// and exports the four entry points through COM_INPROC_SERVER_EXPORTS.
//
//   com::InprocModule& modulo() {
//       static com::InprocModule m(automation::kBibliotecaRadidar, {
//           com::coclass<CToString>(automation::CLSID_ToString),
//           com::coclass<CToDouble>(automation::CLSID_ToDouble),
//       });
//       return m;
//   }
//   COM_INPROC_SERVER_EXPORTS(modulo)
//
// Each class's program identifier, name and default interface come from the type library's
// class entry; the object offers IDispatch and the interfaces the class is given (its default
// interface by default). Registration writes the classes as in-process servers of this library
// (apartment threading model), their program identifiers, the type library (the library itself
// carries it) and its interfaces; unregistration removes them. The library may be unloaded when
// no object it made is alive. Objects made by the library for its own use (a ToString's
// ToDouble) should come from InprocModule::create so that they count too.

#include "com/class_factory.h"
#include "com/type_library.h"

#include <atomic>
#include <functional>
#include <vector>

namespace com {

struct InprocCoClass {
    CLSID clsid;
    std::vector<IID> interfaces;  // besides IDispatch; empty: the default interface
    std::function<oleaut::IDispatch*()> make;
};

template <class T>
InprocCoClass coclass(const CLSID& clsid, std::vector<IID> interfaces = {}) {
    return {clsid, std::move(interfaces), [] { return static_cast<oleaut::IDispatch*>(new T); }};
}

class InprocModule {
public:
    InprocModule(const TypeLibInfo& library, std::vector<InprocCoClass> classes);

    // The four entry points; `anchor` is an address inside the library (to find its path).
    HRESULT getClassObject(const CLSID& clsid, std::shared_ptr<IClassFactory>& factory);
    HRESULT canUnloadNow() const;
    HRESULT registerServer(const void* anchor) const;
    HRESULT unregisterServer() const;

    // A new object of one of the module's classes, counted as alive until its last reference
    // goes.
    oleaut::DispatchPtr create(const CLSID& clsid, const IID& iid = IID_IDispatch);
    int liveObjects() const { return m_live.load(); }

    static QString libraryPath(const void* anchor);

private:
    const InprocCoClass* find(const CLSID& clsid) const;
    const CoClassInfo* info(const CLSID& clsid) const;
    bool offers(const InprocCoClass& c, const IID& iid) const;
    const TypeLibInfo& m_library;
    std::vector<InprocCoClass> m_classes;
    std::atomic<int> m_live{0};
    std::atomic<int> m_factories{0};
};

// The entry points' signatures, as the loader looks them up.
using DllGetClassObjectFn = HRESULT (*)(const CLSID&, const IID&, std::shared_ptr<IClassFactory>&);
using DllCanUnloadNowFn = HRESULT (*)();
using DllRegisterServerFn = HRESULT (*)();

}  // namespace com

#define COM_INPROC_SERVER_EXPORTS(moduleFunction)                                                 \
    extern "C" __attribute__((visibility("default"))) HRESULT DllGetClassObject(                  \
        const com::CLSID& clsid, const com::IID&, std::shared_ptr<com::IClassFactory>& factory) { \
        return moduleFunction().getClassObject(clsid, factory);                                   \
    }                                                                                             \
    extern "C" __attribute__((visibility("default"))) HRESULT DllCanUnloadNow() {                 \
        return moduleFunction().canUnloadNow();                                                   \
    }                                                                                             \
    extern "C" __attribute__((visibility("default"))) HRESULT DllRegisterServer() {               \
        return moduleFunction().registerServer(reinterpret_cast<const void*>(&DllCanUnloadNow));  \
    }                                                                                             \
    extern "C" __attribute__((visibility("default"))) HRESULT DllUnregisterServer() {             \
        return moduleFunction().unregisterServer();                                               \
    }
