#include "com/local_server.h"

#include "bridge.h"
#include "com/class_registry.h"

#include <QDBusConnectionInterface>

namespace com {

LocalServer::LocalServer(QDBusConnection connection, LocalClassServer served, QObject* parent)
    : QObject(parent), m_connection(std::move(connection)), m_served(std::move(served)) {}

LocalServer::~LocalServer() {
    if (m_started) detail::Bridge::of(m_connection).removeFactory(factoryPath(m_served.progId));
}

bool LocalServer::requestName() {
    return m_connection.registerService(m_served.progId);
}

bool LocalServer::start() {
    if (m_started) return true;
    detail::Bridge& bridge = detail::Bridge::of(m_connection);
    const QString path = factoryPath(m_served.progId);
    if (!bridge.addFactory(path, {m_served.progId, m_served.members},
                           [this] { return m_served.create(); }))
        return false;
    m_started = true;
    const QString prefix = path + QLatin1Char('/');
    connect(&bridge, &detail::Bridge::created, this, [this, prefix](const QString& created) {
        if (created.startsWith(prefix)) m_objects.insert(created);
    });
    connect(&bridge, &detail::Bridge::released, this, [this, prefix](const QString& released) {
        if (!released.startsWith(prefix) || !m_objects.erase(released)) return;
        emit objectReleased();
        if (m_objects.empty()) emit lastObjectReleased();
    });
    return m_started;
}

}  // namespace com
