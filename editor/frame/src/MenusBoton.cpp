#include "frame/MenusBoton.h"

#include "resources/barras.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace {

const char* const kComando = "comandoMenu";

const COLORREF kColores[kColoresMenu] = {
    RGB(0, 0, 0),   RGB(0, 0, 255),   RGB(128, 255, 128), RGB(128, 128, 255),
    RGB(255, 0, 0), RGB(255, 0, 255), RGB(255, 255, 128), RGB(255, 255, 255),
};

// The symbol font's bullet characters, as the desktop's fonts have them: "l", "u", "n", "q",
// "v", 216 and 252 of the symbol font.
const char16_t kVinetas[] = {u'\u25CF', u'\u25C6', u'\u25A0', u'\u2751',
                             u'\u2756', u'\u27A2', u'\u2713'};

// Colour and bullet items are 15 by 15, border items 16 by 15; the popup shows each picture
// with room around it for the selection.
constexpr int kLado = 15;

QColor qcolor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

}  // namespace

COLORREF GetColorMenu(int n) {
    return kColores[(n >= 0 && n < kColoresMenu) ? n : 0];
}

void DibujarVineta(QPainter& dc, int x, int y, int estilo) {
    if (estilo < 0 || estilo >= static_cast<int>(std::size(kVinetas))) return;
    QFont fuente(QStringLiteral("DejaVu Sans"));
    fuente.setPixelSize(12);
    fuente.setBold(true);
    dc.save();
    dc.setFont(fuente);
    dc.setPen(Qt::black);
    dc.setBackgroundMode(Qt::TransparentMode);
    dc.drawText(QRect(x, y, 10, 14), Qt::AlignCenter, QString(QChar(kVinetas[estilo])));
    dc.restore();
}

void CMenuBoton::AgregarColor(UINT id, int indice) {
    QAction* accion = addAction(QIcon(DibujarElemento(indice)), QString());
    accion->setData(indice);
    accion->setProperty(kComando, id);
}

void CMenuBoton::AgregarTexto(UINT id, const QString& texto) {
    QAction* accion = addAction(texto);
    accion->setProperty(kComando, id);
}

void CMenuBoton::showEvent(QShowEvent* event) {
    // Items of pictures only need no room for a label: the popup is as narrow as its pictures
    // and its widest text item allow.
    int texto = 0;
    for (const QAction* a : actions())
        texto = std::max(texto, fontMetrics().horizontalAdvance(a->text().remove(u'&')));
    setFixedWidth(std::max(texto + 40, 44));
    QMenu::showEvent(event);
}

UINT CMenuBoton::Comando(const QAction* accion) {
    return accion ? accion->property(kComando).toUInt() : 0;
}

QPixmap CMenuColor::DibujarElemento(int indice) const {
    QPixmap pm(kLado, kLado);
    pm.fill(qcolor(GetColorMenu(indice)));
    QPainter p(&pm);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(0, 0, kLado - 1, kLado - 1);
    return pm;
}

QPixmap CMenuVinetas::DibujarElemento(int indice) const {
    QPixmap pm(kLado, kLado);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    DibujarVineta(p, 2, 0, indice);
    return pm;
}

void CMenuBitmap::DibujarImagen(QPainter& dc, int x, int y, int n) {
    dc.drawPixmap(x, y, ImagenTira(IDB_BORDES, n));
}

QPixmap CMenuBitmap::DibujarElemento(int indice) const {
    return ImagenTira(IDB_BORDES, static_cast<signed char>(indice));
}
