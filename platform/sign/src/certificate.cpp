#include "sign/certificate.h"

#include "ossl.h"
#include "sign/dialogs.h"
#include "sign/errors.h"
#include "trust.h"

#include "framework/interaction.h"

#include <QCryptographicHash>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace sign {

namespace {

QString readable(const X509_NAME* name) {
    ossl::Bio bio(BIO_new(BIO_s_mem()));
    X509_NAME_print_ex(bio.get(), name, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
    return QString::fromUtf8(ossl::bioBytes(bio.get()));
}

QString entry(const X509_NAME* name, int nid) {
    const int at = X509_NAME_get_index_by_NID(name, nid, -1);
    if (at < 0) return {};
    const ASN1_STRING* data = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, at));
    unsigned char* utf8 = nullptr;
    const int n = ASN1_STRING_to_UTF8(&utf8, data);
    if (n < 0) return {};
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(utf8), n);
    OPENSSL_free(utf8);
    return text;
}

// The name a person knows the holder by: its common name, else its unit, organisation or mail.
QString simpleName(const X509_NAME* name) {
    for (int nid : {NID_commonName, NID_organizationalUnitName, NID_organizationName,
                    NID_pkcs9_emailAddress}) {
        const QString text = entry(name, nid);
        if (!text.isEmpty()) return text;
    }
    return {};
}

QString hexUpper(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex()).toUpper();
}

QString keyUsageText(X509* x) {
    if (!(X509_get_extension_flags(x) & EXFLAG_KUSAGE)) return QStringLiteral("(todos)");
    struct Usage {
        uint32_t bit;
        const char* text;
    };
    static constexpr Usage kUsages[] = {
        {KU_DIGITAL_SIGNATURE, "Firma digital"},
        {KU_NON_REPUDIATION, "Sin repudio"},
        {KU_KEY_ENCIPHERMENT, "Cifrado de clave"},
        {KU_DATA_ENCIPHERMENT, "Cifrado de datos"},
        {KU_KEY_AGREEMENT, "Acuerdo de claves"},
        {KU_KEY_CERT_SIGN, "Firma de certificados"},
        {KU_CRL_SIGN, "Firma de CRL"},
    };
    QStringList texts;
    const uint32_t usage = X509_get_key_usage(x);
    for (const Usage& u : kUsages)
        if (usage & u.bit) texts << QString::fromUtf8(u.text);
    return texts.join(QStringLiteral(", "));
}

}  // namespace

Certificate::Certificate(X509* x509) {
    if (!x509) return;
    X509_up_ref(x509);
    m_x509.reset(x509, X509_free);
}

Certificate Certificate::FromBytes(const QByteArray& bytes) {
    ossl::init();
    ossl::Bio bio = ossl::memoryBio(bytes);
    X509* x = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr);
    if (!x) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
        x = d2i_X509(nullptr, &p, bytes.size());
    }
    ossl::clearErrors();
    Certificate c(x);
    X509_free(x);
    return c;
}

QString Certificate::GetInfo(int kind) const {
    if (!m_x509) return {};
    switch (kind) {
        case kInfoSubjectSimpleName:
            return simpleName(X509_get_subject_name(x509()));
        case kInfoIssuerSimpleName:
            return simpleName(X509_get_issuer_name(x509()));
        case kInfoSubjectEmailName:
            return entry(X509_get_subject_name(x509()), NID_pkcs9_emailAddress);
        case kInfoIssuerEmailName:
            return entry(X509_get_issuer_name(x509()), NID_pkcs9_emailAddress);
        default:
            Raise(oleaut::E_INVALIDARG);
    }
}

QString Certificate::SubjectName() const {
    return m_x509 ? readable(X509_get_subject_name(x509())) : QString();
}

QString Certificate::IssuerName() const {
    return m_x509 ? readable(X509_get_issuer_name(x509())) : QString();
}

QString Certificate::SerialNumber() const {
    if (!m_x509) return {};
    BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get0_serialNumber(x509()), nullptr);
    char* hex = BN_bn2hex(bn);
    const QString text = QString::fromLatin1(hex);
    OPENSSL_free(hex);
    BN_free(bn);
    return text;
}

QString Certificate::Thumbprint() const {
    return hexUpper(QCryptographicHash::hash(toDer(), QCryptographicHash::Sha1));
}

QDateTime Certificate::ValidFromDate() const {
    return m_x509 ? ossl::toDateTime(X509_get0_notBefore(x509())) : QDateTime();
}

QDateTime Certificate::ValidToDate() const {
    return m_x509 ? ossl::toDateTime(X509_get0_notAfter(x509())) : QDateTime();
}

bool Certificate::CanSign() const {
    if (!m_x509) return false;
    if (!(X509_get_extension_flags(x509()) & EXFLAG_KUSAGE)) return true;
    return X509_get_key_usage(x509()) & (KU_DIGITAL_SIGNATURE | KU_NON_REPUDIATION);
}

QByteArray Certificate::toPem() const {
    if (!m_x509) return {};
    ossl::Bio bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(bio.get(), x509());
    return ossl::bioBytes(bio.get());
}

QByteArray Certificate::toDer() const {
    if (!m_x509) return {};
    unsigned char* der = nullptr;
    const int n = i2d_X509(x509(), &der);
    if (n <= 0) return {};
    QByteArray bytes(reinterpret_cast<const char*>(der), n);
    OPENSSL_free(der);
    return bytes;
}

CertificateStatus Certificate::IsValid() const {
    if (!m_x509) return CertificateStatus(false, CERT_E_CHAINING);
    const HRESULT reason = trust::checkChain(x509(), nullptr, QDateTime::currentDateTime());
    return CertificateStatus(reason == 0, reason);
}

void Certificate::Display(QWidget* owner) const {
    if (!m_x509) Raise(oleaut::E_POINTER);
    CertificateDialog dialog(*this, owner);
    framework::InteractionService::runModal(dialog);
}

QList<QPair<QString, QString>> Certificate::Fields() const {
    QList<QPair<QString, QString>> fields;
    if (!m_x509) return fields;
    const auto add = [&](const char* label, const QString& value) {
        fields.append({QString::fromUtf8(label), value});
    };
    const QString format = QStringLiteral("dd/MM/yyyy HH:mm:ss");
    add("Versión", QStringLiteral("V%1").arg(X509_get_version(x509()) + 1));
    add("Número de serie", SerialNumber());
    add("Algoritmo de firma", QString::fromLatin1(OBJ_nid2ln(X509_get_signature_nid(x509()))));
    add("Emisor", IssuerName());
    add("Válido desde", ValidFromDate().toString(format));
    add("Válido hasta", ValidToDate().toString(format));
    add("Asunto", SubjectName());
    EVP_PKEY* key = X509_get0_pubkey(x509());
    add("Clave pública", key ? QStringLiteral("%1 (%2 bits)")
                                   .arg(QString::fromLatin1(EVP_PKEY_get0_type_name(key)))
                                   .arg(EVP_PKEY_get_bits(key))
                             : QString());
    add("Uso de la clave", keyUsageText(x509()));
    add("Huella digital (SHA-1)", Thumbprint());
    return fields;
}

bool Certificate::operator==(const Certificate& other) const {
    if (!m_x509 || !other.m_x509) return m_x509 == other.m_x509;
    return X509_cmp(x509(), other.x509()) == 0;
}

}  // namespace sign
