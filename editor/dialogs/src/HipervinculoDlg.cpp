#include "dialogs/HipervinculoDlg.h"

#include "framework/interaction.h"
#include "resources/recursos.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace framework;

namespace {

// The pictures of the three buttons, 74 by 74 pixels.
constexpr UINT IDB_WEB = 163;
constexpr UINT IDB_CORREO = 164;
constexpr UINT IDB_LUGAR = 168;
constexpr int kLadoBoton = 74;

const QString kPrefijoCorreo = QStringLiteral("mailto:");

QPushButton* BotonConDibujo(QWidget* parent, const QString& strTexto, UINT nDibujo) {
    auto* pBoton = new QPushButton(parent);
    pBoton->setCheckable(true);
    pBoton->setAutoExclusive(true);
    // The picture carries the label; the text stays for the keyboard and screen readers.
    pBoton->setAccessibleName(strTexto);
    pBoton->setToolTip(QString(strTexto).remove(u'&'));
    pBoton->setIcon(CargarBitmap(nDibujo));
    pBoton->setIconSize(QSize(kLadoBoton, kLadoBoton));
    pBoton->setFixedSize(kLadoBoton + 6, kLadoBoton + 6);
    // The chosen page's button stands out by its frame.
    pBoton->setStyleSheet(
        QStringLiteral("QPushButton { border: 3px solid palette(button); }"
                       "QPushButton:checked { border-color: #e8a317; }"));
    return pBoton;
}

QFrame* Linea(QWidget* parent, QFrame::Shape forma) {
    auto* pLinea = new QFrame(parent);
    pLinea->setFrameShape(forma);
    pLinea->setFrameShadow(QFrame::Sunken);
    return pLinea;
}

}  // namespace

CHipervinculoSheet::CHipervinculoSheet(QWidget* parent) : QStackedWidget(parent) {
    setWindowTitle(QStringLiteral("Hipervínculos"));
}

void CHipervinculoSheet::AddPage(CHipervinculoPage* pPagina) {
    addWidget(pPagina);
    pPagina->OnInitPage();
}

void CHipervinculoSheet::SetActivePage(CHipervinculoPage* pPagina) {
    setCurrentWidget(pPagina);
}

CHipervinculoPage* CHipervinculoSheet::GetActivePage() const {
    return static_cast<CHipervinculoPage*>(currentWidget());
}

CHipervinculoDlg::CHipervinculoDlg(QWidget* parent)
    : CDialog(parent),
      m_btnAceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      m_edTexto(new QLineEdit(this)),
      m_btnWeb(BotonConDibujo(this, QStringLiteral("Archivo o página Web e&xistente"), IDB_WEB)),
      m_btnCorreo(
          BotonConDibujo(this, QStringLiteral("Dirección de correo &electrónico"), IDB_CORREO)),
      m_btnLugar(BotonConDibujo(this, QStringLiteral("&Lugar de este documento"), IDB_LUGAR)) {
    setWindowTitle(QStringLiteral("Insertar hipervínculo"));
    auto* pRejilla = new QGridLayout(this);
    auto* pBotones = new QVBoxLayout;
    pBotones->addWidget(new QLabel(QStringLiteral("Vincular a:"), this));
    for (QPushButton* b : {m_btnWeb, m_btnLugar, m_btnCorreo}) pBotones->addWidget(b);
    pBotones->addStretch();
    pRejilla->addLayout(pBotones, 0, 0, 3, 1);
    pRejilla->addWidget(Linea(this, QFrame::VLine), 0, 1, 3, 1);
    auto* pTexto = new QLabel(QStringLiteral("&Texto:"), this);
    pTexto->setBuddy(m_edTexto);
    auto* pFilaTexto = new QHBoxLayout;
    pFilaTexto->addWidget(pTexto);
    pFilaTexto->addWidget(m_edTexto);
    pRejilla->addLayout(pFilaTexto, 0, 2);
    pRejilla->addWidget(Linea(this, QFrame::HLine), 1, 2);
    auto* pCaja = new QDialogButtonBox(this);
    pCaja->addButton(m_btnAceptar, QDialogButtonBox::AcceptRole);
    pCaja->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    pRejilla->addWidget(pCaja, 3, 0, 1, 3);
    pRejilla->setColumnStretch(2, 1);
    m_btnAceptar->setDefault(true);
    connect(pCaja, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(pCaja, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    connect(m_btnWeb, &QPushButton::clicked, this, [this] { OnWeb(); });
    connect(m_btnCorreo, &QPushButton::clicked, this, [this] { OnCorreo(); });
    connect(m_btnLugar, &QPushButton::clicked, this, [this] { OnLugar(); });
}

// The pages are members: they leave the sheet before it goes with the dialog's children.
CHipervinculoDlg::~CHipervinculoDlg() = default;

BOOL CHipervinculoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_edTexto->setText(m_strTexto);
    m_pHoja = new CHipervinculoSheet(this);
    for (CHipervinculoPage* p : {static_cast<CHipervinculoPage*>(&m_paginaWeb),
                                 static_cast<CHipervinculoPage*>(&m_paginaLugar),
                                 static_cast<CHipervinculoPage*>(&m_paginaCorreo)}) {
        p->m_pDlg = this;
        m_pHoja->AddPage(p);
    }
    static_cast<QGridLayout*>(layout())->addWidget(m_pHoja, 2, 2);
    if (m_strDestino.startsWith(kPrefijoCorreo, Qt::CaseInsensitive))
        Activar(m_btnCorreo, &m_paginaCorreo);
    else if (m_strDestino.startsWith(u'#'))
        Activar(m_btnLugar, &m_paginaLugar);
    else
        Activar(m_btnWeb, &m_paginaWeb);
    m_btnAceptar->setEnabled(!m_strDestino.isEmpty());
    return TRUE;
}

void CHipervinculoDlg::Activar(QPushButton* pBoton, CHipervinculoPage* pPagina) {
    if (!m_pHoja) return;
    pBoton->setChecked(true);
    m_pHoja->SetActivePage(pPagina);
    pPagina->Mostrar();
}

void CHipervinculoDlg::OnWeb() {
    Activar(m_btnWeb, &m_paginaWeb);
}

void CHipervinculoDlg::OnCorreo() {
    Activar(m_btnCorreo, &m_paginaCorreo);
}

void CHipervinculoDlg::OnLugar() {
    Activar(m_btnLugar, &m_paginaLugar);
}

void CHipervinculoDlg::EstablecerDireccion(const QString& strTexto, const QString& strDestino,
                                           BOOL bPonerTexto) {
    if (bPonerTexto) m_edTexto->setText(strTexto);
    m_strDestino = strDestino;
    m_btnAceptar->setEnabled(!m_strDestino.isEmpty());
}

void CHipervinculoDlg::OnOK() {
    if (!m_btnAceptar->isEnabled()) return;
    if (m_pHoja && !m_pHoja->GetActivePage()->Aceptar()) return;
    m_strTexto = m_edTexto->text();
    done(IDOK);
}
