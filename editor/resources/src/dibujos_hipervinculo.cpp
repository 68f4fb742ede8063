// The pictures of the hyperlink dialog's three buttons, 74 by 74 pixels: an icon above the
// button's label, in white on dark blue.

#include "base/windows_types.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace {

constexpr int kLado = 74;

void Hoja(QPainter& p, const QRectF& r) {
    QPainterPath hoja;
    hoja.moveTo(r.topLeft());
    hoja.lineTo(r.right() - 6, r.top());
    hoja.lineTo(r.right(), r.top() + 6);
    hoja.lineTo(r.bottomRight());
    hoja.lineTo(r.bottomLeft());
    hoja.closeSubpath();
    p.drawPath(hoja);
    for (qreal y = r.top() + 8; y < r.bottom() - 3; y += 5)
        p.drawLine(QPointF(r.left() + 4, y), QPointF(r.right() - 4, y));
}

void Globo(QPainter& p, const QPointF& centro, qreal radio) {
    p.drawEllipse(centro, radio, radio);
    p.drawEllipse(centro, radio / 2.5, radio);
    p.drawLine(QPointF(centro.x() - radio, centro.y()), QPointF(centro.x() + radio, centro.y()));
}

void Sobre(QPainter& p, const QRectF& r) {
    p.drawRect(r);
    p.drawLine(r.topLeft(), QPointF(r.center().x(), r.center().y() + 2));
    p.drawLine(r.topRight(), QPointF(r.center().x(), r.center().y() + 2));
}

void Estrella(QPainter& p, const QPointF& centro, qreal radio) {
    QPolygonF puntas;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 == 0 ? radio : radio / 2.4;
        const qreal angulo = -M_PI / 2 + i * M_PI / 5;
        puntas << QPointF(centro.x() + r * std::cos(angulo), centro.y() + r * std::sin(angulo));
    }
    p.drawPolygon(puntas);
}

QPixmap Dibujo(const char* szEtiqueta, void (*icono)(QPainter&)) {
    QPixmap dibujo(kLado, kLado);
    dibujo.fill(QColor(0, 32, 96));
    QPainter p(&dibujo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.4));
    icono(p);
    QFont fuente(QStringLiteral("DejaVu Sans"));
    fuente.setPixelSize(9);
    p.setFont(fuente);
    p.drawText(QRect(1, 42, kLado - 2, kLado - 43), Qt::AlignHCenter | Qt::TextWordWrap,
               QString::fromUtf8(szEtiqueta));
    return dibujo;
}

}  // namespace

// The picture of bitmap 163, 164 or 168; a null picture for any other.
QPixmap DibujoHipervinculo(UINT id) {
    switch (id) {
        case 163:
            return Dibujo("Archivo o página Web", [](QPainter& p) {
                Hoja(p, QRectF(18, 6, 24, 30));
                p.setBrush(QColor(0, 32, 96));
                Globo(p, QPointF(46, 26), 11);
            });
        case 164:
            return Dibujo("Correo electrónico", [](QPainter& p) {
                Hoja(p, QRectF(32, 4, 22, 28));
                p.setBrush(QColor(0, 32, 96));
                Sobre(p, QRectF(16, 18, 30, 18));
            });
        case 168:
            return Dibujo("Lugar de este documento", [](QPainter& p) {
                Hoja(p, QRectF(22, 4, 26, 32));
                p.setBrush(Qt::white);
                Estrella(p, QPointF(47, 28), 9);
            });
        default:
            return QPixmap();
    }
}
