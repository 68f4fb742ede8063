#pragma once
// One running editor per session: the first start owns the program's well-known name on the
// D-Bus session bus; a later interactive start finds the name owned, asks its owner to come
// forward and ends. The connection that owns the name is the one the automation objects of the
// same process are served on.

#include <QDBusConnection>
#include <QString>

#include <functional>

namespace shell {

// The object and interface through which a second start reaches the first.
extern const char* const kInstancePath;       // "/QNEditor/Instancia"
extern const char* const kInstanceInterface;  // "QNEditor.Instancia"

class SingleInstance {
public:
    // Tries to own `serviceName`. True when this process now owns it; false when another
    // process does or the bus cannot be reached (see busAvailable()).
    static bool Claim(const QString& serviceName);
    // Whether the session bus could be reached by the last Claim.
    static bool busAvailable();
    // Asks the owner of `serviceName` to bring its window forward, after running the shell
    // command `ddeCommand` when one is given. False when nobody answered.
    static bool ActivateRunning(const QString& serviceName, const QString& ddeCommand = QString());

    // What the owner does when a later start asks: bring the window forward; run one shell
    // command (its result is returned to the caller).
    static void SetActivateHandler(std::function<void()> handler);
    static void SetCommandHandler(std::function<bool(const QString&)> handler);

    // The connection that owns the name (the session bus). Automation serves its objects here.
    static QDBusConnection Connection();
    // The owned name, empty before a successful Claim.
    static QString OwnedName();
    // Gives the name back (tests; the process's end does it too).
    static void Release();
};

}  // namespace shell
