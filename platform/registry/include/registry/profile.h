#pragma once
// The application's per-user profile: the framework's profile functions over the registry key
// Software\<company>\<application>\<section>. A string written empty deletes the value, as the
// framework does.

#include <QString>

namespace registry {

class Profile {
public:
    Profile(QString company, QString application);

    QString GetProfileString(const QString& section, const QString& entry,
                             const QString& defaultValue = QString()) const;
    int GetProfileInt(const QString& section, const QString& entry, int defaultValue) const;
    bool WriteProfileString(const QString& section, const QString& entry, const QString& value);
    bool WriteProfileInt(const QString& section, const QString& entry, int value);
    bool DeleteProfileValue(const QString& section, const QString& entry);

    QString keyPath(const QString& section) const;  // Software\company\application\section
    const QString& company() const { return m_company; }
    const QString& application() const { return m_application; }

private:
    QString m_company;
    QString m_application;
};

}  // namespace registry
