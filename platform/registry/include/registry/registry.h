#pragma once
// The registry: hives of keys holding named string and 32-bit values, kept in INI files.
//
//   current user, Software\<maker>\<product>\<section>  →  $XDG_CONFIG_HOME/<maker>/<product>.ini,
//                                                          one group per section
//   current user, any other key                         →  $XDG_CONFIG_HOME/TALVEN/HKCU.ini
//   class root                                          →  $XDG_DATA_HOME/TALVEN/registro/HKCR.ini
//   machine                                             →  $XDG_DATA_HOME/TALVEN/registro/HKLM.ini
//
// Key paths use "\" between levels, as the registry does; key and value names are compared
// without regard to case and keep the spelling they were first written with. The empty value
// name is the key's default value. As in the registry, every write is in the file when the call
// returns (another process sees it at once), and processes writing at the same time lose
// neither's values. The files are readable and writable by their user only: the profile holds
// connection passwords.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace registry {

enum class Hive { CurrentUser, ClassesRoot, LocalMachine };

// The file that holds a key.
QString hiveFileFor(Hive hive, const QString& keyPath);

class RegKey {
public:
    // The key when it exists.
    static std::optional<RegKey> open(Hive hive, const QString& path);
    // The key, made with its parents when missing.
    static RegKey create(Hive hive, const QString& path);
    static bool exists(Hive hive, const QString& path);
    // Deletes the key with its subkeys and values; false when there was none.
    static bool deleteTree(Hive hive, const QString& path);

    Hive hive() const { return m_hive; }
    const QString& path() const { return m_path; }

    std::optional<QString> queryString(const QString& name) const;
    std::optional<std::uint32_t> queryDword(const QString& name) const;
    void setString(const QString& name, const QString& value);
    void setDword(const QString& name, std::uint32_t value);
    bool deleteValue(const QString& name);

    QStringList subkeys() const;
    QStringList valueNames() const;

private:
    RegKey(Hive hive, QString path) : m_hive(hive), m_path(std::move(path)) {}
    Hive m_hive;
    QString m_path;
};

// A probe used at start-up: can keys be written under the class root?
bool classesRootWritable();

}  // namespace registry
