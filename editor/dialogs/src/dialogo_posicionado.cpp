#include "dialogs/dialogo_posicionado.h"

#include "dialogs/posicion_dialogo.h"

#include <QApplication>
#include <QSizeGrip>
#include <QStyle>

namespace dialogos {

QRect RectDialogo(int x, int y, int ancho, int alto) {
    auto h = [](int u) { return u * 6 / 4; };
    auto v = [](int u) { return u * 13 / 8; };
    return {h(x), v(y), h(ancho), v(alto)};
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
