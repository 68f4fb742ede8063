#pragma once
// Signed messages in CMS (PKCS #7) with detached or embedded content: signing, co-signing,
// verification and the signers with their authenticated attributes. Messages travel as Base64
// of their DER form; the signed bytes of a text content are its UTF-16LE form.

#include "sign/certificate.h"
#include "sign/errors.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

typedef struct evp_pkey_st EVP_PKEY;
typedef struct CMS_ContentInfo_st CMS_ContentInfo;

namespace sign {

// The component's process-wide settings.
class Settings {
public:
    // Whether a signer without a certificate makes the component ask the user to choose one from
    // the store. Off by default.
    bool EnablePromptForCertificateUI() const;
    void SetEnablePromptForCertificateUI(bool enable);
};

enum AttributeName { kAttributeSigningTime = 0 };

class Attribute {
public:
    int Name() const { return m_name; }
    void SetName(int name) { m_name = name; }
    // The signing time, in local time.
    QDateTime Value() const { return m_value; }
    void SetValue(const QDateTime& value) { m_value = value; }

private:
    int m_name = kAttributeSigningTime;
    QDateTime m_value;
};

// A collection with 1-based items, as the component's collections are.
template <class T>
class Collection {
public:
    int Count() const { return static_cast<int>(m_items.size()); }
    // Raises E_INVALIDARG for an index outside 1..Count().
    const T& Item(int index) const;
    void Add(const T& item) { m_items.push_back(item); }
    void Clear() { m_items.clear(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<T> m_items;
};

class Signer {
public:
    sign::Certificate Certificate() const { return m_certificate; }
    // A certificate without its key: signing looks for the key in the user's store.
    void SetCertificate(const sign::Certificate& certificate);
    Collection<Attribute>& AuthenticatedAttributes() { return m_attributes; }
    const Collection<Attribute>& AuthenticatedAttributes() const { return m_attributes; }
    // Takes the certificate and its private key from a PKCS #12 file.
    void Load(const QString& fileName, const QString& password);

    // The private key, once loaded or chosen; null otherwise.
    EVP_PKEY* privateKey() const { return m_key.get(); }
    void setKey(std::shared_ptr<EVP_PKEY> key, std::vector<sign::Certificate> chain);
    const std::vector<sign::Certificate>& chain() const { return m_chain; }

private:
    sign::Certificate m_certificate;
    std::shared_ptr<EVP_PKEY> m_key;
    std::vector<sign::Certificate> m_chain;  // further certificates carried in the message
    Collection<Attribute> m_attributes;
};

enum Encoding { kEncodeBase64 = 0, kEncodeBinary = 1 };
enum VerifyFlag { kVerifySignatureOnly = 0, kVerifySignatureAndCertificate = 1 };

class SignedData {
public:
    SignedData();
    ~SignedData();
    SignedData(const SignedData&) = delete;
    SignedData& operator=(const SignedData&) = delete;

    QString Content() const { return m_content; }
    void SetContent(const QString& content);

    // Signs the content. A signer without a certificate (or none) is given one by the user's
    // choice from the store when the settings allow it; otherwise kErrorNoSigningCertificate.
    QString Sign(Signer* signer, bool detached = true, Encoding encoding = kEncodeBase64);
    // Adds a signer to the message that Sign or Verify last gave this object.
    QString CoSign(Signer* signer, Encoding encoding = kEncodeBase64);
    // Checks every signature over the content and, with kVerifySignatureAndCertificate, every
    // signer's chain at its signing time. Raises on the first failure; on success the message
    // is this object's, for Signers() and CoSign.
    void Verify(const QString& signedMessage, bool detached = true,
                VerifyFlag flag = kVerifySignatureAndCertificate);
    // The signers of the last message, ordered by their signing time.
    const Collection<Signer>& Signers() const { return m_signers; }

private:
    void adopt(CMS_ContentInfo* cms);
    QString encode(Encoding encoding) const;

    QString m_content;
    bool m_contentSet = false;
    CMS_ContentInfo* m_cms = nullptr;
    Collection<Signer> m_signers;
};

template <class T>
const T& Collection<T>::Item(int index) const {
    if (index < 1 || index > Count()) Raise(oleaut::E_INVALIDARG);
    return m_items[static_cast<std::size_t>(index - 1)];
}

}  // namespace sign
