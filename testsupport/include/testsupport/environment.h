#pragma once
// A private set of XDG folders, HOME and ODBC user data sources for one test, so that settings,
// registrations and data never leak between tests or into the machine.

#include <QString>
#include <QTemporaryDir>

#include <map>
#include <optional>
#include <string>

namespace testsupport {

class TempEnvironment {
public:
    TempEnvironment();   // creates the folders and points the variables at them
    ~TempEnvironment();  // restores the previous values; the folders go with it
    TempEnvironment(const TempEnvironment&) = delete;
    TempEnvironment& operator=(const TempEnvironment&) = delete;

    QString root() const { return m_root.path(); }
    QString home() const;
    QString configHome() const;  // XDG_CONFIG_HOME
    QString dataHome() const;    // XDG_DATA_HOME
    QString cacheHome() const;   // XDG_CACHE_HOME
    QString runtimeDir() const;  // XDG_RUNTIME_DIR, mode 0700

private:
    void set(const char* name, const QString& value);
    QTemporaryDir m_root;
    std::map<std::string, std::optional<std::string>> m_saved;
};

// Writes a file with the given bytes, creating its folders.
bool writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

}  // namespace testsupport
