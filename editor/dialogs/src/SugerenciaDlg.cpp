#include "dialogs/SugerenciaDlg.h"

#include "app/ajustes.h"
#include "framework/interaction.h"
#include "framework/resources.h"
#include "resources/barras.h"
#include "resources/recursos.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace framework;

namespace {

constexpr UINT kPrimera = 2000;
constexpr UINT kUltima = 2999;
constexpr UINT kVersion = 101;
const QString kConf = QStringLiteral("Configuración");

}  // namespace

CSugerenciaDlg::CSugerenciaDlg(QWidget* parent)
    : CDialog(parent),
      m_chkMostrar(new QCheckBox(QStringLiteral("Mostrar sugerencias al iniciar"), this)) {
    setWindowTitle(QStringLiteral("Sugerencia del día"));
    setFixedSize(413, 280);
    QFont fuente(QStringLiteral("DejaVu Sans"));
    fuente.setPixelSize(12);
    setFont(fuente);
    auto* proxima = new QPushButton(QStringLiteral("&Próxima sugerencia"), this);
    auto* cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    cerrar->setDefault(true);
    connect(proxima, &QPushButton::clicked, this, [this] { OnProxima(); });
    connect(cerrar, &QPushButton::clicked, this, [this] { OnOK(); });
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    fila->addWidget(proxima);
    fila->addWidget(cerrar);
    auto* columna = new QVBoxLayout(this);
    columna->addStretch();
    columna->addWidget(m_chkMostrar);
    columna->addLayout(fila);
}

BOOL CSugerenciaDlg::OnInitDialog() {
    m_bMostrarAlIniciar = TRUE;
    m_chkMostrar->setChecked(true);
    OnProxima();
    return TRUE;
}

void CSugerenciaDlg::OnProxima() {
    UINT n = static_cast<UINT>(
        CAjustes::LeerEntero(kConf, QStringLiteral("Sugerencia"), static_cast<int>(kPrimera)));
    if (n < kPrimera || n > kUltima) n = kPrimera;
    if (!HasString(n)) n = kPrimera;
    m_strSugerencia = LoadString(n);
    CAjustes::EscribirEntero(kConf, QStringLiteral("Sugerencia"), static_cast<int>(n + 1));
    update();
}

void CSugerenciaDlg::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(10, 10, CargarBitmap(IDB_SUGERENCIA));
    p.setFont(font());
    p.setPen(Qt::black);
    p.drawText(QRect(QPoint(75, 85), QPoint(350, 160)), Qt::TextWordWrap, m_strSugerencia);
}

void CSugerenciaDlg::OnOK() {
    m_bMostrarAlIniciar = m_chkMostrar->isChecked();
    CAjustes::EscribirSiNo(kConf, QStringLiteral("Mostrar Sugerencias"), m_bMostrarAlIniciar);
    done(IDOK);
}

CAboutDlg::CAboutDlg(const QString& versionControl, QWidget* parent) : CDialog(parent) {
    setWindowTitle(QStringLiteral("Acerca de QNEditor"));
    auto* icono = new QLabel(this);
    icono->setPixmap(CargarBitmap(IDB_INTRO).scaledToWidth(200, Qt::SmoothTransformation));
    auto* editor = new QLabel(QStringLiteral("QNEditor. Versión: ") + LoadString(kVersion), this);
    editor->setObjectName(QStringLiteral("VersionEditor"));
    auto* control =
        new QLabel(QStringLiteral("TE Edit Control. Versión: ") +
                       (versionControl.isEmpty() ? QStringLiteral("14.0") : versionControl),
                   this);
    control->setObjectName(QStringLiteral("VersionControl"));
    auto* creditos = new QLabel(QStringLiteral("Procesador de documentos de TALVEN."), this);
    auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, [this] { OnOK(); });
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(icono, 0, Qt::AlignHCenter);
    columna->addWidget(editor);
    columna->addWidget(control);
    columna->addWidget(creditos);
    columna->addWidget(aceptar, 0, Qt::AlignRight);
}
