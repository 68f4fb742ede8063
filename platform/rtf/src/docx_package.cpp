#include "docx_package.h"

#include <zip.h>

#include <QDir>
#include <QUrl>
#include <QXmlStreamReader>

namespace rtf::docx {

Package::Package(const QByteArray& data) : m_data(data) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(m_data.constData(), zip_uint64_t(m_data.size()), 0, &error);
    if (source) {
        m_zip = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (!m_zip) zip_source_free(source);
    }
    zip_error_fini(&error);
    if (!m_zip) {
        m_error = QStringLiteral("no es un paquete DOCX");
    } else if (zip_get_num_entries(m_zip, 0) > kMaxEntries) {
        zip_discard(m_zip);
        m_zip = nullptr;
        m_error = QStringLiteral("el paquete DOCX tiene demasiadas partes");
    }
}

Package::~Package() {
    if (m_zip) zip_discard(m_zip);
}

std::optional<QByteArray> Package::part(const QString& name) {
    if (!m_zip) return std::nullopt;
    const QByteArray path = name.toUtf8();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(m_zip, path.constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return std::nullopt;
    if (stat.size > zip_uint64_t(kMaxUnpackedBytes - m_unpacked)) {
        m_overBudget = true;
        m_error = QStringLiteral("el paquete DOCX descomprimido es demasiado grande");
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen(m_zip, path.constData(), 0);
    if (!file) return std::nullopt;
    // The size is the one the archive declares; reading stops there whatever the data holds.
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    if (read < 0 || zip_uint64_t(read) != stat.size) return std::nullopt;
    m_unpacked += read;
    return bytes;
}

namespace {

QString relationsPartOf(const QString& sourcePart) {
    if (sourcePart.isEmpty()) return QStringLiteral("_rels/.rels");
    const qsizetype slash = sourcePart.lastIndexOf(QLatin1Char('/'));
    return sourcePart.left(slash + 1) + QStringLiteral("_rels/") + sourcePart.mid(slash + 1) +
           QStringLiteral(".rels");
}

// A target relative to the source part's folder, or absolute from the package's root, as the
// name of a part.
QString partName(const QString& sourcePart, const QString& target) {
    const QString decoded = QUrl::fromPercentEncoding(target.toUtf8());
    if (decoded.startsWith(QLatin1Char('/'))) return QDir::cleanPath(decoded.mid(1));
    const QString folder = sourcePart.left(sourcePart.lastIndexOf(QLatin1Char('/')) + 1);
    return QDir::cleanPath(folder + decoded);
}

}  // namespace

Relations readRelations(Package& package, const QString& sourcePart) {
    Relations relations;
    const auto bytes = package.part(relationsPartOf(sourcePart));
    if (!bytes) return relations;
    QXmlStreamReader xml(*bytes);
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("Relationship")) {
            if (xml.name() != QLatin1String("Relationships")) xml.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes a = xml.attributes();
        const QString target = a.value(QLatin1String("Target")).toString();
        const bool external = a.value(QLatin1String("TargetMode")) == QLatin1String("External");
        relations[a.value(QLatin1String("Id")).toString()] = {
            external ? target : partName(sourcePart, target),
            a.value(QLatin1String("Type")).toString().section(QLatin1Char('/'), -1)};
        xml.skipCurrentElement();
    }
    return relations;
}

}  // namespace rtf::docx
