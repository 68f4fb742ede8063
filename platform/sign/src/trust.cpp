#include "trust.h"

#include "sign/errors.h"
#include "sign/store.h"

#include <QDir>
#include <QFile>

#include <openssl/pem.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

namespace sign::trust {

namespace {

void addRootFile(X509_STORE* store, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = file.readAll();
    ossl::Bio bio = ossl::memoryBio(bytes);
    int added = 0;
    while (X509* x = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr)) {
        X509_STORE_add_cert(store, x);
        X509_free(x);
        ++added;
    }
    if (added == 0) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
        if (X509* x = d2i_X509(nullptr, &p, bytes.size())) {
            X509_STORE_add_cert(store, x);
            X509_free(x);
        }
    }
    ossl::clearErrors();
}

HRESULT codeFor(int error) {
    switch (error) {
        case X509_V_ERR_CERT_HAS_EXPIRED:
        case X509_V_ERR_CERT_NOT_YET_VALID:
            return CERT_E_EXPIRED;
        case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
        case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
        case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
        case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
        case X509_V_ERR_CERT_UNTRUSTED:
            return CERT_E_UNTRUSTEDROOT;
        case X509_V_ERR_CERT_REVOKED:
            return CERT_E_REVOKED;
        case X509_V_ERR_INVALID_PURPOSE:
        case X509_V_ERR_KEYUSAGE_NO_DIGITAL_SIGNATURE:
            return CERT_E_WRONG_USAGE;
        default:
            return CERT_E_CHAINING;
    }
}

}  // namespace

ossl::Store trustedRoots() {
    ossl::init();
    ossl::Store store(X509_STORE_new());
    X509_STORE_set_default_paths(store.get());
    const QDir roots(Store::TrustedRootsFolder());
    for (const QString& name : roots.entryList(QDir::Files, QDir::Name))
        addRootFile(store.get(), roots.filePath(name));
    ossl::clearErrors();
    return store;
}

HRESULT checkChain(X509* certificate, STACK_OF(X509) * untrusted, const QDateTime& when, Use use) {
    ossl::Store store = trustedRoots();
    ossl::StoreCtx ctx(X509_STORE_CTX_new());
    if (!ctx || !X509_STORE_CTX_init(ctx.get(), store.get(), certificate, untrusted))
        return CERT_E_CHAINING;
    X509_VERIFY_PARAM* param = X509_STORE_CTX_get0_param(ctx.get());
    X509_VERIFY_PARAM_set_time(param, static_cast<time_t>(when.toSecsSinceEpoch()));
    const int ok = X509_verify_cert(ctx.get());
    const int error = X509_STORE_CTX_get_error(ctx.get());
    ossl::clearErrors();
    if (ok != 1) return codeFor(error);
    if (use == Use::Any) return 0;
    const uint32_t flags = X509_get_extension_flags(certificate);
    if ((flags & EXFLAG_KUSAGE) &&
        !(X509_get_key_usage(certificate) & (KU_DIGITAL_SIGNATURE | KU_NON_REPUDIATION)))
        return CERT_E_WRONG_USAGE;
    return 0;
}

}  // namespace sign::trust
