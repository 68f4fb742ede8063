// The user's store: import, what the choice lists, signing through the choice and the password,
// and that no key or password is left anywhere in the clear.

#include "testsupport/pki.h"

#include "sign/dialogs.h"
#include "sign/errors.h"
#include "sign/signed_data.h"
#include "sign/store.h"

#include "testsupport/environment.h"

#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace sign;

namespace {

constexpr QFile::Permissions kAjenos =
    QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;

class Almacen : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(Store::CertificatesFolder()).removeRecursively();
        pki::installRoot();
        Settings().SetEnablePromptForCertificateUI(true);
    }
    void TearDown() override { Settings().SetEnablePromptForCertificateUI(false); }
    const pki::Set& c = pki::certificates();

    static QStringList nombres(const std::vector<StoreEntry>& entries) {
        QStringList list;
        for (const StoreEntry& e : entries) list << e.certificate.GetInfo(kInfoSubjectSimpleName);
        list.sort();
        return list;
    }
    // Signs a text with the signer the user chooses; the code raised, 0 on success.
    HRESULT firmarEligiendo(QString* firmante = nullptr) {
        return pki::codeOf([&] {
            SignedData data;
            data.SetContent(QStringLiteral("Texto"));
            Signer signer;
            const QString firma = data.Sign(&signer, true, kEncodeBase64);
            if (firmante) *firmante = signer.Certificate().GetInfo(kInfoSubjectSimpleName);
            SignedData check;
            check.SetContent(QStringLiteral("Texto"));
            check.Verify(firma, true, kVerifySignatureAndCertificate);
        });
    }
};

TEST_F(Almacen, ImportarGuardaElCertificadoYSoloConClaveElArchivo) {
    pki::importToStore({&c.signer, &c.noKey, &c.noSigning});
    EXPECT_EQ(nombres(Store::Entries()),
              (QStringList{"Ana Pérez Solís", "Elena Sin Clave", "Fabio Cifrado"}));
    EXPECT_EQ(nombres(Store::SigningEntries()), QStringList{"Ana Pérez Solís"});
    for (const StoreEntry& e : Store::Entries()) {
        for (const QString& f : {e.certificatePath, e.keyPath}) {
            if (f.isEmpty()) continue;
            EXPECT_EQ(QFileInfo(f).permissions() & kAjenos, QFile::Permissions())
                << f.toStdString();
        }
        const bool conClave = !(e.certificate == c.noKey.certificate);
        EXPECT_EQ(!e.keyPath.isEmpty(), conClave) << e.certificatePath.toStdString();
    }
}

TEST_F(Almacen, UnArchivoQueNoAbreNoEntraEnElAlmacen) {
    const QString basura = pki::writeP12(c.signer, "basura.pfx");
    testsupport::writeFile(basura, "esto no es un PKCS #12");
    struct Caso {
        const char* que;
        QString ruta;
        QString clave;
        HRESULT esperado;
    };
    const Caso casos[] = {
        {"contraseña equivocada", pki::writeP12(c.signer, "ana.p12"), "clave-bruno",
         E_INVALID_PASSWORD},
        {"no es PKCS #12", basura, "", CRYPT_E_ASN1_BADTAG},
        {"no existe", "/no/existe.p12", "", E_FILE_NOT_FOUND},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(pki::codeOf([&] { Store::Import(k.ruta, k.clave); }), k.esperado) << k.que;
    EXPECT_TRUE(Store::Entries().empty());
}

TEST_F(Almacen, LaEleccionMuestraLosCertificadosQuePuedenFirmar) {
    pki::importToStore({&c.signer, &c.second, &c.noKey, &c.noSigning});
    CertificateChoiceDialog dialog;
    ASSERT_EQ(dialog.list()->topLevelItemCount(), 2);
    const QTreeWidgetItem* ana = dialog.list()->findItems("Ana Pérez Solís", Qt::MatchExactly)[0];
    EXPECT_EQ(ana->text(1), QStringLiteral("Raíz de Pruebas QN"));
    EXPECT_EQ(ana->text(2), c.signer.certificate.ValidFromDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(ana->text(3), c.signer.certificate.ValidToDate().toString("dd/MM/yyyy"));
}

TEST_F(Almacen, FirmarConElCertificadoElegidoYSuContrasena) {
    pki::importToStore({&c.signer, &c.second});
    testsupport::ScriptedResponder r;
    pki::answerChoice(r, "Bruno Quesada");
    pki::answerPassword(r, c.second.password);
    QString firmante;
    EXPECT_EQ(firmarEligiendo(&firmante), 0);
    EXPECT_EQ(firmante, QStringLiteral("Bruno Quesada"));
    EXPECT_EQ(r.dialogClasses(),
              (QStringList{"sign::CertificateChoiceDialog", "sign::PasswordDialog"}));
}

TEST_F(Almacen, CancelarOFallarLaEleccionDaSuCodigo) {
    struct Caso {
        const char* que;
        bool conCertificados;
        QString eleccion;
        std::optional<QString> clave;
        HRESULT esperado;
    };
    const Caso casos[] = {
        {"cancelar la elección", true, "", std::nullopt, kErrorCancelled},
        {"cancelar la contraseña", true, "Ana Pérez Solís", QString(), kErrorCancelled},
        {"contraseña equivocada", true, "Ana Pérez Solís", QString("nada"), E_INVALID_PASSWORD},
        {"almacén vacío", false, "", std::nullopt, kErrorNoSigningCertificate},
    };
    for (const Caso& k : casos) {
        QDir(Store::CertificatesFolder()).removeRecursively();
        if (k.conCertificados) pki::importToStore({&c.signer, &c.noKey});
        testsupport::ScriptedResponder r;
        pki::answerChoice(r, k.eleccion);
        if (k.clave) pki::answerPassword(r, *k.clave);
        EXPECT_EQ(firmarEligiendo(), k.esperado) << k.que;
        EXPECT_TRUE(r.allAnswersUsed()) << k.que;
    }
}

TEST_F(Almacen, ImportarDesdeLaEleccion) {
    const QString archivo = pki::writeP12(c.signer, "mio.pfx");
    testsupport::ScriptedResponder r;
    r.answerDialog([&](QDialog& d) {
        auto& choice = dynamic_cast<CertificateChoiceDialog&>(d);
        EXPECT_EQ(choice.list()->topLevelItemCount(), 0);
        choice.Import();
        EXPECT_EQ(choice.list()->topLevelItemCount(), 1);
        choice.selectRow(0);
        return int(framework::IDOK);
    });
    r.answerDialog([&](QDialog& d) {
        dynamic_cast<QFileDialog&>(d).selectFile(archivo);
        return int(framework::IDOK);
    });
    pki::answerPassword(r, c.signer.password);  // the import
    pki::answerPassword(r, c.signer.password);  // the signature
    QString firmante;
    EXPECT_EQ(firmarEligiendo(&firmante), 0);
    EXPECT_EQ(firmante, QStringLiteral("Ana Pérez Solís"));
}

TEST_F(Almacen, NingunaClaveNiContrasenaQuedaEnClaro) {
    const QString archivo = pki::writeP12(c.signer, "ana.p12");
    {
        testsupport::ScriptedResponder r;
        pki::answerPassword(r, c.signer.password);
        ASSERT_TRUE(Store::ImportAsking(archivo));
        pki::answerChoice(r, "Ana Pérez Solís");
        pki::answerPassword(r, c.signer.password);
        ASSERT_EQ(firmarEligiendo(), 0);
    }
    QFile::remove(archivo);
    const QByteArray clave = c.signer.password.toUtf8();
    QByteArray pem = c.signer.keyPem();
    pem = pem.mid(pem.indexOf('\n') + 1, 40);  // a piece of the key itself
    QDirIterator it(qEnvironmentVariable("HOME") + "/..", QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    int revisados = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = f.readAll();
        EXPECT_FALSE(bytes.contains(clave)) << f.fileName().toStdString();
        EXPECT_FALSE(bytes.contains(pem)) << f.fileName().toStdString();
        ++revisados;
    }
    EXPECT_GE(revisados, 2);
}

TEST_F(Almacen, ElCertificadoSeMuestraConSusCampos) {
    struct Caso {
        const pki::Identity* quien;
        const char* estado;
    };
    const Caso casos[] = {{&c.signer, "Este certificado es válido."},
                          {&c.expired, "Este certificado no es válido: Un certificado requerido"}};
    for (const Caso& k : casos) {
        testsupport::ScriptedResponder r;
        QStringList campos;
        QString estado;
        r.answerDialog([&](QDialog& d) {
            auto& shown = dynamic_cast<CertificateDialog&>(d);
            for (int i = 0; i < shown.fields()->topLevelItemCount(); ++i)
                campos << shown.fields()->topLevelItem(i)->text(0) + "=" +
                              shown.fields()->topLevelItem(i)->text(1);
            estado = shown.status()->text();
            return int(framework::IDOK);
        });
        k.quien->certificate.Display();
        EXPECT_TRUE(estado.startsWith(QString::fromUtf8(k.estado))) << estado.toStdString();
        EXPECT_TRUE(campos.contains("Asunto=CN=" + k.quien->name() + ",O=Institución de Pruebas"))
            << campos.join('\n').toStdString();
        EXPECT_TRUE(campos.contains("Emisor=CN=Raíz de Pruebas QN,O=Institución de Pruebas"));
        EXPECT_TRUE(campos.contains("Huella digital (SHA-1)=" + k.quien->certificate.Thumbprint()));
    }
}

}  // namespace
