// Pictures of the digital signatures for docs/screenshots: the certificate choice, the password
// of the chosen certificate, the signers' list of a co-signed letter, a signer's certificate and
// the letter in its window with the seal in the status bar. The certificates are made here, as
// the tests make theirs.

#include "dialogs/FirmasDlg.h"
#include "document/QNEditorDoc.h"
#include "frame/ChildFrm.h"
#include "frame/MainFrm.h"
#include "framework/interaction.h"
#include "resources/recursos.h"
#include "sign/dialogs.h"
#include "sign/store.h"
#include "testsupport/pki.h"
#include "view/QNEditorView.h"

#include "app/carpetas.h"

#include <QApplication>
#include <QDir>
#include <QTreeWidget>

#include <cstdio>

namespace {

const char* const kCarta =
    "San José, 12 de marzo de 2026\r\rSeñora\rMaría Fernández Solís\rPresente\r\r"
    "Le comunicamos que su solicitud número 2026-0457 ha sido aprobada.\r\r"
    "Atentamente,\r\rDepartamento de Crédito";

bool Guardar(QWidget& ventana, const QString& strRuta) {
    QApplication::processEvents();
    const bool bHecho = ventana.grab().save(strRuta);
    std::printf("%s %s\n", bHecho ? "escrita" : "NO ESCRITA", qPrintable(strRuta));
    return bHecho;
}

// Answers each window as the user would and takes its picture first, under the name given for
// its class (each class once).
class CFotografo : public framework::Responder {
public:
    explicit CFotografo(QString strCarpeta)
        : m_strCarpeta(std::move(strCarpeta)),
          m_pAnterior(framework::InteractionService::setResponder(this)) {}
    ~CFotografo() override { framework::InteractionService::setResponder(m_pAnterior); }
    int messageBox(const framework::MessageBoxRequest&) override { return framework::IDOK; }
    int modalDialog(QDialog& d) override {
        if (auto* eleccion = dynamic_cast<sign::CertificateChoiceDialog*>(&d)) {
            eleccion->selectRow(m_nFila);
            Foto(d, "firmas_eleccion.png");
        } else if (auto* clave = dynamic_cast<sign::PasswordDialog*>(&d)) {
            Foto(d, "firmas_contrasena.png");
            clave->setPassword(m_strClave);
        } else if (auto* lista = dynamic_cast<CFirmasDlg*>(&d)) {
            Foto(d, "firmas_lista.png");
            lista->OnCertificado();
        } else if (dynamic_cast<sign::CertificateDialog*>(&d)) {
            Foto(d, "firmas_certificado.png");
        }
        return framework::IDOK;
    }
    void Foto(QDialog& d, const char* szNombre) {
        if (m_hechas.contains(szNombre)) return;
        m_hechas << szNombre;
        d.show();
        m_bBien = Guardar(d, m_strCarpeta + "/" + szNombre) && m_bBien;
        d.hide();
    }

    int m_nFila = 0;
    QString m_strClave;
    bool m_bBien = true;

private:
    QString m_strCarpeta;
    framework::Responder* m_pAnterior;
    QStringList m_hechas;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString strCarpeta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : "docs/screenshots";
    QDir().mkpath(strCarpeta);
    RegistrarRecursos();
    sign::Store::SetUserFolder(CCarpetas::DirDatosUsuario());
    const pki::Set& c = pki::certificates();
    pki::installRoot();
    pki::importToStore({&c.signer, &c.second, &c.expired});

    CMainFrame marco;
    if (!marco.LoadFrame(IDR_MAINFRAME)) return 1;
    marco.resize(1000, 700);
    CQNEditorDoc documento;
    documento.m_bAutoDelete = FALSE;
    documento.SetTitle(QStringLiteral("Carta de aprobación"));
    auto* pVista = new CQNEditorView;
    documento.AddView(pVista);
    auto* pHijo = new CChildFrame;
    if (!pHijo->Create(&marco, &documento, pVista)) return 1;
    marco.show();
    pHijo->ActivateFrame();
    pVista->InsertarTexto(QString::fromUtf8(kCarta), FALSE);
    pVista->OnInitialUpdate();

    CFotografo fotografo(strCarpeta);
    const auto firmar = [&](const pki::Identity& quien, short mostrarLista) {
        const std::vector<sign::StoreEntry> entradas = sign::Store::SigningEntries();
        for (std::size_t i = 0; i < entradas.size(); ++i)
            if (entradas[i].certificate == quien.certificate) fotografo.m_nFila = int(i);
        fotografo.m_strClave = quien.password;
        return documento.InsertarFirmaDigital(mostrarLista);
    };
    if (firmar(c.signer, 0) != 0 || firmar(c.second, 1) != 0) return 1;
    marco.GetStatusBar()->OnUpdateCmdUI(&marco);
    bool bBien = Guardar(marco, strCarpeta + "/firmas_documento.png") && fotografo.m_bBien;
    return bBien ? 0 : 1;
}
