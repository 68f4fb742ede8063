#include "connection_string.h"

namespace ado::detail {

namespace {

bool sameKey(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void removeKey(Attributes& attributes, const QString& key) {
    std::erase_if(attributes, [&](const auto& a) { return sameKey(a.first, key); });
}

QString valueOf(const Attributes& attributes, const QString& key) {
    for (const auto& [k, v] : attributes)
        if (sameKey(k, key)) return v;
    return {};
}

bool isOdbcProvider(const QString& name) {
    return name.isEmpty() || name.startsWith(QLatin1String("MSDASQL"), Qt::CaseInsensitive);
}

}  // namespace

Attributes parseConnectionString(const QString& text) {
    Attributes result;
    int i = 0;
    const int n = int(text.size());
    while (i < n) {
        int eq = int(text.indexOf(QLatin1Char('='), i));
        if (eq < 0) break;
        QString key = text.mid(i, eq - i).trimmed();
        i = eq + 1;
        while (i < n && text[i] == QLatin1Char(' ')) ++i;
        QString value;
        if (i < n && text[i] == QLatin1Char('{')) {
            ++i;
            while (i < n) {
                if (text[i] == QLatin1Char('}')) {
                    if (i + 1 < n && text[i + 1] == QLatin1Char('}')) {
                        value += QLatin1Char('}');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += text[i++];
            }
            int semi = int(text.indexOf(QLatin1Char(';'), i));
            i = semi < 0 ? n : semi + 1;
        } else {
            int semi = int(text.indexOf(QLatin1Char(';'), i));
            value = text.mid(i, semi < 0 ? -1 : semi - i).trimmed();
            i = semi < 0 ? n : semi + 1;
        }
        if (!key.isEmpty()) result.emplace_back(key, value);
    }
    return result;
}

QString joinConnectionString(const Attributes& attributes) {
    QString out;
    for (const auto& [key, value] : attributes) {
        const bool braces = value.contains(QLatin1Char(';')) || value.contains(QLatin1Char('}')) ||
                            value.contains(QLatin1Char('{')) || value != value.trimmed();
        QString v = value;
        if (braces)
            v = QLatin1Char('{') + v.replace(QLatin1String("}"), QLatin1String("}}")) +
                QLatin1Char('}');
        out += key + QLatin1Char('=') + v + QLatin1Char(';');
    }
    return out;
}

DriverConnection driverConnection(const QString& text, const QString& user,
                                  const QString& password) {
    Attributes a = parseConnectionString(text);
    DriverConnection result;
    const QString provider = valueOf(a, QStringLiteral("Provider"));
    if (provider.startsWith(QLatin1String("MSDataShape"), Qt::CaseInsensitive)) {
        result.shaping = true;
        result.knownProvider = isOdbcProvider(valueOf(a, QStringLiteral("Data Provider")));
    } else {
        result.knownProvider = isOdbcProvider(provider);
    }
    for (const char* key : {"Provider", "Data Provider", "Persist Security Info"})
        removeKey(a, QString::fromLatin1(key));
    // The OLE DB names of the ODBC keywords.
    const std::pair<const char*, const char*> kRenames[] = {{"Data Source", "DSN"},
                                                            {"User ID", "UID"},
                                                            {"Password", "PWD"},
                                                            {"Initial Catalog", "DATABASE"}};
    for (auto& [key, value] : a)
        for (const auto& [from, to] : kRenames)
            if (sameKey(key, QString::fromLatin1(from))) key = QString::fromLatin1(to);
    if (!user.isEmpty()) {
        removeKey(a, QStringLiteral("UID"));
        a.emplace_back(QStringLiteral("UID"), user);
    }
    if (!password.isEmpty()) {
        removeKey(a, QStringLiteral("PWD"));
        a.emplace_back(QStringLiteral("PWD"), password);
    }
    result.odbcString = joinConnectionString(a);
    return result;
}

}  // namespace ado::detail
