#include "dialogs/MensajeDlg.h"

#include "framework/app.h"
#include "framework/frame.h"
#include "framework/interaction.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <cstring>

CMensajeDlg::CMensajeDlg(QWidget* parent)
    : CDialog(parent), m_wndEncabezado(new QLabel(this)), m_wndMensaje(new QLabel(this)) {
    setWindowTitle(QStringLiteral("QNEditor"));
    auto* icono = new QLabel(this);
    icono->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    m_wndEncabezado->setText(QStringLiteral("Área:"));
    m_wndEncabezado->setObjectName(QStringLiteral("Encabezado"));
    QFont negrita = m_wndEncabezado->font();
    negrita.setBold(true);
    m_wndEncabezado->setFont(negrita);
    m_wndMensaje->setObjectName(QStringLiteral("Mensaje"));
    m_wndMensaje->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_wndMensaje->setWordWrap(true);
    m_wndMensaje->setMinimumSize(360, 60);
    m_wndMensaje->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* botones = new QDialogButtonBox(this);
    botones->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    QPushButton* mas =
        botones->addButton(QStringLiteral("Más información..."), QDialogButtonBox::ActionRole);
    mas->setObjectName(QStringLiteral("MasInformacion"));
    connect(botones, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(mas, &QPushButton::clicked, this, [this] { OnMasInformacion(); });
    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(icono, 0, 0, 2, 1, Qt::AlignTop);
    rejilla->addWidget(m_wndEncabezado, 0, 1);
    rejilla->addWidget(m_wndMensaje, 1, 1);
    rejilla->addWidget(botones, 2, 0, 1, 2);
}

BOOL CMensajeDlg::OnInitDialog() {
    m_wndEncabezado->setText(m_strEncabezado);
    m_wndMensaje->setText(m_strMensaje);
    adjustSize();
    framework::CWinApp* app = framework::AfxGetApp();
    if (app && app->m_pMainWnd) {
        const QRect marco = app->m_pMainWnd->frameGeometry();
        move(marco.center() - rect().center());
    }
    return TRUE;
}

QString CMensajeDlg::TextoDetalle() const {
    if (m_nCodigo == 0) return m_strDetalle;
    return QStringLiteral("[%1] %2\r\r%3")
        .arg(static_cast<long>(static_cast<int32_t>(m_nCodigo)))
        .arg(QString::fromLocal8Bit(std::strerror(static_cast<int>(m_nCodigo))))
        .arg(m_strDetalle);
}

void CMensajeDlg::OnMasInformacion() {
    const QString texto = TextoDetalle();
    if (!texto.isEmpty()) framework::AfxMessageBox(texto);
}
