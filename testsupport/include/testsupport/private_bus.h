#pragma once
// A session bus of the test's own, started once per test process before anything touches the
// bus: its service folder is the test's $XDG_DATA_HOME/dbus-1/services, so activation starts the
// servers this test registered, and parallel tests never see each other's names.

#include <QString>

#include <functional>

namespace testsupport {

// Starts the bus on first use and points DBUS_SESSION_BUS_ADDRESS at it; false when it could not
// be started.
bool startPrivateBus();

// The private bus's address, for a second connection that stands for another process.
QString privateBusAddress();

// Waits, serving events, until the condition holds or the time runs out.
bool waitFor(const std::function<bool()>& condition, int milliseconds = 5000);

}  // namespace testsupport
