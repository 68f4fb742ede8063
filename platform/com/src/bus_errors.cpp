#include "bridge.h"

namespace com::detail {

using oleaut::AutomationError;

// An automation error travels as the error talven.automation.Error whose message holds the code,
// the source and the description, one a line; the bus's own errors become the codes a client of
// the platform would have seen for them.
QDBusMessage errorReply(const QDBusMessage& call, const AutomationError& e) {
    const QString text = QStringLiteral("0x%1\n%2\n%3")
                             .arg(static_cast<std::uint32_t>(e.code()), 8, 16, QLatin1Char('0'))
                             .arg(e.source(), e.description());
    return call.createErrorReply(kErrorName, text);
}

AutomationError errorFromReply(const QDBusMessage& reply) {
    const QString name = reply.errorName();
    const QString text = reply.errorMessage();
    if (name == kErrorName) {
        const QString codeText = text.section(QLatin1Char('\n'), 0, 0);
        const QString source = text.section(QLatin1Char('\n'), 1, 1);
        const QString description = text.section(QLatin1Char('\n'), 2);
        bool ok = false;
        const auto code = static_cast<HRESULT>(codeText.toUInt(&ok, 16));
        if (ok) return AutomationError(code, source, description);
    }
    HRESULT code = oleaut::E_FAIL;
    if (name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
        name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner") ||
        name.startsWith(QLatin1String("org.freedesktop.DBus.Error.Spawn")))
        code = oleaut::CO_E_SERVER_EXEC_FAILURE;
    else if (name == QLatin1String("org.freedesktop.DBus.Error.UnknownObject") ||
             name == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
             name == QLatin1String("org.freedesktop.DBus.Error.Disconnected"))
        code = oleaut::RPC_E_DISCONNECTED;
    else if (name == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
        code = oleaut::DISP_E_MEMBERNOTFOUND;
    else if (name == QLatin1String("org.freedesktop.DBus.Error.AccessDenied"))
        code = oleaut::E_ACCESSDENIED;
    return AutomationError(
        code, QStringLiteral("com"),
        oleaut::systemMessage(code) + QStringLiteral(" (") + text + QLatin1Char(')'));
}

}  // namespace com::detail
