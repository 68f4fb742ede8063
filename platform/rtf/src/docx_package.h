#pragma once
// The parts of a ".docx" package (a zip file), read from memory within fixed limits, and the
// relationships that tie them together.

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>

struct zip;

namespace rtf::docx {

// A package with more entries than this is refused outright.
constexpr long long kMaxEntries = 10000;
// All parts read from one package together, counting a part each time it is read: a small
// package must not unpack into gigabytes, and a part referenced over and over must not make the
// reading quadratic.
constexpr long long kMaxUnpackedBytes = 256LL * 1024 * 1024;

class Package {
public:
    explicit Package(const QByteArray& data);
    ~Package();
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    bool isOpen() const { return m_zip != nullptr; }
    // Why the package could not be opened, or why a part was refused for its size.
    const QString& error() const { return m_error; }
    bool overBudget() const { return m_overBudget; }

    // The part's bytes; nothing when it is missing, damaged or beyond the limits.
    std::optional<QByteArray> part(const QString& name);

private:
    QByteArray m_data;  // libzip reads from this buffer for the package's lifetime
    zip* m_zip = nullptr;
    long long m_unpacked = 0;
    bool m_overBudget = false;
    QString m_error;
};

struct Relation {
    QString target;  // a part name inside the package, or an outside address
    QString type;    // the last segment of the relationship's type ("image", "header"...)
};
using Relations = std::map<QString, Relation>;  // by relationship id

// The relationships of a part; an empty name gives the package's own.
Relations readRelations(Package& package, const QString& sourcePart);

}  // namespace rtf::docx
