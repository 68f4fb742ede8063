#pragma once
// Opening a PKCS #12 file under its password.

#include "ossl.h"
#include "sign/certificate.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace sign::pkcs12 {

struct Contents {
    Certificate certificate;
    std::shared_ptr<EVP_PKEY> key;  // null when the file holds none
    std::vector<Certificate> chain;
};

// Raises CRYPT_E_ASN1_BADTAG when the bytes are no PKCS #12, E_INVALID_PASSWORD when the
// password does not open them, CRYPT_E_NOT_FOUND when they hold no certificate.
Contents open(const QByteArray& bytes, const QString& password);

}  // namespace sign::pkcs12
