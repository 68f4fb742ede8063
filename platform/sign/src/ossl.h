#pragma once
// Owning handles for the OpenSSL objects the component uses, and the few conversions between
// them and Qt's types.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <memory>

namespace sign::ossl {

template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using Handle = std::unique_ptr<T, Deleter<T, Free>>;

inline void freeCerts(STACK_OF(X509) * s) {
    sk_X509_pop_free(s, X509_free);
}

using Bio = Handle<BIO, BIO_free_all>;
using Cms = Handle<CMS_ContentInfo, CMS_ContentInfo_free>;
using Pkcs12 = Handle<PKCS12, PKCS12_free>;
using Store = Handle<X509_STORE, X509_STORE_free>;
using StoreCtx = Handle<X509_STORE_CTX, X509_STORE_CTX_free>;
using Time = Handle<ASN1_TIME, ASN1_TIME_free>;
using Certs = Handle<STACK_OF(X509), freeCerts>;

// Loads the default and legacy providers once, so that PKCS #12 files of older tools open.
void init();

Bio memoryBio(const QByteArray& bytes);
QByteArray bioBytes(BIO* bio);

std::shared_ptr<EVP_PKEY> sharedKey(EVP_PKEY* key);  // takes ownership

QDateTime toDateTime(const ASN1_TIME* time);
Time fromDateTime(const QDateTime& dateTime);

// The signed bytes of a text content.
QByteArray utf16le(const QString& text);

// Forgets what the OpenSSL error queue holds, after a failure that has been turned into a code.
void clearErrors();

}  // namespace sign::ossl
