#include "dialogs/posicion_dialogo.h"

#include "app/ajustes.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace dialogos {
namespace {

const QString kPosicionX = QStringLiteral("Posición X");
const QString kPosicionY = QStringLiteral("Posición Y");

QRect AreaDeTrabajo(const QWidget& dialogo) {
    QScreen* pantalla = dialogo.screen();
    if (!pantalla) pantalla = QGuiApplication::primaryScreen();
    return pantalla ? pantalla->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

QPoint PosicionRestaurada(QSize ventana, QRect area, std::optional<int> x, std::optional<int> y) {
    // Right and bottom as the work area's exclusive edges, so a window flush with them ends there.
    const int maxX = area.x() + area.width() - ventana.width();
    const int maxY = area.y() + area.height() - ventana.height();
    return {std::min(x.value_or(maxX), maxX), std::min(y.value_or(maxY), maxY)};
}

void RestaurarPosicion(QWidget& dialogo) {
    const QSize tamano = dialogo.frameGeometry().size();
    const QRect area = AreaDeTrabajo(dialogo);
    const QPoint limite = PosicionRestaurada(tamano, area, std::nullopt, std::nullopt);
    dialogo.move(PosicionRestaurada(
        tamano, area, CAjustes::LeerEntero(kSeccionDialogos, kPosicionX, limite.x()),
        CAjustes::LeerEntero(kSeccionDialogos, kPosicionY, limite.y())));
}

void GuardarPosicion(const QWidget& dialogo) {
    const QPoint esquina = dialogo.frameGeometry().topLeft();
    CAjustes::EscribirEntero(kSeccionDialogos, kPosicionX, esquina.x());
    CAjustes::EscribirEntero(kSeccionDialogos, kPosicionY, esquina.y());
}

}  // namespace dialogos
