#include "pkcs12.h"

#include "sign/errors.h"

#include <openssl/crypto.h>

namespace sign::pkcs12 {

namespace {

// The password's bytes, wiped when they go.
class Secret {
public:
    explicit Secret(const QString& text) : m_bytes(text.toUtf8()) {}
    ~Secret() { OPENSSL_cleanse(m_bytes.data(), size_t(m_bytes.size())); }
    const char* data() const { return m_bytes.constData(); }
    int size() const { return int(m_bytes.size()); }

private:
    QByteArray m_bytes;
};

}  // namespace

Contents open(const QByteArray& bytes, const QString& password) {
    ossl::init();
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    ossl::Pkcs12 p12(d2i_PKCS12(nullptr, &p, bytes.size()));
    if (!p12) {
        ossl::clearErrors();
        Raise(CRYPT_E_ASN1_BADTAG);
    }
    const Secret secret(password);
    if (PKCS12_mac_present(p12.get()) &&
        !PKCS12_verify_mac(p12.get(), secret.data(), secret.size())) {
        ossl::clearErrors();
        Raise(E_INVALID_PASSWORD);
    }
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    STACK_OF(X509)* ca = nullptr;
    const int ok = PKCS12_parse(p12.get(), secret.data(), &key, &cert, &ca);
    ossl::clearErrors();
    ossl::Certs chain(ca);
    Contents contents;
    contents.key = ossl::sharedKey(key);
    contents.certificate = Certificate(cert);
    X509_free(cert);
    if (!ok) Raise(E_INVALID_PASSWORD);
    for (int i = 0; i < sk_X509_num(chain.get()); ++i)
        contents.chain.emplace_back(sk_X509_value(chain.get(), i));
    // A file without the key's own certificate: its first certificate stands for it.
    if (contents.certificate.isNull() && !contents.chain.empty()) {
        contents.certificate = contents.chain.front();
        contents.chain.erase(contents.chain.begin());
    }
    if (contents.certificate.isNull()) Raise(CRYPT_E_NOT_FOUND);
    return contents;
}

}  // namespace sign::pkcs12
