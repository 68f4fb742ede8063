#include "bridge.h"

namespace com::detail {

namespace {

QString memberNameOf(const MemberInfo& m) {
    return QString::fromUtf8(m.name.data(), qsizetype(m.name.size()));
}

QString typedXml(const TypedInterface& t) {
    QString xml = QStringLiteral("  <interface name=\"%1\">\n").arg(t.name);
    for (const MemberInfo& m : t.members) {
        if (m.kind == MemberKind::Property) {
            xml += QStringLiteral("    <property name=\"%1\" type=\"%2\" access=\"readwrite\"/>\n")
                       .arg(memberNameOf(m), signatureOf(m.result));
            continue;
        }
        xml += QStringLiteral("    <method name=\"%1\">\n").arg(memberNameOf(m));
        for (int i = 0; i < m.paramCount(); ++i)
            xml += QStringLiteral("      <arg type=\"%1\" direction=\"in\"/>\n")
                       .arg(signatureOf(m.params[i]));
        if (m.result != VarKind::None)
            xml += QStringLiteral("      <arg type=\"%1\" direction=\"out\"/>\n")
                       .arg(signatureOf(m.result));
        xml += QStringLiteral("    </method>\n");
    }
    return xml + QStringLiteral("  </interface>\n");
}

const QString kDispatchXml = QStringLiteral(
    "  <interface name=\"talven.automation.Dispatch\">\n"
    "    <method name=\"GetIDsOfNames\"><arg type=\"s\" direction=\"in\"/>"
    "<arg type=\"i\" direction=\"out\"/></method>\n"
    "    <method name=\"Invoke\"><arg type=\"i\" direction=\"in\"/><arg type=\"u\" "
    "direction=\"in\"/>"
    "<arg type=\"av\" direction=\"in\"/><arg type=\"v\" direction=\"out\"/></method>\n"
    "    <method name=\"Release\"/>\n"
    "  </interface>\n");

const QString kFactoryXml = QStringLiteral(
    "  <interface name=\"talven.automation.ClassFactory\">\n"
    "    <method name=\"CreateInstance\"><arg type=\"o\" direction=\"out\"/></method>\n"
    "  </interface>\n");

}  // namespace

QString Bridge::introspect(const QString& path) const {
    if (m_factories.count(path)) {
        QString xml = kFactoryXml;
        for (const auto& [p, e] : m_exports)
            if (p.startsWith(path + QLatin1Char('/')))
                xml += QStringLiteral("  <node name=\"%1\"/>\n").arg(p.mid(path.size() + 1));
        return xml;
    }
    auto it = m_exports.find(path);
    if (it == m_exports.end()) return QString();
    QString xml = kDispatchXml;
    if (!it->second.typed.name.isEmpty()) xml += typedXml(it->second.typed);
    return xml;
}

}  // namespace com::detail
