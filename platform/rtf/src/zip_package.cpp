#include "zip_package.h"

#include <zip.h>

namespace rtf {

namespace {

// A part larger than this is refused: a small package must not unpack into gigabytes.
constexpr zip_uint64_t kMaxPartSize = 256u * 1024 * 1024;

}  // namespace

ZipPackage::ZipPackage(const QByteArray& data) : m_data(data) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(m_data.constData(), zip_uint64_t(m_data.size()), 0, &error);
    if (source) {
        m_zip = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (!m_zip) zip_source_free(source);
    }
    zip_error_fini(&error);
}

ZipPackage::~ZipPackage() {
    if (m_zip) zip_discard(m_zip);
}

std::optional<QByteArray> ZipPackage::part(const QString& name) const {
    if (!m_zip) return std::nullopt;
    const QByteArray path = name.toUtf8();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(m_zip, path.constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        stat.size > kMaxPartSize)
        return std::nullopt;
    zip_file_t* file = zip_fopen(m_zip, path.constData(), 0);
    if (!file) return std::nullopt;
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    if (read < 0 || zip_uint64_t(read) != stat.size) return std::nullopt;
    return bytes;
}

}  // namespace rtf
