// Two starts of the editor on one session bus.

#include "testsupport/environment.h"
#include "testsupport/private_bus.h"

#include <gtest/gtest.h>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QThread>

namespace {

bool esperar(const std::function<bool()>& condicion, int ms = 10000) {
    QElapsedTimer reloj;
    reloj.start();
    while (!condicion()) {
        if (reloj.elapsed() > ms) return false;
        QThread::msleep(20);
    }
    return true;
}

}  // namespace

TEST(InstanciaUnica, ElSegundoArranqueTraeAlPrimeroYTermina) {
    ASSERT_TRUE(testsupport::startPrivateBus());
    testsupport::TempEnvironment entorno;
    const QString carta = entorno.home() + "/carta.rtf";
    ASSERT_TRUE(testsupport::writeFile(carta, "{\\rtf1\\ansi Carta\\par}"));

    QProcess primero;
    primero.start(QStringLiteral(QNEDITOR_EXE), {});
    ASSERT_TRUE(primero.waitForStarted());
    ASSERT_TRUE(esperar([] {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered("QNEditor.Documento");
    }));

    QProcess segundo;
    segundo.start(QStringLiteral(QNEDITOR_EXE), {carta});
    ASSERT_TRUE(segundo.waitForFinished(10000));
    EXPECT_EQ(segundo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(segundo.exitCode(), 0);
    EXPECT_EQ(primero.state(), QProcess::Running);

    // The document the second start was given is opened by the first: it enters its list of
    // recent files.
    const QString perfil = entorno.configHome() + "/TALVEN/QNEditor.ini";
    EXPECT_TRUE(esperar([&] {
        return QSettings(perfil, QSettings::IniFormat)
                       .value("Recent%20File%20List/File1")
                       .toString() == carta ||
               testsupport::readFile(perfil).contains(carta.toUtf8());
    })) << testsupport::readFile(perfil).constData();

    primero.terminate();
    primero.waitForFinished(5000);
}
