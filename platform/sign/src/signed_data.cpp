#include "sign/signed_data.h"

#include "ossl.h"
#include "pkcs12.h"
#include "sign/dialogs.h"
#include "sign/errors.h"
#include "sign/store.h"
#include "trust.h"

#include <QFile>

#include <openssl/err.h>

#include <algorithm>
#include <atomic>

namespace sign {

namespace {

std::atomic<bool> g_promptForCertificate{false};

// Forgets what OpenSSL queued about a failure that becomes this code.
[[noreturn]] void fail(HRESULT code) {
    ossl::clearErrors();
    Raise(code);
}

// The signer's key and certificate, chosen by the user when the signer brings none.
void completeSigner(Signer& signer) {
    if (signer.privateKey()) return;
    const std::vector<StoreEntry> entries = Store::Entries();
    const StoreEntry* entry = nullptr;
    StoreEntry chosen;
    if (!signer.Certificate().isNull()) {
        entry = Store::Find(entries, signer.Certificate());
        if (!entry || entry->keyPath.isEmpty()) Raise(NTE_BAD_KEYSET);
    } else {
        if (!g_promptForCertificate) Raise(kErrorNoSigningCertificate);
        chosen = ChooseSigningCertificate();
        entry = &chosen;
    }
    Store::Key key = Store::OpenKey(*entry);
    signer.SetCertificate(entry->certificate);
    signer.setKey(key.key, key.chain);
}

// The signer ready to sign: its certificate with the key that belongs to it.
void readySigner(Signer& signer) {
    completeSigner(signer);
    if (!X509_check_private_key(signer.Certificate().x509(), signer.privateKey()))
        fail(NTE_BAD_KEYSET);
}

QDateTime signingTimeOf(const Signer& signer) {
    for (const Attribute& a : signer.AuthenticatedAttributes())
        if (a.Name() == kAttributeSigningTime && a.Value().isValid()) return a.Value();
    return QDateTime::currentDateTime();
}

void addSigningTime(CMS_SignerInfo* si, const QDateTime& when) {
    ossl::Time time = ossl::fromDateTime(when);
    CMS_signed_add1_attr_by_NID(si, NID_pkcs9_signingTime, time->type, time.get(), -1);
}

QDateTime readSigningTime(CMS_SignerInfo* si) {
    const int at = CMS_signed_get_attr_by_NID(si, NID_pkcs9_signingTime, -1);
    if (at < 0) return {};
    const ASN1_TYPE* value = X509_ATTRIBUTE_get0_type(CMS_signed_get_attr(si, at), 0);
    if (!value || (value->type != V_ASN1_UTCTIME && value->type != V_ASN1_GENERALIZEDTIME))
        return {};
    return ossl::toDateTime(value->value.utctime);
}

// The code for a failed CMS_verify, from the reasons OpenSSL queued.
HRESULT verifyFailure() {
    HRESULT code = NTE_BAD_SIGNATURE;
    while (const unsigned long e = ERR_get_error()) {
        if (ERR_GET_LIB(e) != ERR_LIB_CMS) continue;
        switch (ERR_GET_REASON(e)) {
            case CMS_R_CONTENT_VERIFY_ERROR:
            case CMS_R_MESSAGEDIGEST_WRONG_LENGTH:
                code = CRYPT_E_HASH_VALUE;
                break;
            case CMS_R_SIGNER_CERTIFICATE_NOT_FOUND:
                code = CRYPT_E_NO_SIGNER;
                break;
            case CMS_R_NO_CONTENT:
                code = E_ILLEGAL_METHOD_CALL;
                break;
            default:
                break;
        }
    }
    return code;
}

ossl::Cms decodeMessage(const QString& message) {
    QByteArray text = message.toLatin1();
    text.replace(' ', QByteArray()).replace('\r', QByteArray()).replace('\n', QByteArray());
    const auto decoded =
        QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) Raise(CRYPT_E_ASN1_BADTAG);
    const auto* p = reinterpret_cast<const unsigned char*>(decoded.decoded.constData());
    ossl::Cms cms(d2i_CMS_ContentInfo(nullptr, &p, decoded.decoded.size()));
    ossl::clearErrors();
    if (!cms || OBJ_obj2nid(CMS_get0_type(cms.get())) != NID_pkcs7_signed)
        Raise(CRYPT_E_ASN1_BADTAG);
    return cms;
}

ossl::Cms copyOf(CMS_ContentInfo* cms) {
    unsigned char* der = nullptr;
    const int n = i2d_CMS_ContentInfo(cms, &der);
    const unsigned char* p = der;
    ossl::Cms copy(n > 0 ? d2i_CMS_ContentInfo(nullptr, &p, n) : nullptr);
    OPENSSL_free(der);
    return copy;
}

bool carries(CMS_ContentInfo* cms, const sign::Certificate& c) {
    ossl::Certs certs(CMS_get1_certs(cms));
    for (int i = 0; i < sk_X509_num(certs.get()); ++i)
        if (X509_cmp(sk_X509_value(certs.get(), i), c.x509()) == 0) return true;
    return false;
}

QString stringFromUtf16le(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(char16_t(uchar(bytes[i]) | (uchar(bytes[i + 1]) << 8))));
    return text;
}

}  // namespace

bool Settings::EnablePromptForCertificateUI() const {
    return g_promptForCertificate;
}

void Settings::SetEnablePromptForCertificateUI(bool enable) {
    g_promptForCertificate = enable;
}

void Signer::SetCertificate(const sign::Certificate& certificate) {
    if (!(certificate == m_certificate)) {
        m_key.reset();
        m_chain.clear();
    }
    m_certificate = certificate;
}

void Signer::Load(const QString& fileName, const QString& password) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) Raise(E_FILE_NOT_FOUND);
    pkcs12::Contents contents = pkcs12::open(file.readAll(), password);
    if (!contents.key) Raise(NTE_BAD_KEYSET);
    m_certificate = contents.certificate;
    setKey(contents.key, contents.chain);
}

void Signer::setKey(std::shared_ptr<EVP_PKEY> key, std::vector<sign::Certificate> chain) {
    m_key = std::move(key);
    m_chain = std::move(chain);
}

SignedData::SignedData() {
    ossl::init();
}

SignedData::~SignedData() {
    CMS_ContentInfo_free(m_cms);
}

void SignedData::SetContent(const QString& content) {
    m_content = content;
    m_contentSet = true;
}

QString SignedData::Sign(Signer* signer, bool detached, Encoding encoding) {
    if (!m_contentSet || m_content.isEmpty()) Raise(E_ILLEGAL_METHOD_CALL);
    Signer own;
    Signer& s = signer ? *signer : own;
    readySigner(s);
    const unsigned flags = CMS_BINARY | CMS_PARTIAL | (detached ? CMS_DETACHED : 0);
    ossl::Cms cms(CMS_sign(nullptr, nullptr, nullptr, nullptr, flags));
    CMS_SignerInfo* si = cms ? CMS_add1_signer(cms.get(), s.Certificate().x509(), s.privateKey(),
                                               EVP_sha256(), CMS_BINARY | CMS_PARTIAL)
                             : nullptr;
    if (!si) fail(NTE_BAD_KEYSET);
    for (const sign::Certificate& c : s.chain()) CMS_add1_cert(cms.get(), c.x509());
    addSigningTime(si, signingTimeOf(s));
    ossl::Bio data = ossl::memoryBio(ossl::utf16le(m_content));
    if (!CMS_final(cms.get(), data.get(), nullptr, flags & ~CMS_PARTIAL)) fail(NTE_BAD_SIGNATURE);
    ossl::clearErrors();
    adopt(cms.release());
    return encode(encoding);
}

QString SignedData::CoSign(Signer* signer, Encoding encoding) {
    if (!m_cms) Raise(E_ILLEGAL_METHOD_CALL);
    Signer own;
    Signer& s = signer ? *signer : own;
    readySigner(s);
    // The new signer reuses the digest of the content that the first signer recorded, with the
    // first signer's digest algorithm, so that the content itself is not needed again.
    ossl::Cms cms = copyOf(m_cms);
    STACK_OF(CMS_SignerInfo)* infos = cms ? CMS_get0_SignerInfos(cms.get()) : nullptr;
    if (sk_CMS_SignerInfo_num(infos) < 1) Raise(CRYPT_E_NO_SIGNER);
    X509_ALGOR* digestAlgorithm = nullptr;
    CMS_SignerInfo_get0_algs(sk_CMS_SignerInfo_value(infos, 0), nullptr, nullptr, &digestAlgorithm,
                             nullptr);
    const EVP_MD* md = EVP_get_digestbyobj(digestAlgorithm->algorithm);
    // A signer who signed before is already among the message's certificates, which refuse a
    // second copy.
    const unsigned certs = carries(cms.get(), s.Certificate()) ? CMS_NOCERTS : 0;
    CMS_SignerInfo* si = CMS_add1_signer(cms.get(), s.Certificate().x509(), s.privateKey(), md,
                                         CMS_BINARY | CMS_PARTIAL | CMS_REUSE_DIGEST | certs);
    if (!si) fail(NTE_BAD_KEYSET);
    for (const sign::Certificate& c : s.chain())
        if (!carries(cms.get(), c)) CMS_add1_cert(cms.get(), c.x509());
    addSigningTime(si, signingTimeOf(s));
    if (!CMS_SignerInfo_sign(si)) fail(NTE_BAD_SIGNATURE);
    ossl::clearErrors();
    adopt(cms.release());
    return encode(encoding);
}

void SignedData::Verify(const QString& signedMessage, bool detached, VerifyFlag flag) {
    ossl::Cms cms = decodeMessage(signedMessage);
    if (sk_CMS_SignerInfo_num(CMS_get0_SignerInfos(cms.get())) < 1) fail(CRYPT_E_NO_SIGNER);
    ossl::Bio content;
    if (detached) {
        if (!m_contentSet) Raise(E_ILLEGAL_METHOD_CALL);
        content = ossl::memoryBio(ossl::utf16le(m_content));
    }
    ossl::Bio out(BIO_new(BIO_s_mem()));
    ossl::clearErrors();
    if (CMS_verify(cms.get(), nullptr, nullptr, content.get(), out.get(),
                   CMS_BINARY | CMS_NO_SIGNER_CERT_VERIFY) != 1)
        Raise(verifyFailure());
    ossl::clearErrors();
    if (flag == kVerifySignatureAndCertificate) {
        ossl::Certs certs(CMS_get1_certs(cms.get()));
        STACK_OF(CMS_SignerInfo)* infos = CMS_get0_SignerInfos(cms.get());
        for (int i = 0; i < sk_CMS_SignerInfo_num(infos); ++i) {
            CMS_SignerInfo* si = sk_CMS_SignerInfo_value(infos, i);
            X509* cert = nullptr;
            CMS_SignerInfo_get0_algs(si, nullptr, &cert, nullptr, nullptr);
            QDateTime when = readSigningTime(si);
            if (!when.isValid()) when = QDateTime::currentDateTime();
            if (const HRESULT code =
                    trust::checkChain(cert, certs.get(), when, trust::Use::Signature))
                Raise(code);
        }
    }
    if (!detached) m_content = stringFromUtf16le(ossl::bioBytes(out.get()));
    m_contentSet = true;
    adopt(cms.release());
}

void SignedData::adopt(CMS_ContentInfo* cms) {
    CMS_ContentInfo_free(m_cms);
    m_cms = cms;
    CMS_set1_signers_certs(m_cms, nullptr, 0);
    ossl::clearErrors();
    struct Entry {
        QDateTime when;
        Signer signer;
    };
    std::vector<Entry> entries;
    STACK_OF(CMS_SignerInfo)* infos = CMS_get0_SignerInfos(m_cms);
    for (int i = 0; i < sk_CMS_SignerInfo_num(infos); ++i) {
        CMS_SignerInfo* si = sk_CMS_SignerInfo_value(infos, i);
        X509* cert = nullptr;
        CMS_SignerInfo_get0_algs(si, nullptr, &cert, nullptr, nullptr);
        Entry e{readSigningTime(si), {}};
        e.signer.SetCertificate(sign::Certificate(cert));
        if (e.when.isValid()) {
            Attribute time;
            time.SetValue(e.when);
            e.signer.AuthenticatedAttributes().Add(time);
        }
        entries.push_back(std::move(e));
    }
    // A SET OF comes back in DER order, not in the order of signing: the signing time restores it.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.when < b.when; });
    m_signers.Clear();
    for (const Entry& e : entries) m_signers.Add(e.signer);
}

QString SignedData::encode(Encoding encoding) const {
    unsigned char* der = nullptr;
    const int n = i2d_CMS_ContentInfo(m_cms, &der);
    if (n <= 0) Raise(oleaut::E_FAIL);
    const QByteArray bytes(reinterpret_cast<const char*>(der), n);
    OPENSSL_free(der);
    return encoding == kEncodeBase64 ? QString::fromLatin1(bytes.toBase64())
                                     : QString::fromLatin1(bytes);
}

}  // namespace sign
