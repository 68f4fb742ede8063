#include "registry/profile.h"

#include "registry/registry.h"

namespace registry {

Profile::Profile(QString company, QString application)
    : m_company(std::move(company)), m_application(std::move(application)) {}

QString Profile::keyPath(const QString& section) const {
    return QStringLiteral("Software\\%1\\%2\\%3").arg(m_company, m_application, section);
}

QString Profile::GetProfileString(const QString& section, const QString& entry,
                                  const QString& defaultValue) const {
    const auto key = RegKey::open(Hive::CurrentUser, keyPath(section));
    if (!key) return defaultValue;
    return key->queryString(entry).value_or(defaultValue);
}

int Profile::GetProfileInt(const QString& section, const QString& entry, int defaultValue) const {
    const auto key = RegKey::open(Hive::CurrentUser, keyPath(section));
    if (!key) return defaultValue;
    const auto v = key->queryDword(entry);
    return v ? static_cast<int>(*v) : defaultValue;
}

bool Profile::WriteProfileString(const QString& section, const QString& entry,
                                 const QString& value) {
    if (value.isEmpty()) {
        DeleteProfileValue(section, entry);
        return true;
    }
    RegKey::create(Hive::CurrentUser, keyPath(section)).setString(entry, value);
    return true;
}

bool Profile::WriteProfileInt(const QString& section, const QString& entry, int value) {
    RegKey::create(Hive::CurrentUser, keyPath(section))
        .setDword(entry, static_cast<std::uint32_t>(value));
    return true;
}

bool Profile::DeleteProfileValue(const QString& section, const QString& entry) {
    auto key = RegKey::open(Hive::CurrentUser, keyPath(section));
    return key && key->deleteValue(entry);
}

}  // namespace registry
