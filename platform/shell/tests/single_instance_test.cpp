#include "shell/single_instance.h"
#include "testsupport/private_bus.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingReply>

using shell::SingleInstance;

namespace {

const QString kNombre = QStringLiteral("QNEditor.Documento");

// Another process's connection to the same bus.
QDBusConnection otraConexion() {
    return QDBusConnection::connectToBus(testsupport::privateBusAddress(), QStringLiteral("otra"));
}

template <typename T>
T esperar(QDBusPendingReply<T> reply) {
    while (!reply.isFinished()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return reply.value();
}

}  // namespace

TEST(InstanciaUnica, ElPrimeroTieneElNombreYAtiendeAlSegundo) {
    ASSERT_TRUE(testsupport::startPrivateBus());
    int activaciones = 0;
    QStringList ordenes;
    SingleInstance::SetActivateHandler([&] { ++activaciones; });
    SingleInstance::SetCommandHandler([&](const QString& o) {
        ordenes << o;
        return true;
    });
    ASSERT_TRUE(SingleInstance::Claim(kNombre));
    EXPECT_EQ(SingleInstance::OwnedName(), kNombre);
    EXPECT_TRUE(SingleInstance::Connection().interface()->isServiceRegistered(kNombre));

    QDBusConnection otra = otraConexion();
    // The second start cannot take the name...
    const auto intento =
        otra.interface()->registerService(kNombre, QDBusConnectionInterface::DontQueueService,
                                          QDBusConnectionInterface::DontAllowReplacement);
    EXPECT_NE(intento.value(), QDBusConnectionInterface::ServiceRegistered);
    // ...and asks the first to come forward, handing it the shell command.
    const auto llamada = [&](const char* metodo, const QVariantList& args) {
        QDBusMessage m = QDBusMessage::createMethodCall(kNombre, shell::kInstancePath,
                                                        shell::kInstanceInterface, metodo);
        m.setArguments(args);
        return otra.asyncCall(m);
    };
    EXPECT_TRUE(esperar(QDBusPendingReply<bool>(
        llamada("ComandoShell", {QStringLiteral("[open(\"/tmp/a.dqn\")]")}))));
    QDBusPendingReply<> activar = llamada("Activar", {});
    while (!activar.isFinished()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(activar.isError());
    EXPECT_EQ(activaciones, 1);
    EXPECT_EQ(ordenes, QStringList{"[open(\"/tmp/a.dqn\")]"});
}

TEST(InstanciaUnica, SinDuenoNadieContesta) {
    ASSERT_TRUE(testsupport::startPrivateBus());
    EXPECT_FALSE(SingleInstance::ActivateRunning(kNombre));
}
