#include "com/type_library.h"

#include "typelib_keys.h"

#include "registry/registry.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <vector>

namespace com {

using registry::Hive;
using registry::RegKey;

namespace {

QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QString versionText(const TypeLibInfo& l) {
    return QStringLiteral("%1.%2").arg(l.major).arg(l.minor);
}

QJsonObject memberJson(const MemberInfo& m) {
    QJsonArray params;
    for (int i = 0; i < m.paramCount(); ++i) {
        QString type = QString::fromLatin1(varKindName(m.params[i]));
        if (m.isByRef(i)) type += QStringLiteral("&");
        params.append(type);
    }
    return {{QStringLiteral("id"), qint64(m.id)},
            {QStringLiteral("name"), text(m.name)},
            {QStringLiteral("kind"),
             m.kind == MemberKind::Method ? QStringLiteral("method") : QStringLiteral("property")},
            {QStringLiteral("params"), params},
            {QStringLiteral("result"), QString::fromLatin1(varKindName(m.result))}};
}

QJsonObject interfaceJson(const InterfaceInfo& i) {
    std::vector<const MemberInfo*> members;
    for (const MemberInfo& m : i.members) members.push_back(&m);
    std::sort(members.begin(), members.end(), [](auto a, auto b) { return a->id < b->id; });
    QJsonArray list;
    for (const MemberInfo* m : members) list.append(memberJson(*m));
    return {{QStringLiteral("iid"), StringFromGUID(i.iid)},
            {QStringLiteral("name"), text(i.name)},
            {QStringLiteral("dual"), i.dual},
            {QStringLiteral("members"), list}};
}

QJsonObject libraryJson(const TypeLibInfo& l) {
    QJsonArray interfaces, classes;
    for (const InterfaceInfo& i : l.interfaces) interfaces.append(interfaceJson(i));
    for (const CoClassInfo& c : l.classes)
        classes.append(
            QJsonObject{{QStringLiteral("clsid"), StringFromGUID(c.clsid)},
                        {QStringLiteral("name"), text(c.name)},
                        {QStringLiteral("progid"), text(c.progId)},
                        {QStringLiteral("default"), StringFromGUID(c.defaultInterface)}});
    return {{QStringLiteral("libid"), StringFromGUID(l.libid)},
            {QStringLiteral("name"), text(l.name)},
            {QStringLiteral("version"), versionText(l)},
            {QStringLiteral("interfaces"), interfaces},
            {QStringLiteral("classes"), classes}};
}

QString libraryKey(const GUID& libid, int major, int minor) {
    return QStringLiteral("TypeLib\\%1\\%2.%3").arg(StringFromGUID(libid)).arg(major).arg(minor);
}

}  // namespace

QByteArray writeTypeLibrary(const TypeLibInfo& library) {
    return QJsonDocument(libraryJson(library)).toJson(QJsonDocument::Indented);
}

void writeTypeLibKeys(const TypeLibInfo& l, const QString& path) {
    const QString key = libraryKey(l.libid, l.major, l.minor);
    RegKey::create(Hive::ClassesRoot, key).setString(QString(), text(l.name));
    RegKey::create(Hive::ClassesRoot, key + QStringLiteral("\\0\\linux"))
        .setString(QString(), path);
    for (const InterfaceInfo& i : l.interfaces) {
        const QString ikey = QStringLiteral("Interface\\") + StringFromGUID(i.iid);
        RegKey::create(Hive::ClassesRoot, ikey).setString(QString(), text(i.name));
        RegKey tl = RegKey::create(Hive::ClassesRoot, ikey + QStringLiteral("\\TypeLib"));
        tl.setString(QString(), StringFromGUID(l.libid));
        tl.setString(QStringLiteral("Version"), versionText(l));
    }
}

HRESULT RegisterTypeLib(const QString& path, const TypeLibInfo& expected) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return TYPE_E_CANTLOADLIBRARY;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return TYPE_E_CANTLOADLIBRARY;
    if (doc.object() != libraryJson(expected)) return TYPE_E_INVDATAREAD;
    writeTypeLibKeys(expected, QFileInfo(path).absoluteFilePath());
    return oleaut::S_OK;
}

void UnRegisterTypeLib(const TypeLibInfo& l) {
    RegKey::deleteTree(Hive::ClassesRoot, libraryKey(l.libid, l.major, l.minor));
    if (auto root =
            RegKey::open(Hive::ClassesRoot, QStringLiteral("TypeLib\\") + StringFromGUID(l.libid));
        root && root->subkeys().isEmpty())
        RegKey::deleteTree(Hive::ClassesRoot, root->path());
    for (const InterfaceInfo& i : l.interfaces)
        RegKey::deleteTree(Hive::ClassesRoot,
                           QStringLiteral("Interface\\") + StringFromGUID(i.iid));
}

QString QueryPathOfRegTypeLib(const GUID& libid, int major, int minor) {
    auto k = RegKey::open(Hive::ClassesRoot,
                          libraryKey(libid, major, minor) + QStringLiteral("\\0\\linux"));
    return k ? k->queryString(QString()).value_or(QString()) : QString();
}

}  // namespace com
