#include "com/class_registry.h"

#include "registry/registry.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace com {

using registry::Hive;
using registry::RegKey;

namespace {

QString classKey(const CLSID& clsid) {
    return QStringLiteral("CLSID\\") + StringFromGUID(clsid);
}

void writeCommon(const CLSID& clsid, const QString& name, const QString& progId,
                 const GUID& libid) {
    const QString key = classKey(clsid);
    RegKey::create(Hive::ClassesRoot, key).setString(QString(), name);
    if (!progId.isEmpty()) {
        RegKey::create(Hive::ClassesRoot, key + QStringLiteral("\\ProgID")).setString({}, progId);
        RegKey::create(Hive::ClassesRoot, progId).setString(QString(), name);
        RegKey::create(Hive::ClassesRoot, progId + QStringLiteral("\\CLSID"))
            .setString(QString(), StringFromGUID(clsid));
    }
    if (!libid.isNull())
        RegKey::create(Hive::ClassesRoot, key + QStringLiteral("\\TypeLib"))
            .setString(QString(), StringFromGUID(libid));
}

// The bus reads Exec= with shell-like quoting.
QString quotedForExec(const QString& path) {
    QString escaped = path;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

}  // namespace

QString serviceFilePath(const QString& progId) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/dbus-1/services/") + progId + QStringLiteral(".service");
}

QString factoryPath(const QString& progId) {
    return QLatin1Char('/') + QString(progId).replace(QLatin1Char('.'), QLatin1Char('/'));
}

void registerInprocClass(const InprocClass& c) {
    writeCommon(c.clsid, c.name, c.progId, c.libid);
    RegKey server =
        RegKey::create(Hive::ClassesRoot, classKey(c.clsid) + QStringLiteral("\\InprocServer32"));
    server.setString(QString(), c.libraryPath);
    server.setString(QStringLiteral("ThreadingModel"), c.threadingModel);
}

bool registerLocalClass(const LocalClass& c) {
    writeCommon(c.clsid, c.name, c.progId, c.libid);
    RegKey::create(Hive::ClassesRoot, classKey(c.clsid) + QStringLiteral("\\LocalServer32"))
        .setString(QString(),
                   quotedForExec(c.executablePath) + QLatin1Char(' ') + kAutomationSwitch);
    if (!c.appid.isNull())
        RegKey::create(Hive::ClassesRoot, classKey(c.clsid))
            .setString(QStringLiteral("AppID"), StringFromGUID(c.appid));

    const QString path = serviceFilePath(c.progId);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QString text = QStringLiteral("[D-BUS Service]\nName=%1\nExec=%2 %3\n")
                             .arg(c.progId, quotedForExec(c.executablePath), kAutomationSwitch);
    file.write(text.toUtf8());
    return file.commit();
}

void unregisterClass(const CLSID& clsid) {
    const QString key = classKey(clsid);
    if (auto progIdKey = RegKey::open(Hive::ClassesRoot, key + QStringLiteral("\\ProgID"))) {
        if (auto progId = progIdKey->queryString(QString()); progId && !progId->isEmpty()) {
            RegKey::deleteTree(Hive::ClassesRoot, *progId);
            if (RegKey::exists(Hive::ClassesRoot, key + QStringLiteral("\\LocalServer32")))
                QFile::remove(serviceFilePath(*progId));
        }
    }
    RegKey::deleteTree(Hive::ClassesRoot, key);
}

std::optional<ClassLocation> findClass(const CLSID& clsid) {
    const QString key = classKey(clsid);
    if (!RegKey::exists(Hive::ClassesRoot, key)) return std::nullopt;
    ClassLocation where;
    if (auto k = RegKey::open(Hive::ClassesRoot, key + QStringLiteral("\\ProgID")))
        where.progId = k->queryString(QString()).value_or(QString());
    if (auto k = RegKey::open(Hive::ClassesRoot, key + QStringLiteral("\\InprocServer32")))
        where.inprocLibrary = k->queryString(QString()).value_or(QString());
    where.localServer = RegKey::exists(Hive::ClassesRoot, key + QStringLiteral("\\LocalServer32"));
    if (where.inprocLibrary.isEmpty() && !where.localServer) return std::nullopt;
    return where;
}

}  // namespace com
