// Signing, co-signing and verifying detached messages over a text, and what the signers show.

#include "testsupport/pki.h"

#include "sign/errors.h"
#include "sign/signed_data.h"

#include <gtest/gtest.h>

using namespace sign;

namespace {

const QString kTexto = QStringLiteral("Señor Núñez:\rLe saludamos — ¡adiós! €\r");

class Firmas : public ::testing::Test {
protected:
    void SetUp() override { pki::installRoot(); }
    const pki::Set& c = pki::certificates();

    QString firmar(const pki::Identity& who, const QString& texto = kTexto,
                   const QDateTime& when = QDateTime::currentDateTime()) {
        SignedData data;
        data.SetContent(texto);
        Signer signer = pki::signerOf(who, when);
        return data.Sign(&signer, true, kEncodeBase64);
    }
    HRESULT verificar(const QString& firma, const QString& texto = kTexto,
                      VerifyFlag flag = kVerifySignatureAndCertificate) {
        return pki::codeOf([&] {
            SignedData data;
            data.SetContent(texto);
            data.Verify(firma, true, flag);
        });
    }
};

QString conByteCambiado(const QString& base64, qsizetype desdeElFinal) {
    QByteArray der = QByteArray::fromBase64(base64.toLatin1());
    der[der.size() - desdeElFinal] = char(der[der.size() - desdeElFinal] ^ 0x01);
    return QString::fromLatin1(der.toBase64());
}

TEST_F(Firmas, UnaFirmaSeVerificaYMuestraSuFirmanteYSuHora) {
    const QDateTime hora = QDateTime::currentDateTime().addSecs(-3600);
    const QString firma = firmar(c.signer, kTexto, hora);
    EXPECT_FALSE(firma.contains(QLatin1Char('\n')));

    SignedData data;
    data.SetContent(kTexto);
    data.Verify(firma, true, kVerifySignatureAndCertificate);
    ASSERT_EQ(data.Signers().Count(), 1);
    const Signer& firmante = data.Signers().Item(1);
    EXPECT_EQ(firmante.Certificate().GetInfo(kInfoSubjectSimpleName),
              QStringLiteral("Ana Pérez Solís"));
    EXPECT_EQ(firmante.Certificate().GetInfo(kInfoIssuerSimpleName),
              QStringLiteral("Raíz de Pruebas QN"));
    ASSERT_EQ(firmante.AuthenticatedAttributes().Count(), 1);
    EXPECT_EQ(firmante.AuthenticatedAttributes().Item(1).Value().toSecsSinceEpoch(),
              hora.toSecsSinceEpoch());
    EXPECT_TRUE(firmante.Certificate().IsValid().Result());
}

TEST_F(Firmas, CualquierCambioHaceFallarLaVerificacionConSuCausa) {
    const QString firma = firmar(c.signer);
    QString unaLetra = kTexto;
    unaLetra[1] = QLatin1Char('a');
    struct Caso {
        const char* que;
        QString firma;
        QString texto;
        HRESULT esperado;
    };
    const Caso casos[] = {
        {"sin cambios", firma, kTexto, 0},
        {"una letra del texto", firma, unaLetra, CRYPT_E_HASH_VALUE},
        {"un carácter de más", firma, kTexto + QLatin1Char(' '), CRYPT_E_HASH_VALUE},
        {"el texto vacío", firma, QString(), CRYPT_E_HASH_VALUE},
        {"un bit de la firma", conByteCambiado(firma, 3), kTexto, NTE_BAD_SIGNATURE},
        {"no es Base64", QStringLiteral("¿esto?"), kTexto, CRYPT_E_ASN1_BADTAG},
        {"Base64 que no es un mensaje", QStringLiteral("SG9sYQ=="), kTexto, CRYPT_E_ASN1_BADTAG},
        {"vacía", QString(), kTexto, CRYPT_E_ASN1_BADTAG},
    };
    for (const Caso& k : casos) EXPECT_EQ(verificar(k.firma, k.texto), k.esperado) << k.que;
}

TEST_F(Firmas, LaCadenaSeCompruebaALaHoraDeLaFirma) {
    const QDateTime en2020(QDate(2020, 6, 1), QTime(12, 0));
    struct Caso {
        const char* que;
        const pki::Identity* quien;
        QDateTime hora;
        HRESULT conCertificado;
        bool validoHoy;
    };
    const Caso casos[] = {
        {"firmante de confianza", &c.signer, QDateTime::currentDateTime(), 0, true},
        {"raíz ajena", &c.foreign, QDateTime::currentDateTime(), CERT_E_UNTRUSTEDROOT, false},
        {"vencido al firmar", &c.expired, QDateTime::currentDateTime(), CERT_E_EXPIRED, false},
        {"vigente al firmar, vencido hoy", &c.expired, en2020, 0, false},
        {"uso de clave sin firma", &c.noSigning, QDateTime::currentDateTime(), CERT_E_WRONG_USAGE,
         true},
    };
    for (const Caso& k : casos) {
        const QString firma = firmar(*k.quien, kTexto, k.hora);
        EXPECT_EQ(verificar(firma), k.conCertificado) << k.que;
        EXPECT_EQ(verificar(firma, kTexto, kVerifySignatureOnly), 0) << k.que;
        EXPECT_EQ(k.quien->certificate.IsValid().Result(), k.validoHoy) << k.que;
    }
    EXPECT_EQ(c.expired.certificate.IsValid().Reason(), CERT_E_EXPIRED);
    EXPECT_EQ(c.foreign.certificate.IsValid().Reason(), CERT_E_UNTRUSTEDROOT);
}

TEST_F(Firmas, CadaCofirmaAgregaUnFirmanteEnElOrdenDeSusHoras) {
    const QDateTime ahora = QDateTime::currentDateTime();
    QString firma = firmar(c.signer, kTexto, ahora.addSecs(-60));
    // Each co-signature starts from a fresh object that loads the message, as a later session
    // would; the same signer may sign twice.
    const struct {
        const pki::Identity* quien;
        int segundos;
    } cofirmas[] = {{&c.second, -120}, {&c.signer, -30}};
    for (const auto& k : cofirmas) {
        SignedData data;
        data.SetContent(kTexto);
        data.Verify(firma, true, kVerifySignatureAndCertificate);
        Signer signer = pki::signerOf(*k.quien, ahora.addSecs(k.segundos));
        firma = data.CoSign(&signer, kEncodeBase64);
    }
    SignedData data;
    data.SetContent(kTexto);
    data.Verify(firma, true, kVerifySignatureAndCertificate);
    ASSERT_EQ(data.Signers().Count(), 3);
    QStringList nombres;
    for (const Signer& s : data.Signers())
        nombres << s.Certificate().GetInfo(kInfoSubjectSimpleName);
    EXPECT_EQ(nombres, (QStringList{"Bruno Quesada", "Ana Pérez Solís", "Ana Pérez Solís"}));
    EXPECT_EQ(verificar(firma, kTexto + QLatin1Char('.')), CRYPT_E_HASH_VALUE);
}

TEST_F(Firmas, UnaCofirmaDeFirmanteNoConfiableSeDetectaAlVerificar) {
    SignedData data;
    data.SetContent(kTexto);
    data.Verify(firmar(c.signer), true, kVerifySignatureAndCertificate);
    Signer ajeno = pki::signerOf(c.foreign);
    const QString firma = data.CoSign(&ajeno, kEncodeBase64);
    EXPECT_EQ(verificar(firma), CERT_E_UNTRUSTEDROOT);
}

TEST_F(Firmas, UsosIndebidosDanSuError) {
    struct Caso {
        const char* que;
        std::function<void()> llamada;
        HRESULT esperado;
    };
    const Caso casos[] = {
        {"cofirmar sin mensaje",
         [] {
             SignedData d;
             d.SetContent(kTexto);
             Signer s = pki::signerOf(pki::certificates().signer);
             d.CoSign(&s);
         },
         E_ILLEGAL_METHOD_CALL},
        {"firmar sin contenido",
         [] {
             SignedData d;
             Signer s = pki::signerOf(pki::certificates().signer);
             d.Sign(&s);
         },
         E_ILLEGAL_METHOD_CALL},
        {"sin certificado ni pregunta",
         [] {
             SignedData d;
             d.SetContent(kTexto);
             Signer s;
             d.Sign(&s);
         },
         kErrorNoSigningCertificate},
        {"certificado cuya clave no está en el almacén",
         [] {
             SignedData d;
             d.SetContent(kTexto);
             Signer s;
             s.SetCertificate(pki::certificates().second.certificate);
             d.Sign(&s);
         },
         NTE_BAD_KEYSET},
        {"firmante fuera de la colección",
         [] {
             SignedData d;
             d.Signers().Item(1);
         },
         oleaut::E_INVALIDARG},
        {"contraseña equivocada",
         [] {
             Signer s;
             s.Load(pki::writeP12(pki::certificates().signer, "a.p12"), "otra");
         },
         E_INVALID_PASSWORD},
        {"archivo sin clave",
         [] {
             Signer s;
             const auto& who = pki::certificates().noKey;
             s.Load(pki::writeP12(who, "b.p12", false), who.password);
         },
         NTE_BAD_KEYSET},
        {"archivo que no existe",
         [] {
             Signer s;
             s.Load("/no/existe/firmante.p12", "");
         },
         E_FILE_NOT_FOUND},
    };
    for (const Caso& k : casos) EXPECT_EQ(pki::codeOf(k.llamada), k.esperado) << k.que;
}

TEST(TextosDeError, SiguenLasReglasDelSistema) {
    struct Caso {
        HRESULT codigo;
        const char* texto;
    };
    const Caso casos[] = {
        {kErrorNoSigningCertificate, "Unknown error 0x80880231"},
        {kErrorCancelled, "Unknown error 0x80880902"},
        {oleaut::hr(0x80040201), "IDispatch error #1"},
        {oleaut::hr(0x8004FFFF), "IDispatch error #65023"},
        {oleaut::hr(0x80040200), "Unknown error 0x80040200"},
        {CRYPT_E_HASH_VALUE, "El valor hash no es correcto."},
        {oleaut::E_FAIL, "Error no especificado"},
    };
    for (const Caso& k : casos) EXPECT_EQ(ErrorMessage(k.codigo), QString::fromUtf8(k.texto));
}

}  // namespace
