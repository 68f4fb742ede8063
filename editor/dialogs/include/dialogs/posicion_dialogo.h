#pragma once
// The one screen position that the prompt and choice dialogs share ("Posición X" and "Posición Y"
// of "Diálogos"): each opens where the last one was closed, never past the right or bottom edge
// of the work area, and a dialog that was never moved opens in the bottom-right corner.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace dialogos {

// Where a window of `ventana` size opens in `area` with the stored corner (none when absent):
// each coordinate is the stored one, or the largest that keeps the window inside, whichever is
// smaller. There is no lower limit.
QPoint PosicionRestaurada(QSize ventana, QRect area, std::optional<int> x, std::optional<int> y);

// Moves the dialog to its restored place in the work area of its screen, keeping its size.
void RestaurarPosicion(QWidget& dialogo);
// Stores the dialog's top-left corner as the shared position.
void GuardarPosicion(const QWidget& dialogo);

}  // namespace dialogos
