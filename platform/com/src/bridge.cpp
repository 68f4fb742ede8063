#include "bridge.h"

#include "remote_dispatch.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QDBusVirtualObject>

namespace com::detail {

using oleaut::AutomationError;
using oleaut::Variant;

namespace {

const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kIntrospectable = QStringLiteral("org.freedesktop.DBus.Introspectable");

class VirtualRoot : public QDBusVirtualObject {
public:
    explicit VirtualRoot(Bridge* bridge) : QDBusVirtualObject(bridge), m_bridge(bridge) {}
    QString introspect(const QString& path) const override { return m_bridge->introspect(path); }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        return m_bridge->handleMessage(message);
    }

private:
    Bridge* m_bridge;
};

std::vector<Variant> argumentArray(const QVariant& v, const ObjectMapper& objects) {
    Variant list = fromDBus(v, objects);
    if (!list.isArray()) throw AutomationError(oleaut::DISP_E_TYPEMISMATCH);
    return list.array().elements();
}

}  // namespace

Bridge& Bridge::of(const QDBusConnection& connection) {
    static std::map<QString, QPointer<Bridge>> bridges;
    QPointer<Bridge>& b = bridges[connection.name()];
    if (!b) b = new Bridge(connection);
    return *b;
}

Bridge::Bridge(const QDBusConnection& connection)
    : QObject(QCoreApplication::instance()), m_connection(connection) {
    registerMarshalTypes();
    m_watcher = new QDBusServiceWatcher(this);
    m_watcher->setConnection(m_connection);
    m_watcher->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, &Bridge::peerGone);
}

bool Bridge::ensureRoot(const QString& root) {
    if (m_roots.count(root)) return true;
    if (!m_connection.registerVirtualObject(root, new VirtualRoot(this), QDBusConnection::SubPath))
        return false;
    m_roots.insert(root);
    return true;
}

void Bridge::watch(const QString& peer) {
    if (!m_watched.insert(peer).second) return;
    m_watcher->addWatchedService(peer);
    // A peer that went before the watch began would never be reported.
    if (!m_connection.interface()->isServiceRegistered(peer)) peerGone(peer);
}

void Bridge::peerGone(const QString& peer) {
    m_watched.erase(peer);
    m_watcher->removeWatchedService(peer);
    std::vector<QString> paths;
    for (const auto& [path, e] : m_exports)
        if (e.peer == peer) paths.push_back(path);
    for (const QString& path : paths) {
        m_exports.erase(path);
        emit released(path);
    }
}

void Bridge::release(const QString& path) {
    auto it = m_exports.find(path);
    if (it == m_exports.end() || --it->second.refs > 0) return;
    m_exports.erase(it);
    emit released(path);
}

QString Bridge::exportObject(const oleaut::DispatchPtr& object, const QString& peer,
                             const QString& root, const TypedInterface& typed) {
    for (auto& [path, e] : m_exports)
        if (e.object == object && e.peer == peer) {
            ++e.refs;
            return path;
        }
    if (!ensureRoot(root))
        throw AutomationError(oleaut::E_FAIL, QStringLiteral("com"),
                              QStringLiteral("No se pudo publicar el objeto en %1").arg(root));
    const QString path = root + QStringLiteral("/%1").arg(m_nextExport++);
    m_exports[path] = Export{object, peer, 1, typed};
    watch(peer);
    return path;
}

bool Bridge::addFactory(const QString& path, TypedInterface typed,
                        std::function<oleaut::DispatchPtr()> create) {
    if (!ensureRoot(path)) return false;
    m_factories[path] = Factory{std::move(typed), std::move(create)};
    return true;
}

void Bridge::removeFactory(const QString& path) {
    m_factories.erase(path);
}

ObjectMapper Bridge::mapperFor(const QString& peer) {
    ObjectMapper m;
    m.toRef = [this, peer](const oleaut::DispatchPtr& p) -> DispatchRef {
        if (!p) return {QString(), QDBusObjectPath(QStringLiteral("/"))};
        // The peer's own object goes back as its own reference.
        if (auto remote = std::dynamic_pointer_cast<RemoteDispatch>(p);
            remote && remote->service() == peer)
            return {remote->service(), QDBusObjectPath(remote->path())};
        return {uniqueName(), QDBusObjectPath(exportObject(p, peer))};
    };
    m.fromRef = [this](const DispatchRef& r) -> oleaut::DispatchPtr {
        if (r.path.path() == QLatin1String("/")) return nullptr;
        if (r.service == uniqueName()) {
            auto it = m_exports.find(r.path.path());
            if (it == m_exports.end()) throw AutomationError(oleaut::RPC_E_DISCONNECTED);
            return it->second.object;
        }
        return std::make_shared<RemoteDispatch>(*this, r.service, r.path.path());
    };
    return m;
}

QDBusMessage Bridge::call(const QDBusMessage& message) {
    QDBusMessage reply = m_connection.call(message, QDBus::BlockWithGui, kNoTimeout);
    if (reply.type() == QDBusMessage::ErrorMessage) throw errorFromReply(reply);
    return reply;
}

bool Bridge::handleMessage(const QDBusMessage& m) {
    if (m.type() != QDBusMessage::MethodCallMessage) return false;
    const QString path = m.path();
    QDBusMessage reply;
    if (m.interface() == kIntrospectable && m.member() == QLatin1String("Introspect")) {
        m_connection.send(m.createReply(
            QStringLiteral(
                "<!DOCTYPE node PUBLIC \"-//freedesktop//DTD D-BUS Object Introspection 1.0//EN\"\n"
                " \"http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd\">\n<node>\n") +
            introspect(path) + QStringLiteral("</node>\n")));
        return true;
    }
    try {
        if (auto f = m_factories.find(path); f != m_factories.end()) {
            if (m.member() != QLatin1String("CreateInstance")) return false;
            reply = createInstance(m, f->second);
        } else {
            auto it = m_exports.find(path);
            if (it == m_exports.end()) return false;
            // A copy: the call may release the object (its peer may go) while it runs.
            Export e = it->second;
            if (m.service() != e.peer) throw AutomationError(oleaut::E_ACCESSDENIED);
            const QString iface = m.interface();
            const MemberInfo* typed =
                e.typed.name.isEmpty() ? nullptr : findMember(e.typed.members, m.member());
            if (iface == kDispatchInterface || (iface.isEmpty() && !typed))
                reply = serveDispatch(m, e);
            else if (iface == kPropertiesInterface)
                reply = serveProperties(m, e);
            else if (typed && typed->kind == MemberKind::Method &&
                     (iface.isEmpty() || iface == e.typed.name))
                reply = serveTyped(m, e, *typed);
            else
                return false;
        }
    } catch (const AutomationError& error) {
        reply = errorReply(m, error);
    } catch (const std::exception& error) {
        reply = errorReply(m, AutomationError(oleaut::RPC_E_SERVERFAULT, QStringLiteral("com"),
                                              QString::fromLocal8Bit(error.what())));
    }
    m_connection.send(reply);
    return true;
}

QDBusMessage Bridge::createInstance(const QDBusMessage& m, Factory& f) {
    const QString path = m.path() + QStringLiteral("/%1").arg(f.next++);
    oleaut::DispatchPtr object = f.create();
    if (!object) throw AutomationError(oleaut::E_OUTOFMEMORY);
    m_exports[path] = Export{object, m.service(), 1, f.typed};
    emit created(path);
    watch(m.service());
    return m.createReply(QVariant::fromValue(QDBusObjectPath(path)));
}

QDBusMessage Bridge::serveDispatch(const QDBusMessage& m, Export& e) {
    const QVariantList args = m.arguments();
    const QString member = m.member();
    if (member == QLatin1String("Release") && args.isEmpty()) {
        release(m.path());
        return m.createReply();
    }
    if (member == QLatin1String("GetIDsOfNames") && args.size() == 1)
        return m.createReply(QVariant::fromValue<int>(e.object->GetIDsOfNames(args[0].toString())));
    if (member == QLatin1String("Invoke") && args.size() == 3) {
        const ObjectMapper objects = mapperFor(e.peer);
        const std::vector<Variant> values = argumentArray(args[2], objects);
        const Variant result =
            e.object->Invoke(args[0].toInt(), static_cast<WORD>(args[1].toUInt()), values);
        return m.createReply(QVariant::fromValue(QDBusVariant(toDBus(result, objects))));
    }
    throw AutomationError(oleaut::DISP_E_MEMBERNOTFOUND);
}

QDBusMessage Bridge::serveTyped(const QDBusMessage& m, Export& e, const MemberInfo& member) {
    const ObjectMapper objects = mapperFor(e.peer);
    std::vector<Variant> values;
    for (const QVariant& a : m.arguments()) values.push_back(fromDBus(a, objects));
    const Variant result = e.object->Invoke(member.id, oleaut::DISPATCH_METHOD, values);
    if (member.result == VarKind::None) return m.createReply();
    return m.createReply(toTyped(result, member.result, objects));
}

QDBusMessage Bridge::serveProperties(const QDBusMessage& m, Export& e) {
    const QVariantList args = m.arguments();
    const ObjectMapper objects = mapperFor(e.peer);
    auto property = [&](const QVariant& name) {
        const MemberInfo* p = findMember(e.typed.members, name.toString());
        if (!p || p->kind != MemberKind::Property)
            throw AutomationError(oleaut::DISP_E_MEMBERNOTFOUND);
        return p;
    };
    const QString member = m.member();
    if (member == QLatin1String("Get") && args.size() == 2) {
        const MemberInfo* p = property(args[1]);
        const Variant v = e.object->Invoke(p->id, oleaut::DISPATCH_PROPERTYGET, {});
        return m.createReply(QVariant::fromValue(QDBusVariant(toTyped(v, p->result, objects))));
    }
    if (member == QLatin1String("Set") && args.size() == 3) {
        const MemberInfo* p = property(args[1]);
        e.object->Invoke(p->id, oleaut::DISPATCH_PROPERTYPUT, {fromDBus(args[2], objects)});
        return m.createReply();
    }
    if (member == QLatin1String("GetAll") && args.size() == 1) {
        QVariantMap all;
        for (const MemberInfo& p : e.typed.members)
            if (p.kind == MemberKind::Property)
                all.insert(QString::fromUtf8(p.name.data(), qsizetype(p.name.size())),
                           toTyped(e.object->Invoke(p.id, oleaut::DISPATCH_PROPERTYGET, {}),
                                   p.result, objects));
        return m.createReply(QVariant::fromValue(all));
    }
    throw AutomationError(oleaut::DISP_E_MEMBERNOTFOUND);
}

}  // namespace com::detail
