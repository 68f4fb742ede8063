#include "testsupport/pki.h"

#include "sign/dialogs.h"
#include "sign/errors.h"

#include "framework/interaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509v3.h>

#include <gtest/gtest.h>

namespace pki {

namespace {

std::shared_ptr<EVP_PKEY> newKey() {
    return std::shared_ptr<EVP_PKEY>(EVP_EC_gen("P-256"), EVP_PKEY_free);
}

void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

Identity make(const char* commonName, const Identity* issuer, const QDateTime& from,
              const QDateTime& to, const char* keyUsage, bool ca, const char* password) {
    static long serial = 1000;
    Identity id;
    id.key = newKey();
    id.password = QString::fromUtf8(password);
    X509* cert = X509_new();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), ++serial);
    ASN1_TIME_set(X509_getm_notBefore(cert), time_t(from.toSecsSinceEpoch()));
    ASN1_TIME_set(X509_getm_notAfter(cert), time_t(to.toSecsSinceEpoch()));
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>("Institución de Pruebas"), -1,
                               -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509* issuerCert = issuer ? issuer->certificate.x509() : cert;
    X509_set_issuer_name(cert, X509_get_subject_name(issuerCert));
    X509_set_pubkey(cert, id.key.get());
    addExtension(cert, issuerCert, NID_basic_constraints, ca ? "critical,CA:TRUE" : "CA:FALSE");
    addExtension(cert, issuerCert, NID_key_usage, keyUsage);
    addExtension(cert, issuerCert, NID_subject_key_identifier, "hash");
    X509_sign(cert, issuer ? issuer->key.get() : id.key.get(), EVP_sha256());
    id.certificate = sign::Certificate(cert);
    X509_free(cert);
    return id;
}

QString tempFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation) +
                           QStringLiteral("/pki-") +
                           QString::number(QCoreApplication::applicationPid());
    QDir().mkpath(folder);
    return folder;
}

}  // namespace

QByteArray Identity::p12(bool withKey) const {
    STACK_OF(X509)* extra = sk_X509_new_null();
    if (!withKey) sk_X509_push(extra, certificate.x509());
    PKCS12* p =
        PKCS12_create(password.toUtf8().constData(), "prueba", withKey ? key.get() : nullptr,
                      withKey ? certificate.x509() : nullptr, extra, 0, 0, 0, 0, 0);
    sk_X509_free(extra);
    unsigned char* der = nullptr;
    const int n = i2d_PKCS12(p, &der);
    QByteArray bytes(reinterpret_cast<const char*>(der), n);
    OPENSSL_free(der);
    PKCS12_free(p);
    return bytes;
}

QByteArray Identity::keyPem() const {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    QByteArray bytes(data, n);
    BIO_free(bio);
    return bytes;
}

const Set& certificates() {
    static const Set set = [] {
        const QDateTime now = QDateTime::currentDateTime();
        const QDateTime from = now.addDays(-1), to = now.addYears(2);
        const char* signing = "critical,digitalSignature,nonRepudiation";
        Set s;
        const QDateTime desde2019(QDate(2019, 1, 1), QTime(0, 0));
        s.root = make("Raíz de Pruebas QN", nullptr, desde2019, now.addYears(10),
                      "critical,keyCertSign,cRLSign", true, "raiz");
        s.signer = make("Ana Pérez Solís", &s.root, from, to, signing, false, "clave-ana");
        s.second = make("Bruno Quesada", &s.root, from, to, signing, false, "clave-bruno");
        s.expired = make("Carla Vencida", &s.root, QDateTime(QDate(2020, 1, 1), QTime(0, 0)),
                         QDateTime(QDate(2021, 1, 1), QTime(0, 0)), signing, false, "clave-carla");
        s.noSigning = make("Fabio Cifrado", &s.root, from, to, "critical,keyEncipherment", false,
                           "clave-fabio");
        s.foreignRoot = make("Raíz Ajena", nullptr, from, now.addYears(10),
                             "critical,keyCertSign,cRLSign", true, "ajena");
        s.foreign = make("Diego Ajeno", &s.foreignRoot, from, to, signing, false, "clave-diego");
        s.noKey = make("Elena Sin Clave", &s.root, from, to, signing, false, "clave-elena");
        return s;
    }();
    return set;
}

void installRoot() {
    const QString folder = sign::Store::TrustedRootsFolder();
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("raiz-pruebas.pem"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(certificates().root.certificate.toPem());
}

QString writeP12(const Identity& who, const QString& fileName, bool withKey) {
    const QString path = tempFolder() + QLatin1Char('/') + fileName;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(who.p12(withKey));
    return path;
}

void importToStore(std::initializer_list<const Identity*> identities) {
    for (const Identity* who : identities) {
        const bool withKey = who != &certificates().noKey;
        sign::Store::Import(writeP12(*who, who->name() + QStringLiteral(".p12"), withKey),
                            who->password);
    }
}

sign::Signer signerOf(const Identity& who, const QDateTime& when) {
    sign::Signer signer;
    signer.Load(writeP12(who, QStringLiteral("firmante.pfx")), who.password);
    sign::Attribute time;
    time.SetName(sign::kAttributeSigningTime);
    time.SetValue(when);
    signer.AuthenticatedAttributes().Add(time);
    return signer;
}

void answerChoice(testsupport::ScriptedResponder& r, const QString& name) {
    r.answerDialog([name](QDialog& d) {
        auto& choice = dynamic_cast<sign::CertificateChoiceDialog&>(d);
        for (int i = 0; i < choice.list()->topLevelItemCount(); ++i)
            if (choice.list()->topLevelItem(i)->text(0) == name) {
                choice.selectRow(i);
                return int(framework::IDOK);
            }
        return int(framework::IDCANCEL);
    });
}

void answerPassword(testsupport::ScriptedResponder& r, const QString& password) {
    r.answerDialog([password](QDialog& d) {
        dynamic_cast<sign::PasswordDialog&>(d).setPassword(password);
        return int(password.isEmpty() ? framework::IDCANCEL : framework::IDOK);
    });
}

namespace {

int runOpenssl(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("openssl"), args);
    if (!p.waitForFinished(60000)) return -1;
    if (p.exitCode() != 0) ADD_FAILURE() << p.readAllStandardError().toStdString();
    return p.exitCode();
}

QByteArray utf16le(const QString& text) {
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

}  // namespace

int opensslVerify(const QString& base64, const QString& text) {
    QTemporaryDir dir;
    write(dir.filePath("texto.bin"), utf16le(text));
    write(dir.filePath("raiz.pem"), certificates().root.certificate.toPem());
    write(dir.filePath("firma.der"), QByteArray::fromBase64(base64.toLatin1()));
    return runOpenssl({"cms", "-verify", "-binary", "-inform", "DER", "-in",
                       dir.filePath("firma.der"), "-content", dir.filePath("texto.bin"), "-CAfile",
                       dir.filePath("raiz.pem"), "-out", dir.filePath("salida.bin")});
}

QString opensslSign(const Identity& who, const QString& text) {
    QTemporaryDir dir;
    write(dir.filePath("texto.bin"), utf16le(text));
    write(dir.filePath("cert.pem"), who.certificate.toPem());
    write(dir.filePath("clave.pem"), who.keyPem());
    if (runOpenssl({"cms", "-sign", "-binary", "-outform", "DER", "-in", dir.filePath("texto.bin"),
                    "-signer", dir.filePath("cert.pem"), "-inkey", dir.filePath("clave.pem"),
                    "-out", dir.filePath("firma.der")}) != 0)
        return {};
    QFile file(dir.filePath("firma.der"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(file.readAll().toBase64());
}

HRESULT codeOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const oleaut::AutomationError& e) {
        return e.code();
    }
    return 0;
}

}  // namespace pki
