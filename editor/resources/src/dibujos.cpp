// The bars' pictures, drawn in code: 16 by 15 pixels each, in the few colours of a toolbar.
// Where the desktop's icon theme has an icon that means the same, the buttons show that one.

#include "resources/barras.h"
#include "resources/recursos.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <map>

namespace {

const QColor kTinta(40, 40, 40);
const QColor kPapel(255, 255, 255);
const QColor kAzul(30, 90, 170);
const QColor kVerde(30, 140, 60);
const QColor kRojo(200, 40, 40);
const QColor kAmarillo(240, 200, 60);

using Dibujo = std::function<void(QPainter&)>;

QPixmap pintar(const Dibujo& dibujo, int ancho = kAnchoImagen, int alto = kAltoImagen) {
    QPixmap pm(ancho, alto);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, false);
    dibujo(p);
    return pm;
}

void letra(QPainter& p, const QString& texto, bool negrita, bool cursiva, int puntos = 9,
           const QColor& color = kTinta, QRect caja = QRect(0, 0, 16, 14)) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(puntos + 3);
    f.setBold(negrita);
    f.setItalic(cursiva);
    p.setFont(f);
    p.setPen(color);
    p.drawText(caja, Qt::AlignCenter, texto);
}

void pagina(QPainter& p, QRect r = QRect(3, 0, 10, 14)) {
    p.setPen(kTinta);
    p.setBrush(kPapel);
    QPolygon hoja;
    hoja << r.topLeft() << QPoint(r.right() - 3, r.top()) << QPoint(r.right(), r.top() + 3)
         << r.bottomRight() << r.bottomLeft();
    p.drawPolygon(hoja);
}

void lineas(QPainter& p, int izquierda, int ancho, int cuantas, int alineacion) {
    p.setPen(kTinta);
    for (int i = 0; i < cuantas; ++i) {
        const int y = 2 + i * 3;
        const int largo = (i % 2 == 1 && alineacion != 3) ? ancho - 4 : ancho;
        int x = izquierda;
        if (alineacion == 1) x = izquierda + (ancho - largo) / 2;
        if (alineacion == 2) x = izquierda + ancho - largo;
        p.drawLine(x, y, x + largo - 1, y);
    }
}

void flecha(QPainter& p, QPoint desde, QPoint hasta, const QColor& color) {
    p.setPen(QPen(color, 1));
    p.drawLine(desde, hasta);
    const QPoint d = hasta - desde;
    const int sx = d.x() > 0 ? -1 : (d.x() < 0 ? 1 : 0);
    const int sy = d.y() > 0 ? -1 : (d.y() < 0 ? 1 : 0);
    if (sx != 0) {
        p.drawLine(hasta, hasta + QPoint(2 * sx, -2));
        p.drawLine(hasta, hasta + QPoint(2 * sx, 2));
    } else {
        p.drawLine(hasta, hasta + QPoint(-2, 2 * sy));
        p.drawLine(hasta, hasta + QPoint(2, 2 * sy));
    }
}

void rejilla(QPainter& p, QRect r, int filas, int columnas) {
    p.setPen(kTinta);
    p.setBrush(kPapel);
    p.drawRect(r);
    for (int i = 1; i < filas; ++i) {
        const int y = r.top() + i * r.height() / filas;
        p.drawLine(r.left(), y, r.right(), y);
    }
    for (int i = 1; i < columnas; ++i) {
        const int x = r.left() + i * r.width() / columnas;
        p.drawLine(x, r.top(), x, r.bottom());
    }
}

void mas(QPainter& p, QPoint c) {
    p.setPen(QPen(kVerde, 2));
    p.drawLine(c.x() - 2, c.y(), c.x() + 2, c.y());
    p.drawLine(c.x(), c.y() - 2, c.x(), c.y() + 2);
}

void borde(QPainter& p, int lado) {
    p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DotLine));
    p.drawRect(2, 1, 11, 11);
    p.drawLine(7, 1, 7, 12);
    p.drawLine(2, 6, 13, 6);
    p.setPen(QPen(kTinta, 2));
    const QLine lados[] = {{2, 1, 13, 1}, {2, 12, 13, 12}, {2, 1, 2, 12}, {13, 1, 13, 12}};
    if (lado < 4) p.drawLine(lados[lado]);
    if (lado == 4)
        for (const QLine& l : lados) p.drawLine(l);
}

void espaciado(QPainter& p, int separacion) {
    p.setPen(kTinta);
    for (int y = 2; y < 14; y += separacion) p.drawLine(6, y, 14, y);
    flecha(p, QPoint(2, 7), QPoint(2, 1), kAzul);
    flecha(p, QPoint(2, 7), QPoint(2, 13), kAzul);
}

void candado(QPainter& p, bool abierto, const QColor& color) {
    p.setPen(kTinta);
    p.setBrush(color);
    p.drawRect(3, 7, 10, 7);
    p.setBrush(Qt::NoBrush);
    if (abierto)
        p.drawArc(QRect(7, 1, 8, 10), 0, 180 * 16);
    else
        p.drawArc(QRect(4, 1, 8, 10), 0, 180 * 16);
}

void sello(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(120, 20, 20));
    p.setBrush(kRojo);
    p.drawEllipse(QRectF(2.5, 0.5, 11, 11));
    p.setBrush(QColor(120, 20, 20));
    p.drawPolygon(QPolygon({QPoint(5, 10), QPoint(4, 14), QPoint(7, 12), QPoint(8, 10)}));
    p.drawPolygon(QPolygon({QPoint(11, 10), QPoint(12, 14), QPoint(9, 12), QPoint(8, 10)}));
    p.setPen(QPen(kPapel, 1.5));
    p.drawLine(QPointF(5.5, 6), QPointF(7.5, 8));
    p.drawLine(QPointF(7.5, 8), QPointF(10.5, 4));
}

// Pictures of the bars' commands.
const std::map<UINT, Dibujo>& dibujos() {
    static const std::map<UINT, Dibujo> tabla = {
        {57600, [](QPainter& p) { pagina(p); }},
        {57601,
         [](QPainter& p) {
             p.setPen(kTinta);
             p.setBrush(kAmarillo);
             p.drawRect(1, 4, 13, 9);
             p.drawRect(1, 2, 5, 2);
         }},
        {57603,
         [](QPainter& p) {
             p.setPen(kTinta);
             p.setBrush(kAzul);
             p.drawRect(1, 1, 13, 13);
             p.setBrush(kPapel);
             p.drawRect(4, 1, 7, 5);
             p.drawRect(3, 9, 9, 5);
         }},
        {32818,
         [](QPainter& p) {
             p.setPen(kTinta);
             p.setBrush(kPapel);
             p.drawRect(4, 1, 7, 5);
             p.setBrush(QColor(180, 180, 180));
             p.drawRect(1, 6, 13, 6);
             p.setBrush(kPapel);
             p.drawRect(4, 10, 7, 4);
         }},
        {57609,
         [](QPainter& p) {
             pagina(p, QRect(1, 0, 10, 14));
             p.setPen(QPen(kAzul, 2));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(7, 6, 5, 5);
             p.drawLine(12, 11, 14, 13);
         }},
        {32780,
         [](QPainter& p) {
             letra(p, QStringLiteral("abc"), true, false, 5, kTinta, QRect(0, 0, 16, 8));
             p.setPen(QPen(kVerde, 2));
             p.drawLine(3, 10, 6, 13);
             p.drawLine(6, 13, 13, 7);
         }},
        {57635,
         [](QPainter& p) {
             p.setPen(kTinta);
             p.drawLine(5, 1, 10, 9);
             p.drawLine(10, 1, 5, 9);
             p.drawEllipse(2, 9, 4, 4);
             p.drawEllipse(9, 9, 4, 4);
         }},
        {57634,
         [](QPainter& p) {
             pagina(p, QRect(1, 0, 8, 10));
             pagina(p, QRect(6, 4, 8, 10));
         }},
        {57637,
         [](QPainter& p) {
             p.setPen(kTinta);
             p.setBrush(QColor(170, 120, 60));
             p.drawRect(1, 2, 10, 12);
             p.setBrush(QColor(200, 200, 200));
             p.drawRect(4, 0, 4, 3);
             pagina(p, QRect(6, 5, 8, 9));
         }},
        {57643,
         [](QPainter& p) {
             p.setRenderHint(QPainter::Antialiasing);
             p.setPen(QPen(kAzul, 1.5));
             p.drawArc(QRectF(3, 3, 10, 9), 90 * 16, -200 * 16);
             flecha(p, QPoint(7, 3), QPoint(3, 3), kAzul);
         }},
        {57644,
         [](QPainter& p) {
             p.setRenderHint(QPainter::Antialiasing);
             p.setPen(QPen(kAzul, 1.5));
             p.drawArc(QRectF(3, 3, 10, 9), 90 * 16, 200 * 16);
             flecha(p, QPoint(9, 3), QPoint(13, 3), kAzul);
         }},
        {57669,
         [](QPainter& p) {
             p.setPen(kTinta);
             p.setBrush(kPapel);
             p.drawPolygon(QPolygon({QPoint(1, 1), QPoint(1, 11), QPoint(4, 8), QPoint(7, 12)}));
             letra(p, QStringLiteral("?"), true, false, 9, kAzul, QRect(7, 0, 9, 14));
         }},
        {ID_ZOOM,
         [](QPainter& p) {
             p.setPen(QPen(kTinta, 2));
             p.drawEllipse(2, 1, 8, 8);
             p.drawLine(10, 10, 14, 14);
         }},
        {ID_FUENTE, [](QPainter& p) { letra(p, QStringLiteral("F"), false, false, 10); }},
        {ID_TAMANO_FUENTE, [](QPainter& p) { letra(p, QStringLiteral("12"), false, false, 6); }},
        {32783, [](QPainter& p) { letra(p, QStringLiteral("N"), true, false); }},
        {32784, [](QPainter& p) { letra(p, QStringLiteral("K"), false, true); }},
        {32785,
         [](QPainter& p) {
             letra(p, QStringLiteral("S"), false, false, 9, kTinta, QRect(0, 0, 16, 12));
             p.drawLine(4, 13, 11, 13);
         }},
        {32907,
         [](QPainter& p) {
             letra(p, QStringLiteral("abc"), false, false, 5);
             p.setPen(kRojo);
             p.drawLine(1, 7, 14, 7);
         }},
        {32806,
         [](QPainter& p) {
             pagina(p, QRect(2, 0, 11, 14));
             p.fillRect(4, 2, 6, 2, kAzul);
             p.fillRect(4, 11, 6, 2, kAzul);
         }},
        {32789, [](QPainter& p) { lineas(p, 1, 14, 4, 0); }},
        {32790, [](QPainter& p) { lineas(p, 1, 14, 4, 1); }},
        {32791, [](QPainter& p) { lineas(p, 1, 14, 4, 2); }},
        {32792, [](QPainter& p) { lineas(p, 1, 14, 4, 3); }},
        {ID_VINETAS,
         [](QPainter& p) {
             for (int y : {2, 7, 12}) {
                 p.fillRect(1, y - 1, 3, 3, kTinta);
                 p.setPen(kTinta);
                 p.drawLine(6, y, 14, y);
             }
         }},
        {32804,
         [](QPainter& p) {
             lineas(p, 6, 9, 4, 0);
             flecha(p, QPoint(4, 6), QPoint(0, 6), kAzul);
         }},
        {32805,
         [](QPainter& p) {
             lineas(p, 6, 9, 4, 0);
             flecha(p, QPoint(0, 6), QPoint(4, 6), kAzul);
         }},
        {ID_BORDES, [](QPainter& p) { borde(p, 4); }},
        {ID_RESALTAR,
         [](QPainter& p) {
             letra(p, QStringLiteral("ab"), false, false, 6, kTinta, QRect(0, 0, 16, 11));
             p.setPen(kTinta);
             p.drawRect(11, 1, 3, 8);
         }},
        {ID_COLOR_TEXTO,
         [](QPainter& p) {
             letra(p, QStringLiteral("A"), true, false, 9, kTinta, QRect(0, 0, 16, 11));
         }},
        {32881, [](QPainter& p) { candado(p, false, kAmarillo); }},
        {ID_ESPACIO_SIMPLE, [](QPainter& p) { espaciado(p, 3); }},
        {ID_ESPACIO_MEDIO, [](QPainter& p) { espaciado(p, 4); }},
        {ID_ESPACIO_DOBLE, [](QPainter& p) { espaciado(p, 6); }},
        {32864,
         [](QPainter& p) {
             pagina(p, QRect(1, 0, 10, 14));
             p.setPen(QPen(kRojo, 2));
             p.drawLine(7, 12, 14, 3);
         }},
        {32866,
         [](QPainter& p) {
             pagina(p, QRect(6, 0, 9, 14));
             flecha(p, QPoint(8, 7), QPoint(1, 7), kAzul);
         }},
        {32865,
         [](QPainter& p) {
             pagina(p, QRect(0, 0, 9, 14));
             flecha(p, QPoint(7, 7), QPoint(14, 7), kAzul);
         }},
        {32867,
         [](QPainter& p) {
             p.setPen(QPen(kVerde, 2));
             p.drawLine(2, 7, 6, 11);
             p.drawLine(6, 11, 14, 3);
         }},
        {32868,
         [](QPainter& p) {
             p.setPen(QPen(kRojo, 2));
             p.drawLine(3, 2, 12, 12);
             p.drawLine(12, 2, 3, 12);
         }},
        {32809, [](QPainter& p) { rejilla(p, QRect(1, 1, 13, 12), 3, 3); }},
        {32812,
         [](QPainter& p) {
             rejilla(p, QRect(6, 1, 9, 12), 3, 2);
             mas(p, QPoint(2, 6));
         }},
        {32851,
         [](QPainter& p) {
             rejilla(p, QRect(0, 1, 9, 12), 3, 2);
             mas(p, QPoint(13, 6));
         }},
        {32811,
         [](QPainter& p) {
             rejilla(p, QRect(1, 6, 13, 8), 2, 3);
             mas(p, QPoint(7, 2));
         }},
        {32852,
         [](QPainter& p) {
             rejilla(p, QRect(1, 0, 13, 8), 2, 3);
             mas(p, QPoint(7, 12));
         }},
        {32813,
         [](QPainter& p) {
             rejilla(p, QRect(1, 1, 13, 12), 1, 1);
             flecha(p, QPoint(2, 7), QPoint(6, 7), kAzul);
             flecha(p, QPoint(13, 7), QPoint(9, 7), kAzul);
         }},
        {32814,
         [](QPainter& p) {
             rejilla(p, QRect(1, 1, 13, 12), 1, 2);
             flecha(p, QPoint(6, 7), QPoint(3, 7), kAzul);
             flecha(p, QPoint(9, 7), QPoint(12, 7), kAzul);
         }},
        {32891,
         [](QPainter& p) {
             rejilla(p, QRect(1, 1, 13, 12), 1, 1);
             p.drawLine(4, 3, 11, 3);
         }},
        {32892,
         [](QPainter& p) {
             rejilla(p, QRect(1, 1, 13, 12), 1, 1);
             p.drawLine(4, 7, 11, 7);
         }},
        {32893,
         [](QPainter& p) {
             rejilla(p, QRect(1, 1, 13, 12), 1, 1);
             p.drawLine(4, 10, 11, 10);
         }},
        {32788,
         [](QPainter& p) {
             pagina(p, QRect(2, 0, 11, 14));
             letra(p, QStringLiteral("#"), true, false, 6, kAzul, QRect(2, 2, 11, 12));
         }},
        {32901,
         [](QPainter& p) {
             pagina(p, QRect(0, 0, 9, 12));
             pagina(p, QRect(5, 2, 10, 12));
             letra(p, QStringLiteral("#"), true, false, 5, kAzul, QRect(5, 4, 10, 10));
         }},
    };
    return tabla;
}

// Icons of the desktop's naming that mean the same as one of the bars' commands.
const std::map<UINT, const char*>& nombresTema() {
    static const std::map<UINT, const char*> tabla = {
        {57600, "document-new"},
        {57601, "document-open"},
        {57603, "document-save"},
        {32818, "document-print"},
        {57609, "document-print-preview"},
        {32780, "tools-check-spelling"},
        {57635, "edit-cut"},
        {57634, "edit-copy"},
        {57637, "edit-paste"},
        {57643, "edit-undo"},
        {57644, "edit-redo"},
        {32789, "format-justify-left"},
        {32790, "format-justify-center"},
        {32791, "format-justify-right"},
        {32792, "format-justify-fill"},
        {32804, "format-indent-less"},
        {32805, "format-indent-more"},
        {32907, "format-text-strikethrough"},
    };
    return tabla;
}

QPixmap tira(UINT id, int n) {
    switch (id) {
        case IDB_BORDES:
            if (n >= 0 && n <= 5) return pintar([n](QPainter& p) { borde(p, n); });
            break;
        case IDB_ESPACIADO:
            if (n >= 0 && n <= 2) return DibujoComando(ID_ESPACIO_SIMPLE + static_cast<UINT>(n));
            break;
        case IDB_FIRMA:
            if (n == 0) return pintar(sello);
            if (n == 1) return pintar([](QPainter& p) { candado(p, true, kAmarillo); });
            break;
        case IDB_TIPOS_FUENTE:
            if (n == 0)
                return pintar([](QPainter& p) {
                    letra(p, QStringLiteral("T"), true, false, 7, kAzul, QRect(1, 0, 10, 11));
                    letra(p, QStringLiteral("T"), true, false, 7, kAzul, QRect(5, 3, 10, 11));
                });
            if (n == 1) return DibujoComando(32818);
            break;
        default:
            break;
    }
    return QPixmap();
}

}  // namespace

QPixmap DibujoSugerencia() {
    return pintar(
        [](QPainter& p) {
            p.fillRect(0, 0, 393, 197, QColor(255, 255, 240));
            p.fillRect(0, 0, 55, 197, QColor(128, 128, 128));
            p.setPen(QColor(128, 128, 128));
            p.drawRect(0, 0, 392, 196);
            p.drawLine(55, 60, 392, 60);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(kTinta, 1.5));
            p.setBrush(kAmarillo);
            p.drawEllipse(QRectF(14, 14, 26, 26));
            p.setBrush(QColor(180, 180, 180));
            p.drawRect(QRectF(21, 40, 12, 8));
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setPixelSize(18);
            f.setBold(true);
            p.setFont(f);
            p.setPen(kTinta);
            p.drawText(QRect(70, 15, 310, 40), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("¿Sabía que...?"));
        },
        393, 197);
}

QPixmap DibujoComando(UINT id) {
    const auto it = dibujos().find(id);
    if (it == dibujos().end()) return QPixmap();
    return pintar(it->second);
}

QIcon IconoComando(UINT id) {
    const auto nombre = nombresTema().find(id);
    if (nombre != nombresTema().end() && nombre->second) {
        const QString n = QString::fromLatin1(nombre->second);
        for (const QString& candidato : {n, n + QStringLiteral("-symbolic")})
            if (QIcon::hasThemeIcon(candidato)) return QIcon::fromTheme(candidato);
    }
    const QPixmap dibujo = DibujoComando(id);
    return dibujo.isNull() ? QIcon() : QIcon(dibujo);
}

QPixmap ImagenTira(UINT id, int n) {
    return tira(id, n);
}
