#include "registry/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace registry {
namespace {

// A key with no values still exists in the registry; INI groups only exist through their
// entries, so an empty key holds this one entry, never shown as a value.
const QString kKeyMarker = QStringLiteral("@@");
// The default value of a key (the empty name).
const QString kDefaultName = QStringLiteral("@");
// Numbers are tagged so that they read back as numbers; a string that happens to start with a
// tag is tagged as a string.
const QString kDwordTag = QStringLiteral("dword:");
const QString kStringTag = QStringLiteral("str:");

QString configHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString dataHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QStringList levels(const QString& path) {
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// Splits Software\<maker>\<product>\<rest> into the profile file and the group inside it.
bool profileParts(const QString& path, QString& file, QStringList& rest) {
    const QStringList parts = levels(path);
    if (parts.size() < 3 || parts[0].compare(QLatin1String("Software"), Qt::CaseInsensitive) != 0)
        return false;
    file = configHome() + QLatin1Char('/') + parts[1] + QLatin1Char('/') + parts[2] +
           QStringLiteral(".ini");
    rest = parts.mid(3);
    return true;
}

struct Location {
    QString file;
    QStringList groups;  // the key's levels inside the file
};

Location locate(Hive hive, const QString& path) {
    Location loc;
    if (hive == Hive::CurrentUser && profileParts(path, loc.file, loc.groups)) return loc;
    loc.groups = levels(path);
    switch (hive) {
        case Hive::CurrentUser:
            loc.file = configHome() + QStringLiteral("/TALVEN/HKCU.ini");
            break;
        case Hive::ClassesRoot:
            loc.file = dataHome() + QStringLiteral("/TALVEN/registro/HKCR.ini");
            break;
        case Hive::LocalMachine:
            loc.file = dataHome() + QStringLiteral("/TALVEN/registro/HKLM.ini");
            break;
    }
    return loc;
}

// Creates the file for its user only before QSettings first writes it.
void ensurePrivateFile(const QString& file) {
    const QFileInfo info(file);
    QDir().mkpath(info.absolutePath());
    const QByteArray name = QFile::encodeName(file);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
}

class Store {
public:
    explicit Store(const Location& loc) : m_loc(loc), m_settings(loc.file, QSettings::IniFormat) {
        m_group = resolve();
    }

    bool keyExists() {
        if (m_group.isEmpty()) return QFileInfo::exists(m_loc.file);
        const QString parent = m_group.section(QLatin1Char('/'), 0, -2);
        const QString leaf = m_group.section(QLatin1Char('/'), -1);
        m_settings.beginGroup(parent);
        const bool found = m_settings.childGroups().contains(leaf);
        m_settings.endGroup();
        return found;
    }

    std::optional<QString> raw(const QString& name) {
        m_settings.beginGroup(m_group);
        const QString actual = findName(m_settings.childKeys(), storedName(name));
        std::optional<QString> out;
        if (!actual.isEmpty()) out = m_settings.value(actual).toString();
        m_settings.endGroup();
        return out;
    }

    void write(const QString& name, const QString& value) {
        ensurePrivateFile(m_loc.file);
        m_settings.beginGroup(m_group);
        const QStringList keys = m_settings.childKeys();
        QString actual = findName(keys, storedName(name));
        if (actual.isEmpty()) actual = storedName(name);
        m_settings.setValue(actual, value);
        if (keys.contains(kKeyMarker)) m_settings.remove(kKeyMarker);
        m_settings.endGroup();
        flush();
    }

    bool removeValue(const QString& name) {
        m_settings.beginGroup(m_group);
        const QStringList keys = m_settings.childKeys();
        const QString actual = findName(keys, storedName(name));
        const bool found = !actual.isEmpty();
        if (found) {
            m_settings.remove(actual);
            // The key itself stays, as in the registry.
            if (keys.size() == 1 && m_settings.childGroups().isEmpty())
                m_settings.setValue(kKeyMarker, QString());
        }
        m_settings.endGroup();
        if (found) flush();
        return found;
    }

    void createKey() {
        if (keyExists()) return;
        ensurePrivateFile(m_loc.file);
        m_settings.beginGroup(m_group);
        m_settings.setValue(kKeyMarker, QString());
        m_settings.endGroup();
        flush();
    }

    bool removeKey() {
        if (!keyExists()) return false;
        if (m_group.isEmpty())
            m_settings.clear();
        else
            m_settings.remove(m_group);
        flush();
        return true;
    }

    QStringList subkeys() {
        m_settings.beginGroup(m_group);
        const QStringList out = m_settings.childGroups();
        m_settings.endGroup();
        return out;
    }

    QStringList valueNames() {
        m_settings.beginGroup(m_group);
        QStringList out;
        for (const QString& k : m_settings.childKeys()) {
            if (k == kKeyMarker) continue;
            out << (k == kDefaultName ? QString() : k);
        }
        m_settings.endGroup();
        return out;
    }

private:
    static QString storedName(const QString& name) { return name.isEmpty() ? kDefaultName : name; }

    static QString findName(const QStringList& names, const QString& wanted) {
        for (const QString& n : names)
            if (n.compare(wanted, Qt::CaseInsensitive) == 0) return n;
        return QString();
    }

    // The key's group with the spelling of the levels that exist already.
    QString resolve() {
        QStringList spelled;
        bool existing = true;
        for (const QString& level : m_loc.groups) {
            QString actual;
            if (existing) {
                m_settings.beginGroup(spelled.join(QLatin1Char('/')));
                actual = findName(m_settings.childGroups(), level);
                m_settings.endGroup();
            }
            if (actual.isEmpty()) existing = false;
            spelled << (actual.isEmpty() ? level : actual);
        }
        return spelled.join(QLatin1Char('/'));
    }

    void flush() {
        m_settings.sync();
        ::chmod(QFile::encodeName(m_loc.file).constData(), 0600);
    }

    Location m_loc;
    QSettings m_settings;
    QString m_group;
};

}  // namespace

QString hiveFileFor(Hive hive, const QString& keyPath) {
    return locate(hive, keyPath).file;
}

std::optional<RegKey> RegKey::open(Hive hive, const QString& path) {
    if (!exists(hive, path)) return std::nullopt;
    return RegKey(hive, path);
}

RegKey RegKey::create(Hive hive, const QString& path) {
    Store(locate(hive, path)).createKey();
    return RegKey(hive, path);
}

bool RegKey::exists(Hive hive, const QString& path) {
    const Location loc = locate(hive, path);
    if (!QFileInfo::exists(loc.file)) return false;
    return Store(loc).keyExists();
}

bool RegKey::deleteTree(Hive hive, const QString& path) {
    return Store(locate(hive, path)).removeKey();
}

std::optional<QString> RegKey::queryString(const QString& name) const {
    const std::optional<QString> raw = Store(locate(m_hive, m_path)).raw(name);
    if (!raw || raw->startsWith(kDwordTag)) return std::nullopt;
    if (raw->startsWith(kStringTag)) return raw->mid(kStringTag.size());
    return raw;
}

std::optional<std::uint32_t> RegKey::queryDword(const QString& name) const {
    const std::optional<QString> raw = Store(locate(m_hive, m_path)).raw(name);
    if (!raw || !raw->startsWith(kDwordTag)) return std::nullopt;
    bool ok = false;
    const std::uint32_t v = raw->mid(kDwordTag.size()).toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    return v;
}

void RegKey::setString(const QString& name, const QString& value) {
    const bool tagged = value.startsWith(kDwordTag) || value.startsWith(kStringTag);
    Store(locate(m_hive, m_path)).write(name, tagged ? kStringTag + value : value);
}

void RegKey::setDword(const QString& name, std::uint32_t value) {
    Store(locate(m_hive, m_path))
        .write(name, kDwordTag + QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')));
}

bool RegKey::deleteValue(const QString& name) {
    return Store(locate(m_hive, m_path)).removeValue(name);
}

QStringList RegKey::subkeys() const {
    return Store(locate(m_hive, m_path)).subkeys();
}

QStringList RegKey::valueNames() const {
    return Store(locate(m_hive, m_path)).valueNames();
}

bool classesRootWritable() {
    const QString probe = QStringLiteral("QNEditor.Prueba");
    RegKey key = RegKey::create(Hive::ClassesRoot, probe);
    key.setString(QString(), QStringLiteral("1"));
    const bool ok = key.queryString(QString()).value_or(QString()) == QLatin1String("1");
    RegKey::deleteTree(Hive::ClassesRoot, probe);
    return ok;
}

}  // namespace registry
