#include "resources/recursos.h"

#include "resources/barras.h"

#include <QLinearGradient>
#include <QPainter>

void RegistrarCadenas();
void RegistrarMenus();
void RegistrarCadenasDialogos();
void RegistrarCadenasFirmas();
void RegistrarCadenasComandos();
void RegistrarCadenasInsertar();
QPixmap DibujoHipervinculo(UINT id);
void RegistrarCadenasCampos();

void RegistrarRecursos() {
    RegistrarCadenas();
    RegistrarMenus();
    RegistrarRecursosBarras();
    RegistrarCadenasDialogos();
    RegistrarCadenasFirmas();
    RegistrarCadenasComandos();
    RegistrarCadenasInsertar();
    RegistrarCadenasCampos();
}

namespace {

// The splash picture, 395 by 240 pixels.
QPixmap dibujarIntro() {
    QPixmap picture(395, 240);
    QPainter p(&picture);
    QLinearGradient fondo(0, 0, 0, 240);
    fondo.setColorAt(0, QColor(0, 51, 102));
    fondo.setColorAt(1, QColor(0, 102, 153));
    p.fillRect(picture.rect(), fondo);
    p.setPen(Qt::white);
    QFont titulo(QStringLiteral("DejaVu Sans"), 30, QFont::Bold);
    p.setFont(titulo);
    p.drawText(QRect(0, 60, 395, 60), Qt::AlignCenter, QStringLiteral("QNEditor"));
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    p.drawText(QRect(0, 130, 395, 30), Qt::AlignCenter, QStringLiteral("Versión 2.7.1"));
    p.drawText(QRect(0, 200, 385, 30), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("TALVEN"));
    return picture;
}

}  // namespace

QPixmap CargarBitmap(UINT id) {
    if (id == IDB_INTRO) return dibujarIntro();
    if (id == IDB_SUGERENCIA) return DibujoSugerencia();
    if (QPixmap dibujo = DibujoHipervinculo(id); !dibujo.isNull()) return dibujo;
    return QPixmap();
}
