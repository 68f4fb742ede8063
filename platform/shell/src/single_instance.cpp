#include "shell/single_instance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QObject>

#include <limits>

namespace shell {

const char* const kInstancePath = "/QNEditor/Instancia";
const char* const kInstanceInterface = "QNEditor.Instancia";

namespace {

std::function<void()> g_activate;
std::function<bool(const QString&)> g_command;
QString g_owned;
bool g_busAvailable = false;

}  // namespace

// The object a later start calls. Its methods run on the owner's user-interface thread.
class InstanceObject : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "QNEditor.Instancia")
public Q_SLOTS:
    void Activar() {
        if (g_activate) g_activate();
    }
    bool ComandoShell(const QString& command) { return g_command && g_command(command); }
};

bool SingleInstance::Claim(const QString& serviceName) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    g_busAvailable = bus.isConnected();
    if (!g_busAvailable) return false;
    static InstanceObject* object = [&] {
        auto* o = new InstanceObject;
        bus.registerObject(QString::fromLatin1(kInstancePath), o, QDBusConnection::ExportAllSlots);
        return o;
    }();
    (void)object;
    const auto reply =
        bus.interface()->registerService(serviceName, QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered)
        return false;
    g_owned = serviceName;
    return true;
}

bool SingleInstance::busAvailable() {
    return g_busAvailable;
}

bool SingleInstance::ActivateRunning(const QString& serviceName, const QString& ddeCommand) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(serviceName)) return false;
    const auto call = [&](const QString& method, const QVariantList& args) {
        QDBusMessage m =
            QDBusMessage::createMethodCall(serviceName, QString::fromLatin1(kInstancePath),
                                           QString::fromLatin1(kInstanceInterface), method);
        m.setArguments(args);
        // The owner may be busy with a question to its user: no time-out.
        return bus.call(m, QDBus::Block, std::numeric_limits<int>::max());
    };
    if (!ddeCommand.isEmpty()) call(QStringLiteral("ComandoShell"), {ddeCommand});
    return call(QStringLiteral("Activar"), {}).type() == QDBusMessage::ReplyMessage;
}

void SingleInstance::SetActivateHandler(std::function<void()> handler) {
    g_activate = std::move(handler);
}

void SingleInstance::SetCommandHandler(std::function<bool(const QString&)> handler) {
    g_command = std::move(handler);
}

QDBusConnection SingleInstance::Connection() {
    return QDBusConnection::sessionBus();
}

QString SingleInstance::OwnedName() {
    return g_owned;
}

void SingleInstance::Release() {
    if (g_owned.isEmpty()) return;
    QDBusConnection::sessionBus().interface()->unregisterService(g_owned);
    g_owned.clear();
}

}  // namespace shell

#include "single_instance.moc"
