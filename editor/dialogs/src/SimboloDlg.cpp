#include "dialogs/SimboloDlg.h"

#include "app/ajustes.h"
#include "base/cp1252.h"
#include "dialogs/fuentes.h"
#include "framework/interaction.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

using namespace framework;

namespace {

constexpr int kFilas = 8;
constexpr int kColumnas = 28;
constexpr int kAltoCelda = 20;
constexpr int kAnchoCelda = 16;
constexpr BYTE kPrimero = 32;
const QString kFuente = QStringLiteral("SímboloFont");
const QString kAscii = QStringLiteral("SímboloAscii");

QString texto(BYTE c) {
    return QString(cp1252::decodeByte(c));
}

}  // namespace

CSimboloDlg::CSimboloDlg(QWidget* parent)
    : CDialog(parent),
      m_wndFuentes(new QComboBox(this)),
      m_rcRejilla(20, 50, kColumnas * kAnchoCelda, kFilas * kAltoCelda),
      m_rcMuestra(20 + kColumnas * kAnchoCelda + 10, 50, 32, 40) {
    setWindowTitle(QStringLiteral("Símbolo"));
    m_strFuente = CAjustes::LeerTexto(kSeccionRecientes, kFuente);
    const int ascii = CAjustes::LeerEntero(kSeccionRecientes, kAscii, kPrimero);
    m_nCaracter = static_cast<BYTE>(ascii >= kPrimero && ascii <= 255 ? ascii : kPrimero);
    CrearFuentes();
    auto* etiqueta = new QLabel(QStringLiteral("Fuente:"), this);
    etiqueta->setGeometry(20, 14, 50, 24);
    m_wndFuentes->setGeometry(72, 14, 220, 24);
    auto* insertar = new QPushButton(QStringLiteral("Insertar"), this);
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    insertar->setDefault(true);
    insertar->setGeometry(m_rcMuestra.left() - 120, 222, 100, 28);
    cancelar->setGeometry(m_rcMuestra.left() - 10, 222, 100, 28);
    connect(insertar, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancelar, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(m_wndFuentes, &QComboBox::textActivated, this,
            [this](const QString& n) { OnFuente(n); });
    setFixedSize(m_rcMuestra.right() + 30, 262);
}

void CSimboloDlg::CrearFuentes() {
    m_fuentePequena = QFont(m_strFuente);
    m_fuentePequena.setPixelSize(14);
    m_fuenteGrande = QFont(m_strFuente);
    m_fuenteGrande.setPixelSize(28);
}

BOOL CSimboloDlg::OnInitDialog() {
    CListaFuentes lista;
    lista.Enumerar();
    QStringList nombres;
    for (const CFuente& f : lista.Fuentes()) nombres << f.nombre;
    nombres.removeDuplicates();
    nombres.sort(Qt::CaseInsensitive);  // a sorted drop-down list
    m_wndFuentes->addItems(nombres);
    int elegida = 0;
    for (int i = 0; i < nombres.size(); ++i)
        if (nombres[i].compare(m_strFuente, Qt::CaseInsensitive) == 0) elegida = i;
    m_wndFuentes->setCurrentIndex(nombres.isEmpty() ? -1 : elegida);
    return TRUE;
}

QRect CSimboloDlg::Celda(BYTE c) const {
    const int n = c - kPrimero;
    return QRect(m_rcRejilla.left() + (n % kColumnas) * kAnchoCelda,
                 m_rcRejilla.top() + (n / kColumnas) * kAltoCelda, kAnchoCelda, kAltoCelda);
}

BYTE CSimboloDlg::CaracterEn(QPoint punto) const {
    if (!m_rcRejilla.contains(punto)) return 0;
    const int columna = (punto.x() - m_rcRejilla.left()) / kAnchoCelda;
    const int fila = (punto.y() - m_rcRejilla.top()) / kAltoCelda;
    return static_cast<BYTE>(kPrimero + fila * kColumnas + columna);
}

void CSimboloDlg::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(m_rcRejilla, Qt::white);
    p.setPen(Qt::gray);
    p.drawLine(m_rcRejilla.topLeft() - QPoint(1, 1), m_rcRejilla.topRight() + QPoint(1, -1));
    p.drawLine(m_rcRejilla.topLeft() - QPoint(1, 1), m_rcRejilla.bottomLeft() + QPoint(-1, 1));
    p.setPen(Qt::white);
    p.drawLine(m_rcRejilla.bottomLeft() + QPoint(-1, 1), m_rcRejilla.bottomRight() + QPoint(1, 1));
    p.drawLine(m_rcRejilla.topRight() + QPoint(1, -1), m_rcRejilla.bottomRight() + QPoint(1, 1));
    p.fillRect(m_rcMuestra, Qt::white);
    p.setPen(Qt::black);
    p.drawRect(m_rcMuestra.adjusted(0, 0, -1, -1));
    p.setFont(m_fuentePequena);
    p.setPen(QColor(192, 192, 192));
    for (int f = 1; f < kFilas; ++f)
        p.drawLine(m_rcRejilla.left(), m_rcRejilla.top() + f * kAltoCelda, m_rcRejilla.right(),
                   m_rcRejilla.top() + f * kAltoCelda);
    for (int c = 1; c < kColumnas; ++c)
        p.drawLine(m_rcRejilla.left() + c * kAnchoCelda, m_rcRejilla.top(),
                   m_rcRejilla.left() + c * kAnchoCelda, m_rcRejilla.bottom());
    p.setPen(Qt::black);
    for (int c = kPrimero; c <= 255; ++c)
        p.drawText(Celda(static_cast<BYTE>(c)), Qt::AlignCenter, texto(static_cast<BYTE>(c)));
    const QRect actual = Celda(m_nCaracter).adjusted(1, 1, 0, 0);
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.fillRect(actual, Qt::white);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setFont(m_fuenteGrande);
    p.drawText(m_rcMuestra, Qt::AlignCenter, texto(m_nCaracter));
}

void CSimboloDlg::Elegir(BYTE c) {
    if (c == 0 || c == m_nCaracter) return;
    const QRect antes = Celda(m_nCaracter);
    m_nCaracter = c;
    update(antes);
    update(Celda(c));
    update(m_rcMuestra);
}

void CSimboloDlg::mousePressEvent(QMouseEvent* event) {
    const BYTE c = CaracterEn(event->position().toPoint());
    if (event->button() != Qt::LeftButton || c == 0) return;
    m_bSiguiendo = TRUE;
    Elegir(c);
}

void CSimboloDlg::mouseMoveEvent(QMouseEvent* event) {
    if (m_bSiguiendo) Elegir(CaracterEn(event->position().toPoint()));
}

void CSimboloDlg::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_bSiguiendo = FALSE;
}

void CSimboloDlg::mouseDoubleClickEvent(QMouseEvent* event) {
    const BYTE c = CaracterEn(event->position().toPoint());
    if (c == 0) return;
    Elegir(c);
    OnOK();
}

void CSimboloDlg::OnFuente(const QString& nombre) {
    m_strFuente = nombre;
    CrearFuentes();
    update();
}

void CSimboloDlg::OnOK() {
    CAjustes::EscribirTexto(kSeccionRecientes, kFuente, m_strFuente);
    CAjustes::EscribirEntero(kSeccionRecientes, kAscii, m_nCaracter);
    done(IDOK);
}
