#pragma once
// The parts of an Open Packaging (zip) file, read from memory.

#include <QByteArray>
#include <QString>
#include <optional>

struct zip;

namespace rtf {

class ZipPackage {
public:
    explicit ZipPackage(const QByteArray& data);
    ~ZipPackage();
    ZipPackage(const ZipPackage&) = delete;
    ZipPackage& operator=(const ZipPackage&) = delete;

    bool isOpen() const { return m_zip != nullptr; }
    // The part's bytes; nothing when it is missing or larger than the limit.
    std::optional<QByteArray> part(const QString& name) const;

private:
    QByteArray m_data;  // libzip reads from this buffer for the package's lifetime
    zip* m_zip = nullptr;
};

}  // namespace rtf
