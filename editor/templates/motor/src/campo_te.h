#pragma once
// The engine's reads of the field at the caret and of the caret's place, through the control.

#include "ter/ter.h"

#include <QString>

namespace motor {

// A field's name or text as the engine reads it: the length that the control reports (which
// the limits are checked against) and what fits in the engine's buffer of `capacidad` characters.
struct LecturaCampo {
    int largo = 0;
    QString texto;
};

LecturaCampo LeerCampo(ter::HWND te, int elemento, int capacidad);

inline LecturaCampo LeerNombre(ter::HWND te) {
    return LeerCampo(te, ter::FIELD_NAME, 100);
}
inline LecturaCampo LeerTexto(ter::HWND te) {
    return LeerCampo(te, ter::FIELD_TEXT, 2047);
}

// The caret's absolute position, with the control's caret data brought up to date first.
long PosicionCursor(ter::HWND te);

// Selects the absolute positions `desde` to `hasta` and deletes them.
void BorrarTramo(ter::HWND te, long desde, long hasta);

}  // namespace motor
