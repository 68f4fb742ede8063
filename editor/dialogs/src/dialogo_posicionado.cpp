#include "dialogs/dialogo_posicionado.h"

#include "dialogs/posicion_dialogo.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QSizeGrip>
#include <QStyle>

namespace dialogos {

// Dialog units follow the font the dialogs are drawn with, as the dialog templates' units follow
// theirs: a quarter of the average letter width across, an eighth of the line height down. So the
// texts fit their buttons whatever the font.
namespace {

QSize UnidadesBase() {
    static const QSize base = [] {
        const QFontMetrics medidas(QApplication::font());
        const int letras = medidas.horizontalAdvance(
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        return QSize((letras / 26 + 1) / 2, medidas.height());
    }();
    return base;
}

// The base units of the font the dialogs were drawn for.
constexpr int kBaseX = 6;
constexpr int kBaseY = 13;

}  // namespace

QRect RectDialogo(int x, int y, int ancho, int alto) {
    const QSize base = UnidadesBase();
    auto h = [&](int u) { return u * base.width() / 4; };
    auto v = [&](int u) { return u * base.height() / 8; };
    return {h(x), v(y), h(ancho), v(alto)};
}

int PixelesX(int pixeles) {
    return pixeles * UnidadesBase().width() / kBaseX;
}

int PixelesY(int pixeles) {
    return pixeles * UnidadesBase().height() / kBaseY;
}

void FondoDeDialogo(QWidget& campo) {
    QPalette colores = campo.palette();
    colores.setColor(QPalette::Base, colores.color(QPalette::Window));
    campo.setPalette(colores);
}

CDialogoPosicionado::CDialogoPosicionado(QWidget* parent, const QString& titulo, int ancho,
                                         int alto)
    : framework::CDialog(parent) {
    setWindowTitle(titulo);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(RectDialogo(0, 0, ancho, alto).size());
}

CDialogoPosicionado::~CDialogoPosicionado() {
    // A dialog that never opened has no place of its own to leave behind.
    if (m_bPosicionRestaurada) GuardarPosicion(*this);
}

BOOL CDialogoPosicionado::OnInitDialog() {
    if (!framework::CDialog::OnInitDialog()) return FALSE;
    RestaurarPosicion(*this);
    m_bPosicionRestaurada = true;
    return TRUE;
}

void CDialogoPosicionado::HacerRedimensionable() {
    setMinimumSize(size());
    m_pAgarradera = new QSizeGrip(this);
    const int ancho = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_pAgarradera->resize(ancho, ancho);
    ColocarAgarradera();
}

void CDialogoPosicionado::ColocarAgarradera() {
    if (!m_pAgarradera) return;
    m_pAgarradera->move(width() - m_pAgarradera->width(), height() - m_pAgarradera->height());
    m_pAgarradera->raise();
}

}  // namespace dialogos
