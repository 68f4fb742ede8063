#include "com/creation.h"

#include "com/class_factory.h"
#include "com/class_registry.h"
#include "com/inproc_server.h"
#include "remote_dispatch.h"

#include "registry/registry.h"

#include <dlfcn.h>

#include <QFile>

#include <map>

namespace com {

using oleaut::AutomationError;

namespace {

struct Library {
    void* handle = nullptr;
    DllGetClassObjectFn getClassObject = nullptr;
    DllCanUnloadNowFn canUnloadNow = nullptr;
};

std::map<QString, Library>& libraries() {
    static std::map<QString, Library> loaded;
    return loaded;
}

const Library& load(const QString& path) {
    auto& loaded = libraries();
    if (auto it = loaded.find(path); it != loaded.end()) return it->second;
    void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw AutomationError(oleaut::CO_E_SERVER_EXEC_FAILURE, QStringLiteral("com"),
                              QString::fromLocal8Bit(::dlerror()));
    Library lib{handle, reinterpret_cast<DllGetClassObjectFn>(::dlsym(handle, "DllGetClassObject")),
                reinterpret_cast<DllCanUnloadNowFn>(::dlsym(handle, "DllCanUnloadNow"))};
    if (!lib.getClassObject || !lib.canUnloadNow) {
        ::dlclose(handle);
        throw AutomationError(oleaut::CO_E_SERVER_EXEC_FAILURE, QStringLiteral("com"),
                              QStringLiteral("%1 no es un servidor de automatización").arg(path));
    }
    return loaded.emplace(path, lib).first->second;
}

std::shared_ptr<IClassFactory> inprocFactory(const QString& path, const CLSID& clsid,
                                             const IID& iid) {
    const Library& lib = load(path);
    std::shared_ptr<IClassFactory> factory;
    const HRESULT h = lib.getClassObject(clsid, iid, factory);
    if (oleaut::FAILED(h) || !factory)
        throw AutomationError(oleaut::FAILED(h) ? h : oleaut::E_FAIL);
    return factory;
}

oleaut::DispatchPtr createInproc(const QString& path, const CLSID& clsid, const IID& iid) {
    return inprocFactory(path, clsid, iid)->CreateInstance(iid);
}

// A local server's factory: each object comes from the server that owns the name then.
class LocalFactory : public IClassFactory {
public:
    explicit LocalFactory(QString progId) : m_progId(std::move(progId)) {}
    oleaut::DispatchPtr CreateInstance(const IID& iid) override {
        if (iid != IID_IDispatch && iid != IID_IUnknown)
            throw AutomationError(oleaut::E_NOINTERFACE);
        return detail::createLocalObject(m_progId);
    }

private:
    QString m_progId;
};

}  // namespace

HRESULT CLSIDFromProgID(const QString& progId, CLSID& clsid) {
    auto key =
        registry::RegKey::open(registry::Hive::ClassesRoot, progId + QStringLiteral("\\CLSID"));
    const CLSID found =
        key ? GUIDFromString(key->queryString(QString()).value_or(QString())) : CLSID();
    if (progId.isEmpty() || found.isNull()) return oleaut::CO_E_CLASSSTRING;
    clsid = found;
    return oleaut::S_OK;
}

QString ProgIDFromCLSID(const CLSID& clsid) {
    auto where = findClass(clsid);
    return where ? where->progId : QString();
}

oleaut::DispatchPtr CoCreateInstance(const CLSID& clsid, const IID& iid) {
    const auto where = findClass(clsid);
    if (!where) throw AutomationError(oleaut::REGDB_E_CLASSNOTREG);
    if (!where->inprocLibrary.isEmpty()) return createInproc(where->inprocLibrary, clsid, iid);
    if (iid != IID_IDispatch && iid != IID_IUnknown) {
        // A local server's objects answer through the dispatch interface only; the registry's
        // interface entry says whether the one asked for is a dispatch interface of the class.
        if (!registry::RegKey::exists(registry::Hive::ClassesRoot,
                                      QStringLiteral("Interface\\") + StringFromGUID(iid)))
            throw AutomationError(oleaut::E_NOINTERFACE);
    }
    return detail::createLocalObject(where->progId);
}

std::shared_ptr<IClassFactory> CoGetClassObject(const CLSID& clsid) {
    const auto where = findClass(clsid);
    if (!where) throw AutomationError(oleaut::REGDB_E_CLASSNOTREG);
    if (!where->inprocLibrary.isEmpty())
        return inprocFactory(where->inprocLibrary, clsid, IID_IDispatch);
    return std::make_shared<LocalFactory>(where->progId);
}

oleaut::DispatchPtr CreateObject(const QString& progId) {
    CLSID clsid;
    if (oleaut::FAILED(CLSIDFromProgID(progId, clsid)))
        throw AutomationError(oleaut::CO_E_CLASSSTRING);
    return CoCreateInstance(clsid);
}

void CoFreeUnusedLibraries() {
    auto& loaded = libraries();
    for (auto it = loaded.begin(); it != loaded.end();) {
        if (it->second.canUnloadNow() == oleaut::S_OK) {
            ::dlclose(it->second.handle);
            it = loaded.erase(it);
        } else {
            ++it;
        }
    }
}

int loadedLibraryCount() {
    return static_cast<int>(libraries().size());
}

}  // namespace com
