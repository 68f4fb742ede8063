#include "com/inproc_server.h"

#include "com/class_registry.h"
#include "typelib_keys.h"

#include <dlfcn.h>

#include <QFileInfo>

namespace com {

using oleaut::AutomationError;

namespace {

// A factory counts as a reference to its library: the loader may not unload the code that
// made it while a client holds it.
class ModuleFactory : public IClassFactory {
public:
    ModuleFactory(InprocModule& module, CLSID clsid, std::atomic<int>& count)
        : m_module(module), m_clsid(clsid), m_count(count) {
        ++m_count;
    }
    ~ModuleFactory() override { --m_count; }
    oleaut::DispatchPtr CreateInstance(const IID& iid) override {
        return m_module.create(m_clsid, iid);
    }

private:
    InprocModule& m_module;
    CLSID m_clsid;
    std::atomic<int>& m_count;
};

QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

}  // namespace

InprocModule::InprocModule(const TypeLibInfo& library, std::vector<InprocCoClass> classes)
    : m_library(library), m_classes(std::move(classes)) {}

const InprocCoClass* InprocModule::find(const CLSID& clsid) const {
    for (const InprocCoClass& c : m_classes)
        if (c.clsid == clsid) return &c;
    return nullptr;
}

const CoClassInfo* InprocModule::info(const CLSID& clsid) const {
    for (const CoClassInfo& c : m_library.classes)
        if (c.clsid == clsid) return &c;
    return nullptr;
}

bool InprocModule::offers(const InprocCoClass& c, const IID& iid) const {
    if (iid == IID_IDispatch || iid == IID_IUnknown) return true;
    if (c.interfaces.empty()) {
        const CoClassInfo* i = info(c.clsid);
        return i && i->defaultInterface == iid;
    }
    return std::find(c.interfaces.begin(), c.interfaces.end(), iid) != c.interfaces.end();
}

HRESULT InprocModule::getClassObject(const CLSID& clsid, std::shared_ptr<IClassFactory>& factory) {
    if (!find(clsid)) return oleaut::CLASS_E_CLASSNOTAVAILABLE;
    factory = std::make_shared<ModuleFactory>(*this, clsid, m_factories);
    return oleaut::S_OK;
}

HRESULT InprocModule::canUnloadNow() const {
    return m_live.load() == 0 && m_factories.load() == 0 ? oleaut::S_OK : oleaut::S_FALSE;
}

oleaut::DispatchPtr InprocModule::create(const CLSID& clsid, const IID& iid) {
    const InprocCoClass* c = find(clsid);
    if (!c) throw AutomationError(oleaut::CLASS_E_CLASSNOTAVAILABLE);
    if (!offers(*c, iid)) throw AutomationError(oleaut::E_NOINTERFACE);
    oleaut::IDispatch* object = c->make();
    ++m_live;
    return oleaut::DispatchPtr(object, [this](oleaut::IDispatch* p) {
        delete p;
        --m_live;
    });
}

HRESULT InprocModule::registerServer(const void* anchor) const {
    const QString path = libraryPath(anchor);
    if (path.isEmpty()) return oleaut::E_UNEXPECTED;
    for (const InprocCoClass& c : m_classes) {
        const CoClassInfo* i = info(c.clsid);
        registerInprocClass({c.clsid, i ? text(i->name) : QString(),
                             i ? text(i->progId) : QString(), path, m_library.libid});
    }
    // The library carries its own type library: its entries point at the library itself.
    writeTypeLibKeys(m_library, path);
    return oleaut::S_OK;
}

HRESULT InprocModule::unregisterServer() const {
    for (const InprocCoClass& c : m_classes) unregisterClass(c.clsid);
    UnRegisterTypeLib(m_library);
    return oleaut::S_OK;
}

QString InprocModule::libraryPath(const void* anchor) {
    Dl_info where{};
    if (!dladdr(anchor, &where) || !where.dli_fname) return QString();
    return QFileInfo(QString::fromLocal8Bit(where.dli_fname)).absoluteFilePath();
}

}  // namespace com
