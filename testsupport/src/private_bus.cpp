#include "testsupport/private_bus.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include "testsupport/environment.h"

namespace testsupport {

namespace {

class Bus {
public:
    Bus() {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        const QString services = data + QStringLiteral("/dbus-1/services");
        QDir().mkpath(services);
        const QString config = data + QStringLiteral("/bus.conf");
        testsupport::writeFile(
            config,
            QStringLiteral(
                "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
                "<auth>EXTERNAL</auth><servicedir>%1</servicedir>"
                "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                .arg(services)
                .toUtf8());
        // The servers the bus starts write their complaints into the test's output.
        m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_daemon.setProgram(QStringLiteral("dbus-daemon"));
        m_daemon.setArguments({QStringLiteral("--config-file=") + config,
                               QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        m_daemon.start();
        if (!m_daemon.waitForStarted(5000)) return;
        QByteArray line;
        QDeadlineTimer deadline(5000);
        while (!line.contains('\n') && !deadline.hasExpired() && m_daemon.waitForReadyRead(500))
            line += m_daemon.readAllStandardOutput();
        m_address = QString::fromUtf8(line).trimmed();
        if (!m_address.isEmpty()) qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    }
    ~Bus() {
        m_daemon.kill();
        m_daemon.waitForFinished(2000);
    }
    bool ok() const { return !m_address.isEmpty(); }
    const QString& address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

Bus& bus() {
    static Bus instance;
    return instance;
}

}  // namespace

bool startPrivateBus() {
    return bus().ok();
}

QString privateBusAddress() {
    return bus().address();
}

bool waitFor(const std::function<bool()>& condition, int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

}  // namespace testsupport
