#pragma once
// A certificate: its names, validity and fields, the check of its chain against the trusted
// roots, and its display.

#include "base/windows_types.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

typedef struct x509_st X509;
class QWidget;

namespace sign {

// GetInfo kinds.
enum CertificateInfo {
    kInfoSubjectSimpleName = 0,
    kInfoIssuerSimpleName = 1,
    kInfoSubjectEmailName = 2,
    kInfoIssuerEmailName = 3,
};

// What IsValid() hands back: Result is true when the chain reaches a trusted root and every
// certificate in it is within its validity now.
class CertificateStatus {
public:
    explicit CertificateStatus(bool result, HRESULT reason = 0)
        : m_result(result), m_reason(reason) {}
    bool Result() const { return m_result; }
    // Why the chain failed (one of the CERT_E_ codes); 0 when it passed.
    HRESULT Reason() const { return m_reason; }

private:
    bool m_result;
    HRESULT m_reason;
};

class Certificate {
public:
    Certificate() = default;
    // Takes a reference of its own.
    explicit Certificate(X509* x509);
    // A certificate in PEM or DER; a null certificate when the bytes are neither.
    static Certificate FromBytes(const QByteArray& bytes);

    bool isNull() const { return !m_x509; }
    X509* x509() const { return m_x509.get(); }

    QString GetInfo(int kind) const;
    QString SubjectName() const;  // the whole name, readable (RFC 2253 order)
    QString IssuerName() const;
    QString SerialNumber() const;  // upper-case hexadecimal
    QString Thumbprint() const;    // SHA-1 of the DER form, upper-case hexadecimal
    QDateTime ValidFromDate() const;
    QDateTime ValidToDate() const;
    // Whether its key usage allows signing (no key usage at all allows everything).
    bool CanSign() const;
    QByteArray toPem() const;
    QByteArray toDer() const;

    CertificateStatus IsValid() const;
    // The certificate's fields in a dialog, through the interaction service.
    void Display(QWidget* owner = nullptr) const;
    // The fields the display shows, as (label, value) pairs.
    QList<QPair<QString, QString>> Fields() const;

    bool operator==(const Certificate& other) const;

private:
    std::shared_ptr<X509> m_x509;
};

}  // namespace sign
