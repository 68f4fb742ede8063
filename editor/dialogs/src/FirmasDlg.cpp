#include "dialogs/FirmasDlg.h"

#include "dialogs/MensajeDlg.h"
#include "framework/interaction.h"
#include "framework/resources.h"
#include "resources/barras.h"
#include "sign/errors.h"
#include "sign/signed_data.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr UINT IDS_FIRMA_INVALIDA = 156;
constexpr UINT IDS_FIRMAS_NO_VALIDADAS = 154;
constexpr UINT IDS_ERROR_DESCONOCIDO = 230;

QString Hexa(HRESULT codigo) {
    return QStringLiteral("%1")
        .arg(static_cast<std::uint32_t>(codigo), 8, 16, QLatin1Char('0'))
        .toUpper();
}

}  // namespace

CFallaFirma CFallaFirma::Actual() {
    CFallaFirma falla;
    try {
        throw;
    } catch (const oleaut::AutomationError& e) {
        falla.m_nTipo = kErrorCom;
        falla.m_nCodigo = e.code();
        falla.m_strDetalle = QStringLiteral("[0x%1] %2").arg(Hexa(e.code()), e.description());
    } catch (HRESULT n) {
        falla.m_nTipo = kErrorNumero;
        falla.m_nCodigo = n;
        falla.m_strDetalle = QStringLiteral("Error [0x%1]: CAPICOM").arg(Hexa(n));
    } catch (...) {
        falla.m_strDetalle = framework::LoadString(IDS_ERROR_DESCONOCIDO);
    }
    return falla;
}

CFirmasDlg::CFirmasDlg(QWidget* parent) : framework::CDialog(parent) {
    setWindowTitle(QStringLiteral("Firmas Digitales"));
    auto* layout = new QVBoxLayout(this);
    m_lstFirmas = new QTreeWidget;
    m_lstFirmas->setObjectName(QStringLiteral("1106"));
    m_lstFirmas->setRootIsDecorated(false);
    m_lstFirmas->setHeaderLabels({QStringLiteral("Firma"), QStringLiteral("Fecha")});
    m_lstFirmas->header()->resizeSection(0, 200);
    m_lstFirmas->header()->resizeSection(1, 150);
    m_lstFirmas->setIconSize(QSize(kAnchoImagen, kAltoImagen));
    layout->addWidget(m_lstFirmas);
    auto* botones = new QHBoxLayout;
    auto* certificado = new QPushButton(QStringLiteral("Certificado..."));
    certificado->setObjectName(QStringLiteral("1107"));
    auto* cerrar = new QPushButton(QStringLiteral("Cerrar"));
    cerrar->setDefault(true);
    botones->addWidget(certificado);
    botones->addStretch();
    botones->addWidget(cerrar);
    layout->addLayout(botones);
    connect(certificado, &QPushButton::clicked, this, [this] { OnCertificado(); });
    connect(cerrar, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_lstFirmas, &QTreeWidget::itemDoubleClicked, this, [this] { OnCertificado(); });
    resize(400, 220);
}

int CFirmasDlg::DoModal() {
    OnInitDialog();
    if (m_bCerrado) return framework::IDOK;
    return framework::InteractionService::runModal(*this);
}

BOOL CFirmasDlg::OnInitDialog() {
    framework::CDialog::OnInitDialog();
    m_imagenes = {ImagenTira(IDB_FIRMA, 0), ImagenTira(IDB_FIRMA, 1)};
    m_bTodasValidas = TRUE;
    if (!LlenarLista()) {
        m_bTodasValidas = FALSE;
        m_bCerrado = TRUE;
        return TRUE;
    }
    if (QTreeWidgetItem* primera = m_lstFirmas->topLevelItem(0)) {
        m_lstFirmas->setCurrentItem(primera);
        primera->setSelected(true);
    }
    return TRUE;
}

BOOL CFirmasDlg::LlenarLista() {
    try {
        sign::SignedData datos;
        datos.SetContent(m_strTexto);
        datos.Verify(m_strFirma, true, sign::kVerifySignatureAndCertificate);
        const QLocale local;
        for (const sign::Signer& firmante : datos.Signers()) {
            const QDateTime hora = firmante.AuthenticatedAttributes().Item(1).Value();
            const sign::Certificate certificado = firmante.Certificate();
            const bool bValido = certificado.IsValid().Result();
            auto* item = new QTreeWidgetItem({certificado.GetInfo(sign::kInfoSubjectSimpleName),
                                              local.toString(hora, QLocale::ShortFormat)});
            item->setIcon(0, m_imagenes[bValido ? 0 : 1]);
            m_lstFirmas->addTopLevelItem(item);
            if (!bValido) m_bTodasValidas = FALSE;
        }
        return TRUE;
    } catch (...) {
        MostrarFalla(CFallaFirma::Actual().m_strDetalle);
        return FALSE;
    }
}

void CFirmasDlg::OnCertificado() {
    QTreeWidgetItem* marca = m_lstFirmas->currentItem();
    if (!marca) return;
    const int nMarca = m_lstFirmas->indexOfTopLevelItem(marca);
    try {
        sign::SignedData datos;
        datos.SetContent(m_strTexto);
        datos.Verify(m_strFirma, true, sign::kVerifySignatureAndCertificate);
        datos.Signers().Item(nMarca + 1).Certificate().Display(this);
    } catch (...) {
        MostrarFalla(CFallaFirma::Actual().m_strDetalle);
    }
}

void CFirmasDlg::MostrarFalla(const QString& strDetalle) {
    CMensajeDlg dlg(this);
    dlg.m_strEncabezado = framework::LoadString(IDS_FIRMA_INVALIDA);
    dlg.m_strMensaje = framework::LoadString(IDS_FIRMAS_NO_VALIDADAS);
    dlg.m_strDetalle = strDetalle;
    dlg.DoModal();
}
