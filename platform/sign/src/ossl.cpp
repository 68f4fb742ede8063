#include "ossl.h"

#include <openssl/err.h>
#include <openssl/provider.h>

#include <mutex>

namespace sign::ossl {

void init() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Loading "legacy" alone would leave only its algorithms: "default" is loaded first.
        OSSL_PROVIDER_load(nullptr, "default");
        OSSL_PROVIDER_load(nullptr, "legacy");
        ERR_clear_error();
    });
}

Bio memoryBio(const QByteArray& bytes) {
    // A copy, so that the BIO may outlive the caller's array.
    Bio bio(BIO_new(BIO_s_mem()));
    // The end of the bytes is the end of the data, not "try again later".
    if (bio) BIO_set_mem_eof_return(bio.get(), 0);
    if (bio && !bytes.isEmpty()) BIO_write(bio.get(), bytes.constData(), int(bytes.size()));
    return bio;
}

QByteArray bioBytes(BIO* bio) {
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    return n > 0 ? QByteArray(data, n) : QByteArray();
}

std::shared_ptr<EVP_PKEY> sharedKey(EVP_PKEY* key) {
    return key ? std::shared_ptr<EVP_PKEY>(key, EVP_PKEY_free) : nullptr;
}

QDateTime toDateTime(const ASN1_TIME* time) {
    struct tm t = {};
    if (!time || !ASN1_TIME_to_tm(time, &t)) return {};
    const QDate date(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    return QDateTime(date, QTime(t.tm_hour, t.tm_min, t.tm_sec), Qt::UTC).toLocalTime();
}

Time fromDateTime(const QDateTime& dateTime) {
    // UTCTime up to 2049, GeneralizedTime after, as the encoding rules want.
    return Time(ASN1_TIME_set(nullptr, static_cast<time_t>(dateTime.toSecsSinceEpoch())));
}

QByteArray utf16le(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

void clearErrors() {
    ERR_clear_error();
}

}  // namespace sign::ossl
