#pragma once
// A session bus of the test's own: tests that own well-known names must not meet the other
// tests that run at the same time on the shared bus. Start it before anything uses the bus.

#include <QByteArray>
#include <QProcess>

#include <cstdlib>

class PrivateBus {
public:
    PrivateBus() {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted(5000)) return;
        while (m_address.isEmpty() && m_daemon.waitForReadyRead(5000))
            m_address = m_daemon.readLine().trimmed();
        if (!m_address.isEmpty()) setenv("DBUS_SESSION_BUS_ADDRESS", m_address.constData(), 1);
    }
    ~PrivateBus() {
        m_daemon.kill();
        m_daemon.waitForFinished(2000);
    }
    bool ok() const { return !m_address.isEmpty(); }
    const QByteArray& address() const { return m_address; }

private:
    QProcess m_daemon;
    QByteArray m_address;
};
