// The local server over the bus, with the test server and a second client in processes of their
// own, the server started by activation.

#include "com/local_server.h"
#include "com/class_registry.h"
#include "com/creation.h"
#include "test_objects.h"
#include "testsupport/private_bus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using oleaut::AutomationError;
using oleaut::DISPATCH_METHOD;
using oleaut::DISPATCH_PROPERTYGET;
using oleaut::DISPATCH_PROPERTYPUT;
using oleaut::Variant;

class LocalServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(com::registerLocalClass({comtest::CLSID_Servidor,
                                             QStringLiteral("Servidor"),
                                             QString::fromLatin1(comtest::kProgId),
                                             QStringLiteral(TEST_SERVER_PATH),
                                             {},
                                             {}}));
        ASSERT_TRUE(testsupport::startPrivateBus());
    }

    static bool serverRunning() {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QString::fromLatin1(comtest::kProgId));
    }

    // A second client process holding one object; returns what it printed.
    QString startSecondClient(QProcess& client, const QString& name) {
        client.start(QStringLiteral(TEST_CLIENT_PATH), {name});
        if (!client.waitForReadyRead(10000)) return QString();
        return QString::fromUtf8(client.readLine()).trimmed();
    }

    oleaut::DispatchPtr create() { return com::CoCreateInstance(comtest::CLSID_Servidor); }
};

TEST_F(LocalServerTest, ActivationStartsOneServerForTwoClientsWithOneObjectEach) {
    EXPECT_FALSE(serverRunning());
    oleaut::DispatchPtr mine = create();
    EXPECT_TRUE(serverRunning());
    mine->Invoke(1, DISPATCH_PROPERTYPUT, {"primero"});
    const int serverPid = mine->Invoke(8, DISPATCH_METHOD, {}).i4();

    QProcess other;
    // The other client's object is new: it does not see this client's name.
    EXPECT_EQ(startSecondClient(other, QStringLiteral("segundo")),
              QStringLiteral("%1 []").arg(serverPid));
    EXPECT_EQ(mine->Invoke(1, DISPATCH_PROPERTYGET, {}), Variant("primero"));
    other.kill();
    other.waitForFinished();
}

TEST_F(LocalServerTest, AClientThatDiesReleasesItsObjectsAndTheServerEnds) {
    QProcess client;
    ASSERT_FALSE(startSecondClient(client, QStringLiteral("x")).isEmpty());
    ASSERT_TRUE(serverRunning());
    client.kill();
    client.waitForFinished();
    EXPECT_TRUE(testsupport::waitFor([] { return !serverRunning(); }));
}

TEST_F(LocalServerTest, ReleasingTheLastObjectEndsTheServer) {
    oleaut::DispatchPtr object = create();
    ASSERT_TRUE(serverRunning());
    object.reset();
    EXPECT_TRUE(testsupport::waitFor([] { return !serverRunning(); }));
}

TEST_F(LocalServerTest, CallsByIdentifierAndByNameInAnyCaseReachTheSameMember) {
    oleaut::DispatchPtr object = create();
    EXPECT_EQ(object->GetIDsOfNames(QStringLiteral("sUMAR")), 2);
    EXPECT_EQ(object->Invoke(2, DISPATCH_METHOD, {2, 3}), Variant(5));
    EXPECT_EQ(oleaut::invokeByName(*object, QStringLiteral("sumar"), DISPATCH_METHOD, {40, 2}),
              Variant(42));
}

TEST_F(LocalServerTest, ArgumentsAreCoercedToTheDeclaredTypes) {
    oleaut::DispatchPtr object = create();
    struct Case {
        Variant flag;
        std::int16_t expected;
    } cases[] = {
        {Variant::fromBool(true), 1},
        {Variant(std::int16_t(-1)), 1},
        {Variant(std::int16_t(0)), 0},
        {Variant("-1"), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(object->Invoke(3, DISPATCH_METHOD, {c.flag}), Variant(c.expected)) << c.flag.vt();
    EXPECT_EQ(object->Invoke(2, DISPATCH_METHOD, {std::int16_t(7), 2.0}), Variant(9));
}

TEST_F(LocalServerTest, ValuesOfEveryKindCrossTheBusUnchanged) {
    oleaut::DispatchPtr object = create();
    const Variant values[] = {
        Variant(),
        Variant::null(),
        Variant(std::int16_t(-32768)),
        Variant(std::int32_t(2147483647)),
        Variant(1.5f),
        Variant(-0.1),
        Variant(oleaut::Currency{-123456789}),
        Variant(oleaut::Date{45000.75}),
        Variant(QStringLiteral("Año\tñ €")),
        Variant(QString()),
        Variant::fromBool(true),
        Variant::fromBool(false),
        Variant(oleaut::ErrorCode{oleaut::DISP_E_PARAMNOTFOUND}),
        Variant(std::uint8_t(255)),
        Variant(oleaut::SafeArray::vector({Variant(1), Variant("dos"), Variant::null()})),
    };
    for (const Variant& v : values)
        EXPECT_EQ(object->Invoke(10, DISPATCH_METHOD, {v}), v) << "VT " << v.vt();
}

TEST_F(LocalServerTest, NotificationsReachTheClientWithTheCountAsItDeclaresIt) {
    oleaut::DispatchPtr object = create();
    auto notif = std::make_shared<comtest::CNotificacion>();
    object->Invoke(4, DISPATCH_METHOD, {Variant(oleaut::DispatchPtr(notif))});
    object->Invoke(5, DISPATCH_METHOD, {"/tmp/a.dqn", 12});
    ASSERT_EQ(notif->m_guardados.size(), 1u);
    EXPECT_EQ(notif->m_guardados[0].archivo, QStringLiteral("/tmp/a.dqn"));
    EXPECT_EQ(notif->m_guardados[0].paginas, 12);
    // A count that does not fit the client's short fails the server's call, not the client.
    EXPECT_THROW(object->Invoke(5, DISPATCH_METHOD, {"/tmp/b.dqn", 70000}), AutomationError);
    EXPECT_EQ(notif->m_guardados.size(), 1u);
}

TEST_F(LocalServerTest, AHandlerMayCallBackIntoTheServerWhileItWaits) {
    oleaut::DispatchPtr object = create();
    auto notif = std::make_shared<comtest::CNotificacion>();
    notif->m_servidor = object.get();
    object->Invoke(4, DISPATCH_METHOD, {Variant(oleaut::DispatchPtr(notif))});
    ASSERT_EQ(object->Invoke(9, DISPATCH_METHOD, {}), Variant(std::int16_t(1)));
    object->Invoke(6, DISPATCH_METHOD, {});  // the handler switches notifications off
    EXPECT_EQ(notif->m_cierres, 1);
    EXPECT_EQ(object->Invoke(9, DISPATCH_METHOD, {}), Variant(std::int16_t(0)));
    // The server released its proxy: the client's object is no longer held remotely.
    EXPECT_TRUE(testsupport::waitFor([&] { return notif.use_count() == 1; }));
}

TEST_F(LocalServerTest, FailuresReachTheCallerAsAutomationErrors) {
    oleaut::DispatchPtr object = create();
    EXPECT_EQ(object->GetIDsOfNames(QStringLiteral("NoExiste")), oleaut::DISPID_UNKNOWN);
    struct Case {
        oleaut::DISPID id;
        std::vector<Variant> args;
        HRESULT code;
    } cases[] = {
        {99, {}, oleaut::DISP_E_MEMBERNOTFOUND},
        {2, {1}, oleaut::DISP_E_BADPARAMCOUNT},
        {2, {"uno", 2}, oleaut::DISP_E_TYPEMISMATCH},
    };
    for (const Case& c : cases) {
        try {
            object->Invoke(c.id, DISPATCH_METHOD, c.args);
            ADD_FAILURE() << "no error for " << c.id;
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.code(), c.code) << c.id;
        }
    }
    try {
        object->Invoke(7, DISPATCH_METHOD, {"Sin papel en la bandeja"});
        ADD_FAILURE() << "no error";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.code(), oleaut::E_FAIL);
        EXPECT_EQ(e.source(), QStringLiteral("PruebaCom"));
        EXPECT_EQ(e.description(), QStringLiteral("Sin papel en la bandeja"));
    }
}

// What any bus client sees: the class factory, the typed interface and the properties; and
// that an object answers only its creator.
class BusClientTest : public LocalServerTest {
protected:
    QDBusMessage call(QDBusConnection bus, const QString& service, const QString& path,
                      const QString& iface, const QString& member, const QVariantList& args = {}) {
        QDBusMessage m = QDBusMessage::createMethodCall(service, path, iface, member);
        m.setArguments(args);
        return bus.call(m);
    }
    QString createRaw(QDBusConnection bus) {
        const QDBusMessage r = call(bus, QString::fromLatin1(comtest::kProgId),
                                    com::factoryPath(QString::fromLatin1(comtest::kProgId)),
                                    QStringLiteral("talven.automation.ClassFactory"),
                                    QStringLiteral("CreateInstance"));
        if (r.type() != QDBusMessage::ReplyMessage) return QString();
        return qvariant_cast<QDBusObjectPath>(r.arguments().value(0)).path();
    }
};

TEST_F(BusClientTest, TypedMembersAndPropertiesFollowTheTable) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString service = QString::fromLatin1(comtest::kProgId);
    const QString path = createRaw(bus);
    ASSERT_TRUE(path.startsWith(QStringLiteral("/PruebaCom/Servidor/"))) << path.toStdString();

    QDBusMessage r = call(bus, service, path, service, QStringLiteral("Sumar"), {20, 22});
    ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
    EXPECT_EQ(r.arguments().value(0), QVariant(42));

    const QString props = QStringLiteral("org.freedesktop.DBus.Properties");
    r = call(bus, service, path, props, QStringLiteral("Set"),
             {service, QStringLiteral("Nombre"),
              QVariant::fromValue(QDBusVariant(QStringLiteral("ñandú")))});
    ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
    r = call(bus, service, path, props, QStringLiteral("Get"), {service, QStringLiteral("Nombre")});
    EXPECT_EQ(qvariant_cast<QDBusVariant>(r.arguments().value(0)).variant(),
              QVariant(QStringLiteral("ñandú")));

    r = call(bus, service, path, QStringLiteral("org.freedesktop.DBus.Introspectable"),
             QStringLiteral("Introspect"));
    const QString xml = r.arguments().value(0).toString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<interface name=\"PruebaCom.Servidor\">")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<interface name=\"talven.automation.Dispatch\">")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<property name=\"Nombre\" type=\"s\"")));

    r = call(bus, service, path, QStringLiteral("talven.automation.Dispatch"),
             QStringLiteral("Release"));
    EXPECT_EQ(r.type(), QDBusMessage::ReplyMessage);
}

TEST_F(BusClientTest, AnObjectAnswersOnlyItsCreator) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString path = createRaw(bus);
    ASSERT_FALSE(path.isEmpty());
    QDBusConnection stranger = QDBusConnection::connectToBus(
        QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS")), QStringLiteral("extrano"));
    ASSERT_TRUE(stranger.isConnected());
    const QDBusMessage r =
        call(stranger, QString::fromLatin1(comtest::kProgId), path,
             QStringLiteral("talven.automation.Dispatch"), QStringLiteral("Release"));
    EXPECT_EQ(r.type(), QDBusMessage::ErrorMessage);
    EXPECT_TRUE(r.errorMessage().startsWith(QStringLiteral("0x80070005")))
        << r.errorMessage().toStdString();
    QDBusConnection::disconnectFromBus(QStringLiteral("extrano"));
}

TEST_F(LocalServerTest, AServerThatCannotStartFailsTheCreation) {
    constexpr com::CLSID ausente = com::guid("{0E6C2A51-6F0B-4B8C-9E55-3A8C1D7B2F10}");
    ASSERT_TRUE(com::registerLocalClass({ausente,
                                         QStringLiteral("Ausente"),
                                         QStringLiteral("PruebaCom.Ausente"),
                                         QStringLiteral("/no/existe/servidor"),
                                         {},
                                         {}}));
    try {
        com::CoCreateInstance(ausente);
        ADD_FAILURE() << "created";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.code(), oleaut::CO_E_SERVER_EXEC_FAILURE) << e.what();
    }
}

TEST_F(LocalServerTest, AnUnregisteredClassCannotBeCreated) {
    com::unregisterClass(comtest::CLSID_Servidor);
    EXPECT_FALSE(QFile::exists(com::serviceFilePath(QString::fromLatin1(comtest::kProgId))));
    try {
        create();
        ADD_FAILURE() << "created";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.code(), oleaut::REGDB_E_CLASSNOTREG);
    }
}

}  // namespace
