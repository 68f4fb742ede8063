#include "remote_dispatch.h"

#include "bridge.h"
#include "com/class_registry.h"

#include <QCoreApplication>
#include <QDBusVariant>

namespace com::detail {

using oleaut::AutomationError;
using oleaut::Variant;

RemoteDispatch::RemoteDispatch(Bridge& bridge, QString service, QString path)
    : m_bridge(bridge), m_service(std::move(service)), m_path(std::move(path)) {}

RemoteDispatch::~RemoteDispatch() {
    // At exit the connection goes too, which releases the object on the other side.
    if (!QCoreApplication::instance()) return;
    m_bridge.connection().send(QDBusMessage::createMethodCall(m_service, m_path, kDispatchInterface,
                                                              QStringLiteral("Release")));
}

oleaut::DISPID RemoteDispatch::GetIDsOfNames(const QString& name) {
    QDBusMessage m = QDBusMessage::createMethodCall(m_service, m_path, kDispatchInterface,
                                                    QStringLiteral("GetIDsOfNames"));
    m << name;
    const QDBusMessage reply = m_bridge.call(m);
    if (reply.arguments().size() != 1) throw AutomationError(oleaut::RPC_E_SERVERFAULT);
    return reply.arguments().front().toInt();
}

Variant RemoteDispatch::Invoke(oleaut::DISPID id, WORD flags, const std::vector<Variant>& args) {
    const ObjectMapper objects = m_bridge.mapperFor(m_service);
    QVariantList list;
    for (const Variant& a : args) list.append(toDBus(a, objects));
    QDBusMessage m = QDBusMessage::createMethodCall(m_service, m_path, kDispatchInterface,
                                                    QStringLiteral("Invoke"));
    m << QVariant::fromValue<int>(id) << QVariant::fromValue<uint>(flags) << QVariant(list);
    const QDBusMessage reply = m_bridge.call(m);
    if (reply.arguments().size() != 1) throw AutomationError(oleaut::RPC_E_SERVERFAULT);
    return fromDBus(reply.arguments().front(), objects);
}

oleaut::DispatchPtr createLocalObject(const QString& progId) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        throw AutomationError(oleaut::CO_E_SERVER_EXEC_FAILURE, QStringLiteral("com"),
                              QStringLiteral("No hay bus de sesión: ") + bus.lastError().message());
    Bridge& bridge = Bridge::of(bus);
    QDBusMessage m = QDBusMessage::createMethodCall(progId, factoryPath(progId), kFactoryInterface,
                                                    QStringLiteral("CreateInstance"));
    const QDBusMessage reply = bridge.call(m);
    const QVariantList out = reply.arguments();
    if (out.size() != 1) throw AutomationError(oleaut::RPC_E_SERVERFAULT);
    const QString path = qvariant_cast<QDBusObjectPath>(out.front()).path();
    // The reply's sender is the server's unique name: the object answers its creator only, and
    // later calls must reach this server even if the well-known name changes hands.
    return std::make_shared<RemoteDispatch>(bridge, reply.service(), path);
}

}  // namespace com::detail
