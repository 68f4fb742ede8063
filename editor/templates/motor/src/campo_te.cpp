#include "campo_te.h"

#include "base/cp1252.h"

#include <vector>

namespace motor {

LecturaCampo LeerCampo(ter::HWND te, int elemento, int capacidad) {
    std::vector<char> buffer(static_cast<std::size_t>(capacidad), '\0');
    LecturaCampo lectura;
    lectura.largo =
        ter::GetTerFieldText(te, ter::kCurrentPosition, elemento, buffer.data(), capacidad);
    lectura.texto = cp1252::decode(QByteArray(buffer.data()));
    return lectura;
}

long PosicionCursor(ter::HWND te) {
    ter::TerRefreshCursor(te, TRUE);
    long posicion = 0;
    int columna = ter::kAbsoluteColumn;
    ter::GetTerCursorPos(te, &posicion, &columna);
    return posicion;
}

void BorrarTramo(ter::HWND te, long desde, long hasta) {
    ter::TerSelectRange(te, desde, ter::kAbsoluteColumn, hasta, ter::kAbsoluteColumn, FALSE);
    ter::TerDeleteSelection(te, FALSE);
}

}  // namespace motor
