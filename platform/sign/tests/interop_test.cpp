// Messages made here verify with the openssl tool, and the tool's detached signatures verify
// here, over a text's UTF-16LE bytes.

#include "testsupport/pki.h"

#include "sign/errors.h"
#include "sign/signed_data.h"

#include <gtest/gtest.h>

using namespace sign;

namespace {

const QString kTexto = QStringLiteral("Oficio N.º 25: señora Muñoz, ¡gracias! — €\r");

class ConOpenssl : public ::testing::Test {
protected:
    void SetUp() override { pki::installRoot(); }
    const pki::Set& c = pki::certificates();
};

TEST_F(ConOpenssl, LoFirmadoAquiSeVerificaAlla) {
    SignedData data;
    data.SetContent(kTexto);
    Signer ana = pki::signerOf(c.signer);
    EXPECT_EQ(pki::opensslVerify(data.Sign(&ana, true, kEncodeBase64), kTexto), 0);
    Signer bruno = pki::signerOf(c.second);
    EXPECT_EQ(pki::opensslVerify(data.CoSign(&bruno, kEncodeBase64), kTexto), 0);
}

TEST_F(ConOpenssl, LoFirmadoAllaSeVerificaAqui) {
    const QString firma = pki::opensslSign(c.signer, kTexto);
    ASSERT_FALSE(firma.isEmpty());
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
