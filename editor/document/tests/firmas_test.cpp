// Digital signatures of a document: every result of signing, co-signing, the check when a
// signed file is shown again, the signers' list, removal, the menu commands, and signatures that
// the openssl tool makes and checks.

#include "dialogs/FirmasDlg.h"
#include "dialogs/MensajeDlg.h"
#include "sign/dialogs.h"
#include "sign/errors.h"
#include "sign/signed_data.h"
#include "sign/store.h"
#include "testsupport/pki.h"
#include "testsupport/responder.h"
#include "ventana_prueba.h"

#include "app/carpetas.h"
#include "framework/interaction.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <stdexcept>

using framework::IDCANCEL;
using framework::IDNO;
using framework::IDOK;
using framework::IDYES;

namespace {

const QString kTexto = QStringLiteral("Estimada señora Muñoz: le enviamos el oficio N.º 25 €");

struct Mensaje {
    QString encabezado, mensaje, detalle;
};

// Records the message dialogs shown and answers them.
void AnotarMensaje(testsupport::ScriptedResponder& r, std::vector<Mensaje>& mensajes) {
    r.answerDialog([&mensajes](QDialog& d) {
        auto& dlg = dynamic_cast<CMensajeDlg&>(d);
        mensajes.push_back({dlg.m_strEncabezado, dlg.m_strMensaje, dlg.m_strDetalle});
        return int(IDOK);
    });
}

// The signers' list as shown: "name|time|picture" per row.
struct Lista {
    QStringList filas;
    BOOL bTodasValidas = TRUE;
};
void AnotarLista(testsupport::ScriptedResponder& r, Lista& lista) {
    r.answerDialog([&lista](QDialog& d) {
        auto& dlg = dynamic_cast<CFirmasDlg&>(d);
        for (int i = 0; i < dlg.m_lstFirmas->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = dlg.m_lstFirmas->topLevelItem(i);
            const QImage imagen = item->icon(0).pixmap(16, 15).toImage();
            const int n = imagen == dlg.m_imagenes[0].toImage()   ? 0
                          : imagen == dlg.m_imagenes[1].toImage() ? 1
                                                                  : -1;
            lista.filas << item->text(0) + "|" + item->text(1) + "|" + QString::number(n);
        }
        return int(IDOK);
    });
}

// Fails the creation of one of the component's classes with the given failure.
class CreadorQueFalla : public CCreadorCapicom {
public:
    CreadorQueFalla(const char* szClase, std::function<void()> falla)
        : m_strClase(szClase), m_falla(std::move(falla)) {
        CDocumentoFirmado::SetCreadorCapicom(this);
    }
    ~CreadorQueFalla() override { CDocumentoFirmado::SetCreadorCapicom(nullptr); }
    void Crear(const char* szClase) override {
        m_creados << szClase;
        if (m_strClase == szClase) m_falla();
    }
    QString m_strClase;
    std::function<void()> m_falla;
    QStringList m_creados;
};

class Firmas : public ::testing::Test {
protected:
    void SetUp() override {
        sign::Store::SetUserFolder(CCarpetas::DirDatosUsuario());
        pki::installRoot();
        pki::importToStore({&c.signer, &c.second, &c.foreign, &c.noKey});
        v.Escribir(kTexto);
    }
    // Signs `v` as `quien`, answering the choice and the password; the result code.
    short Firmar(const pki::Identity& quien, short mostrarLista = 0) {
        pki::answerChoice(r, quien.name());
        pki::answerPassword(r, quien.password);
        return v.doc.InsertarFirmaDigital(mostrarLista);
    }
    QString Ruta(const char* nombre) const { return m_dir.filePath(QString::fromLatin1(nombre)); }
    // Opens a file in a new window and shows it for the first time.
    Ventana& Abrir(const QString& strRuta) {
        m_otras.push_back(std::make_unique<Ventana>());
        Ventana& w = *m_otras.back();
        EXPECT_TRUE(w.doc.OnOpenDocument(strRuta));
        w.vista->OnInitialUpdate();
        return w;
    }
    // Document, signature and read-only flag, to see that a failure leaves them alone.
    std::tuple<QString, QString, BOOL> Estado() {
        return {v.doc.ObtenerTextoDocumento(), v.doc.m_strFirma, v.doc.EsSoloLectura()};
    }

    const pki::Set& c = pki::certificates();
    testsupport::ScriptedResponder r;
    QTemporaryDir m_dir;
    Ventana v;
    std::vector<std::unique_ptr<Ventana>> m_otras;
};

TEST_F(Firmas, FirmarYCofirmarMuestraCadaFirmanteConSuHora) {
    ASSERT_EQ(Firmar(c.signer), 0);
    EXPECT_EQ(v.doc.GetEstadoFirma(), kFirmaValida);
    EXPECT_TRUE(v.doc.EsSoloLectura());
    EXPECT_TRUE(v.doc.IsModified());
    EXPECT_FALSE(v.doc.m_strFirma.isEmpty());

    Lista lista;
    pki::answerChoice(r, c.second.name());
    pki::answerPassword(r, c.second.password);
    AnotarLista(r, lista);
    ASSERT_EQ(v.doc.InsertarFirmaDigital(1), 0);
    // Both signed within the same second, so either may come first.
    ASSERT_EQ(lista.filas.size(), 2);
    QStringList nombres;
    for (const QString& fila : lista.filas) {
        nombres << fila.section('|', 0, 0);
        EXPECT_FALSE(fila.section('|', 1, 1).isEmpty()) << fila.toStdString();
        EXPECT_TRUE(fila.endsWith("|0")) << fila.toStdString();
    }
    nombres.sort();
    EXPECT_EQ(nombres, QStringList({"Ana Pérez Solís", "Bruno Quesada"}));
    EXPECT_EQ(v.doc.GetEstadoFirma(), kFirmaValida);
    EXPECT_TRUE(r.allAnswersUsed());
}

TEST_F(Firmas, GuardadoComoNativoYRTFSeVerificaAlAbrir) {
    ASSERT_EQ(Firmar(c.signer), 0);
    for (const char* nombre : {"firmado.dqn", "firmado.rtf"}) {
        ASSERT_TRUE(v.doc.OnSaveDocument(Ruta(nombre))) << nombre;
        v.doc.DesbloquearArchivo();
        Ventana& w = Abrir(Ruta(nombre));
        EXPECT_EQ(w.doc.m_strFirma, v.doc.m_strFirma) << nombre;
        EXPECT_TRUE(w.doc.EsSoloLectura()) << nombre;
        EXPECT_EQ(w.doc.GetEstadoFirma(), kFirmaValida) << nombre;
        QString strCausa = "x";
        EXPECT_TRUE(w.doc.ValidarFirmaDigital(&strCausa)) << nombre;
        EXPECT_TRUE(strCausa.isEmpty());
    }
}

TEST_F(Firmas, UnTextoCambiadoFueraDelEditorSeAbreInvalido) {
    ASSERT_EQ(Firmar(c.signer), 0);
    ASSERT_TRUE(v.doc.OnSaveDocument(Ruta("firmado.rtf")));
    v.doc.DesbloquearArchivo();
    QByteArray rtf = testsupport::readFile(Ruta("firmado.rtf"));
    ASSERT_TRUE(rtf.contains("oficio"));
    rtf.replace("oficio", "Oficio");
    testsupport::writeFile(Ruta("firmado.rtf"), rtf);

    // The view reports it in the message dialog or, as it stands, in a message box.
    std::vector<Mensaje> mensajes;
    AnotarMensaje(r, mensajes);
    r.answerMessagesAlways(IDOK);
    Ventana& w = Abrir(Ruta("firmado.rtf"));
    EXPECT_TRUE(w.doc.EsSoloLectura());
    EXPECT_EQ(w.doc.GetEstadoFirma(), kFirmaInvalida);
    const QString strDetalle = "[0x80091007] El valor hash no es correcto.";
    if (mensajes.empty()) {
        ASSERT_EQ(r.messages().size(), 1u);
        EXPECT_EQ(r.messages()[0].caption, "Firma digital inválida");
        EXPECT_TRUE(r.messages()[0].text.startsWith("El documento posee una o más firmas"));
        EXPECT_TRUE(r.messages()[0].text.endsWith(strDetalle));
    } else {
        EXPECT_EQ(mensajes[0].encabezado, "Firma digital inválida");
        EXPECT_TRUE(mensajes[0].mensaje.startsWith("El documento posee una o más firmas"));
        EXPECT_EQ(mensajes[0].detalle, strDetalle);
        mensajes.clear();
        AnotarMensaje(r, mensajes);
    }

    // The list never opens: its check fails first, and says so.
    w.doc.OnValidarFirmas();
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].encabezado, "Firma digital inválida");
    EXPECT_EQ(mensajes[0].detalle, strDetalle);
    EXPECT_EQ(w.doc.GetEstadoFirma(), kFirmaInvalida);
    EXPECT_EQ(r.dialogClasses().count("CFirmasDlg"), 0);

    EXPECT_FALSE(w.doc.ValidarFirmaDigital(nullptr));
    EXPECT_EQ(r.messageTexts().last(),
              "No se pudo validar la firma digital\r\rCausa:\r[0x80091007] El valor hash no es "
              "correcto.");
}

TEST_F(Firmas, CadaResultadoDeFirmarConLoQueSeMuestra) {
    using Responder = testsupport::ScriptedResponder;
    const pki::Set& c = pki::certificates();
    const auto elegir = [](const pki::Identity& quien, const QString& clave) {
        return [&quien, clave](Responder& r) {
            pki::answerChoice(r, quien.name());
            pki::answerPassword(r, clave);
        };
    };
    struct Caso {
        const char* que;
        std::function<void(Responder&)> responder;
        const char* claseQueFalla;  // the creation that fails, with `falla`
        std::function<void()> falla;
        short resultado;
        QStringList mensajes;  // message boxes
        std::optional<Mensaje> dialogo;
    };
    const QString h153 = "No se pudo firmar digitalmente el documento";
    const QString m155 = "El certificado que trató de utilizar para firmar el documento";
    const Caso casos[] = {
        {"certificado de una raíz ajena: la comprobación falla y se deshace",
         elegir(c.foreign, c.foreign.password),
         nullptr,
         nullptr,
         0,
         {},
         Mensaje{h153, m155,
                 "[0x800B0109] Se procesó una cadena de certificados, pero terminó en un "
                 "certificado raíz que no es de confianza para el proveedor de confianza."}},
        {"sin componente",
         [](Responder&) {},
         "Settings",
         [] { throw oleaut::AutomationError(oleaut::REGDB_E_CLASSNOTREG); },
         3,
         {},
         Mensaje{h153, "", "CAPICOM no instalado."}},
        {"ningún certificado",
         [](Responder& r) {
             QDir(sign::Store::CertificatesFolder()).removeRecursively();
             r.answerDialog([](QDialog&) { return int(IDCANCEL); });
         },
         nullptr,
         nullptr,
         4,
         {"No se encontró ningún certificado válido para firmar el documento."},
         std::nullopt},
        {"elección cancelada",
         [](Responder& r) { pki::answerChoice(r, ""); },
         nullptr,
         nullptr,
         4,
         {},
         std::nullopt},
        {"contraseña equivocada",
         elegir(c.signer, "otra"),
         nullptr,
         nullptr,
         4,
         {},
         Mensaje{h153, m155, "[0x80070056] La contraseña de red especificada no es correcta."}},
        {"falla con un número",
         [](Responder&) {},
         "SignedData",
         [] { throw HRESULT(oleaut::E_FAIL); },
         5,
         {},
         Mensaje{h153, m155, "Error [0x80004005]: CAPICOM"}},
        {"otra falla",
         [](Responder&) {},
         "Signer",
         [] { throw std::runtime_error("x"); },
         6,
         {},
         Mensaje{h153, m155, "Error Desconocido"}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        pki::importToStore({&c.signer, &c.foreign});
        Responder r;
        std::optional<CreadorQueFalla> creador;
        if (k.claseQueFalla) creador.emplace(k.claseQueFalla, k.falla);
        k.responder(r);
        std::vector<Mensaje> mensajes;
        if (k.dialogo) AnotarMensaje(r, mensajes);
        for (int i = 0; i < k.mensajes.size(); ++i) r.answerMessage(IDOK);
        const auto antes = Estado();
        v.doc.SetModifiedFlag(FALSE);
        EXPECT_EQ(v.doc.InsertarFirmaDigital(1), k.resultado);
        EXPECT_EQ(Estado(), antes);
        EXPECT_EQ(v.doc.GetEstadoFirma(), kFirmaNinguna);
        EXPECT_EQ(bool(v.doc.IsModified()), k.resultado == 0);
        EXPECT_EQ(r.messageTexts(), k.mensajes);
        ASSERT_EQ(mensajes.size(), k.dialogo ? 1u : 0u);
        if (k.dialogo) {
            EXPECT_EQ(mensajes[0].encabezado, k.dialogo->encabezado);
            if (k.dialogo->mensaje.isEmpty())
                EXPECT_TRUE(mensajes[0].mensaje.isEmpty());
            else
                EXPECT_TRUE(mensajes[0].mensaje.startsWith(k.dialogo->mensaje));
            EXPECT_EQ(mensajes[0].detalle, k.dialogo->detalle);
        }
        EXPECT_TRUE(r.allAnswersUsed());
    }
}

TEST_F(Firmas, UnDocumentoSinTextoNoSeFirmaNiCreaObjetos) {
    Ventana vacia;
    CreadorQueFalla creador("", [] {});
    r.answerMessage(IDOK);
    EXPECT_EQ(vacia.doc.InsertarFirmaDigital(1), 1);
    EXPECT_EQ(r.messages().at(0).text, "No se puede firmar un documento sin texto");
    EXPECT_EQ(r.messages().at(0).type, framework::MB_ICONINFORMATION);
    EXPECT_TRUE(creador.m_creados.isEmpty());
    EXPECT_TRUE(vacia.doc.m_strFirma.isEmpty());
}

TEST_F(Firmas, UnaFirmaQueYaNoVerificaImpideCofirmar) {
    ASSERT_EQ(Firmar(c.signer), 0);
    // The text changes under the signature, as a file changed elsewhere would.
    v.doc.SetSoloLectura(FALSE);
    v.Escribir("x");
    const QString strFirma = v.doc.m_strFirma;
    std::vector<Mensaje> mensajes;
    AnotarMensaje(r, mensajes);
    EXPECT_EQ(v.doc.InsertarFirmaDigital(1), 2);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].encabezado, "No se pudo firmar digitalmente el documento");
    EXPECT_TRUE(mensajes[0].mensaje.startsWith("El documento posee una o más firmas"));
    EXPECT_EQ(mensajes[0].detalle, "[0x80091007] El valor hash no es correcto.");
    EXPECT_EQ(v.doc.m_strFirma, strFirma);
}

TEST_F(Firmas, UnaCofirmaFallidaConservaLasFirmasAnteriores) {
    ASSERT_EQ(Firmar(c.signer), 0);
    const QString strFirma = v.doc.m_strFirma;
    struct Caso {
        const char* que;
        const pki::Identity* quien;
        QString clave;
        short resultado;
        int estado;
    };
    const Caso casos[] = {
        // The new signer is dropped after its check; the state stays as the signing set it.
        {"firmante de una raíz ajena", &c.foreign, c.foreign.password, 0, kFirmaValida},
        {"contraseña equivocada", &c.second, "otra", 4, kFirmaInvalida},
    };
    for (const Caso& k : casos) {
        v.doc.SetEstadoFirma(kFirmaValida);
        pki::answerChoice(r, k.quien->name());
        pki::answerPassword(r, k.clave);
        std::vector<Mensaje> mensajes;
        AnotarMensaje(r, mensajes);
        EXPECT_EQ(v.doc.InsertarFirmaDigital(1), k.resultado) << k.que;
        EXPECT_EQ(v.doc.m_strFirma, strFirma) << k.que;
        EXPECT_TRUE(v.doc.EsSoloLectura()) << k.que;
        EXPECT_EQ(v.doc.GetEstadoFirma(), k.estado) << k.que;
        EXPECT_EQ(mensajes.size(), 1u) << k.que;
    }
}

TEST_F(Firmas, RemoverPreguntaYDejaEditarDeNuevo) {
    ASSERT_EQ(Firmar(c.signer), 0);
    const QString strFirma = v.doc.m_strFirma;
    const QString strPregunta =
        "¿Está seguro que desea remover todas las firmas digitales asociadas al documento?";
    r.answerMessage(IDNO);
    EXPECT_EQ(v.doc.RemoverFirmaDigital(1), 1);
    EXPECT_EQ(v.doc.m_strFirma, strFirma);
    EXPECT_TRUE(v.doc.EsSoloLectura());

    r.answerMessage(IDYES);
    v.doc.SetModifiedFlag(FALSE);
    EXPECT_EQ(v.doc.RemoverFirmaDigital(1), 0);
    EXPECT_EQ(r.messageTexts(), QStringList({strPregunta, strPregunta}));
    EXPECT_EQ(r.messages().back().type, framework::MB_YESNO | framework::MB_ICONQUESTION);
    EXPECT_TRUE(v.doc.m_strFirma.isEmpty());
    EXPECT_FALSE(v.doc.EsSoloLectura());
    EXPECT_TRUE(v.doc.IsModified());
    EXPECT_EQ(v.doc.GetEstadoFirma(), kFirmaNinguna);

    // Editable again; a new signature starts a message of its own.
    v.Escribir(" Posdata.");
    ASSERT_EQ(Firmar(c.second), 0);
    sign::SignedData datos;
    datos.SetContent(v.doc.ObtenerTextoDocumento());
    datos.Verify(v.doc.m_strFirma, true, sign::kVerifySignatureAndCertificate);
    EXPECT_EQ(datos.Signers().Count(), 1);
    EXPECT_EQ(v.doc.RemoverFirmaDigital(0), 0);  // without asking
    EXPECT_EQ(r.messages().size(), 2u);
}

TEST_F(Firmas, UnCertificadoVencidoHoyMuestraElCandadoAunqueLaFirmaVerifique) {
    // Signed in 2020, while the certificate was valid.
    sign::SignedData datos;
    datos.SetContent(v.doc.ObtenerTextoDocumento());
    sign::Signer carla = pki::signerOf(c.expired, QDateTime(QDate(2020, 6, 1), QTime(10, 0)));
    const QString strPrimera = datos.Sign(&carla, true, sign::kEncodeBase64);
    sign::Signer ana = pki::signerOf(c.signer);
    v.doc.m_strFirma = datos.CoSign(&ana, sign::kEncodeBase64);
    EXPECT_TRUE(v.doc.ValidarFirmaDigital(nullptr));

    Lista lista;
    AnotarLista(r, lista);
    v.doc.OnValidarFirmas();
    ASSERT_EQ(lista.filas.size(), 2);
    EXPECT_TRUE(lista.filas[0].startsWith("Carla Vencida|")) << lista.filas[0].toStdString();
    EXPECT_TRUE(lista.filas[0].endsWith("|1"));
    EXPECT_TRUE(lista.filas[1].endsWith("|0"));
    EXPECT_EQ(v.doc.GetEstadoFirma(), kFirmaInvalida);
    (void)strPrimera;
}

TEST_F(Firmas, CertificadoMuestraElDeLaMarcaYNadaSinMarca) {
    ASSERT_EQ(Firmar(c.signer), 0);
    pki::answerChoice(r, c.second.name());
    pki::answerPassword(r, c.second.password);
    ASSERT_EQ(v.doc.InsertarFirmaDigital(0), 0);
    CFirmasDlg dlg;
    dlg.m_strFirma = v.doc.m_strFirma;
    dlg.m_strTexto = v.doc.ObtenerTextoDocumento();
    QString strAsunto;
    r.answerDialog([&](QDialog& d) {
        auto& lista = dynamic_cast<CFirmasDlg&>(d);
        lista.m_lstFirmas->setCurrentItem(
            lista.m_lstFirmas->findItems("Bruno Quesada", Qt::MatchExactly).value(0));
        lista.OnCertificado();
        lista.m_lstFirmas->setCurrentItem(nullptr);
        lista.OnCertificado();  // no mark: nothing
        return int(IDOK);
    });
    r.answerDialog([&](QDialog& d) {
        auto& shown = dynamic_cast<sign::CertificateDialog&>(d);
        strAsunto = shown.fields()->findItems("Asunto", Qt::MatchExactly)[0]->text(1);
        return int(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(strAsunto.startsWith("CN=Bruno Quesada")) << strAsunto.toStdString();
    EXPECT_TRUE(r.allAnswersUsed());
    // The certificate was shown once: the call without a mark showed nothing.
    EXPECT_EQ(r.dialogClasses().mid(4), QStringList({"CFirmasDlg", "sign::CertificateDialog"}));
}

TEST_F(Firmas, ComandosDelMenu) {
    const auto habilitado = [&](UINT nID) {
        framework::CCmdUI ui(nID);
        v.doc.OnCmdMsg(nID, framework::CN_UPDATE_COMMAND_UI, &ui);
        return ui.m_enabled.value_or(false);
    };
    EXPECT_TRUE(habilitado(ID_FIRMAR));
    EXPECT_FALSE(habilitado(ID_VALIDAR_FIRMAS));
    EXPECT_FALSE(habilitado(ID_REMOVER_FIRMAS));

    Lista lista;
    pki::answerChoice(r, c.signer.name());
    pki::answerPassword(r, c.signer.password);
    AnotarLista(r, lista);  // "&Firmar..." shows the list after signing
    EXPECT_TRUE(v.doc.OnCmdMsg(ID_FIRMAR, framework::CN_COMMAND, nullptr));
    EXPECT_EQ(lista.filas.size(), 1);
    EXPECT_TRUE(habilitado(ID_FIRMAR));
    EXPECT_TRUE(habilitado(ID_VALIDAR_FIRMAS));
    EXPECT_TRUE(habilitado(ID_REMOVER_FIRMAS));

    AnotarLista(r, lista);
    EXPECT_TRUE(v.doc.OnCmdMsg(ID_VALIDAR_FIRMAS, framework::CN_COMMAND, nullptr));
    EXPECT_EQ(lista.filas.size(), 2);
    r.answerMessage(IDYES);
    EXPECT_TRUE(v.doc.OnCmdMsg(ID_REMOVER_FIRMAS, framework::CN_COMMAND, nullptr));
    EXPECT_TRUE(v.doc.m_strFirma.isEmpty());
    EXPECT_FALSE(habilitado(ID_VALIDAR_FIRMAS));
}

TEST_F(Firmas, ElTextoFirmadoDejaLaSeleccionComoEstaba) {
    ter::TerSelectRange(v.te(), 0, 3, 0, 9, FALSE);
    EXPECT_EQ(v.doc.ObtenerTextoDocumento(), kTexto);
    long l1 = 0, l2 = 0;
    int c1 = 0, c2 = 0;
    ASSERT_TRUE(ter::GetTerSelection(v.te(), &l1, &c1, &l2, &c2));
    EXPECT_EQ(std::make_tuple(l1, c1, l2, c2), std::make_tuple(0L, 3, 0L, 9));
    ter::TerDeselect(v.te(), FALSE);
    EXPECT_EQ(v.doc.ObtenerTextoDocumento(), kTexto);
    EXPECT_FALSE(ter::GetTerSelection(v.te(), &l1, &c1, &l2, &c2));
}

TEST_F(Firmas, ConOpensslEnAmbosSentidos) {
    ASSERT_EQ(Firmar(c.signer), 0);
    const QString strTexto = v.doc.ObtenerTextoDocumento();
    EXPECT_EQ(pki::opensslVerify(v.doc.m_strFirma, strTexto), 0);

    v.doc.m_strFirma = pki::opensslSign(c.second, strTexto);
    ASSERT_FALSE(v.doc.m_strFirma.isEmpty());
    QString strCausa;
    EXPECT_TRUE(v.doc.ValidarFirmaDigital(&strCausa)) << strCausa.toStdString();
}

TEST_F(Firmas, NiLaClaveNiLaContrasenaQuedanEnLaBitacoraNiLosAjustes) {
    ASSERT_EQ(Firmar(c.signer), 0);
    ASSERT_TRUE(v.doc.OnSaveDocument(Ruta("firmado.dqn")));
    QByteArray pieza = c.signer.keyPem();
    pieza = pieza.mid(pieza.indexOf('\n') + 1, 40);
    int revisados = 0;
    for (const QString& carpeta : {qEnvironmentVariable("XDG_CONFIG_HOME"),
                                   qEnvironmentVariable("XDG_DATA_HOME"), m_dir.path()}) {
        QDirIterator it(carpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QByteArray bytes = f.readAll();
            EXPECT_FALSE(bytes.contains(c.signer.password.toUtf8())) << f.fileName().toStdString();
            EXPECT_FALSE(bytes.contains(pieza)) << f.fileName().toStdString();
            ++revisados;
        }
    }
    EXPECT_GE(revisados, 3);
}

}  // namespace
