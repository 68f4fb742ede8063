#include "testsupport/environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <cstdlib>

namespace testsupport {

TempEnvironment::TempEnvironment() {
    m_root.setAutoRemove(true);
    const QString base = m_root.path();
    for (const char* sub : {"home", "config", "data", "cache", "runtime"})
        QDir(base).mkpath(QString::fromLatin1(sub));
    ::chmod(QFile::encodeName(runtimeDir()).constData(), 0700);
    set("HOME", home());
    set("XDG_CONFIG_HOME", configHome());
    set("XDG_DATA_HOME", dataHome());
    set("XDG_CACHE_HOME", cacheHome());
    set("XDG_RUNTIME_DIR", runtimeDir());
    // unixODBC finds the user's data sources through the password database, not HOME.
    set("ODBCINI", home() + QStringLiteral("/.odbc.ini"));
}

TempEnvironment::~TempEnvironment() {
    for (const auto& [name, value] : m_saved) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
}

QString TempEnvironment::home() const {
    return m_root.path() + QStringLiteral("/home");
}
QString TempEnvironment::configHome() const {
    return m_root.path() + QStringLiteral("/config");
}
QString TempEnvironment::dataHome() const {
    return m_root.path() + QStringLiteral("/data");
}
QString TempEnvironment::cacheHome() const {
    return m_root.path() + QStringLiteral("/cache");
}
QString TempEnvironment::runtimeDir() const {
    return m_root.path() + QStringLiteral("/runtime");
}

void TempEnvironment::set(const char* name, const QString& value) {
    if (!m_saved.count(name)) {
        const char* old = std::getenv(name);
        m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    ::setenv(name, QFile::encodeName(value).constData(), 1);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

}  // namespace testsupport
