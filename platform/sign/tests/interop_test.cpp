// Messages made here verify with the openssl tool, and the tool's detached signatures verify
// here, over a text's UTF-16LE bytes.

#include "pki.h"

#include "sign/errors.h"
#include "sign/signed_data.h"

#include "testsupport/environment.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace sign;

namespace {

const QString kTexto = QStringLiteral("Oficio N.º 25: señora Muñoz, ¡gracias! — €\r");

class ConOpenssl : public ::testing::Test {
protected:
    void SetUp() override {
        pki::installRoot();
        ASSERT_TRUE(dir.isValid());
        testsupport::writeFile(ruta("texto.bin"), ossl_utf16le(kTexto));
        testsupport::writeFile(ruta("raiz.pem"), c.root.certificate.toPem());
    }
    QString ruta(const char* nombre) const { return dir.filePath(QString::fromLatin1(nombre)); }
    // Exit code of the tool, its messages on failure.
    int openssl(const QStringList& args) {
        QProcess p;
        p.start(QStringLiteral("openssl"), args);
        if (!p.waitForFinished(60000)) return -1;
        if (p.exitCode() != 0) ADD_FAILURE() << p.readAllStandardError().toStdString();
        return p.exitCode();
    }
    int verificarAlla(const QString& base64) {
        testsupport::writeFile(ruta("firma.der"), QByteArray::fromBase64(base64.toLatin1()));
        return openssl({"cms", "-verify", "-binary", "-inform", "DER", "-in", ruta("firma.der"),
                        "-content", ruta("texto.bin"), "-CAfile", ruta("raiz.pem"), "-out",
                        ruta("salida.bin")});
    }
    static QByteArray ossl_utf16le(const QString& s) {
        return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
    }
    QTemporaryDir dir;
    const pki::Set& c = pki::certificates();
};

TEST_F(ConOpenssl, LoFirmadoAquiSeVerificaAlla) {
    SignedData data;
    data.SetContent(kTexto);
    Signer ana = pki::signerOf(c.signer);
    const QString firma = data.Sign(&ana, true, kEncodeBase64);
    EXPECT_EQ(verificarAlla(firma), 0);
    Signer bruno = pki::signerOf(c.second);
    EXPECT_EQ(verificarAlla(data.CoSign(&bruno, kEncodeBase64)), 0);
}

TEST_F(ConOpenssl, LoFirmadoAllaSeVerificaAqui) {
    testsupport::writeFile(ruta("ana.pem"), c.signer.certificate.toPem());
    testsupport::writeFile(ruta("ana.key"), c.signer.keyPem());
    ASSERT_EQ(
        openssl({"cms", "-sign", "-binary", "-outform", "DER", "-in", ruta("texto.bin"), "-signer",
                 ruta("ana.pem"), "-inkey", ruta("ana.key"), "-out", ruta("firma.der")}),
        0);
    const QString firma = QString::fromLatin1(testsupport::readFile(ruta("firma.der")).toBase64());
    SignedData data;
    data.SetContent(kTexto);
    data.Verify(firma, true, kVerifySignatureAndCertificate);
    ASSERT_EQ(data.Signers().Count(), 1);
    const Signer& s = data.Signers().Item(1);
    EXPECT_EQ(s.Certificate().GetInfo(kInfoSubjectSimpleName), QStringLiteral("Ana Pérez Solís"));
    ASSERT_EQ(s.AuthenticatedAttributes().Count(), 1);
    EXPECT_LE(
        qAbs(s.AuthenticatedAttributes().Item(1).Value().secsTo(QDateTime::currentDateTime())),
        300);

    SignedData otro;
    otro.SetContent(kTexto.left(kTexto.size() - 1));
    EXPECT_EQ(pki::codeOf([&] { otro.Verify(firma, true, kVerifySignatureAndCertificate); }),
              CRYPT_E_HASH_VALUE);
}

}  // namespace
