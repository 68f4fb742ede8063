#pragma once
// Input masks as the variables store them (the masked-edit convention: "#" a digit, "9" an
// optional digit, "?" a letter, "A" a letter or digit, "a" an optional one, "&" any character,
// "C" an optional character, ">" and "<" upper and lower case from there on, "\" the next
// character as it stands, anything else a literal), turned into the line edit's mask language.

#include <QString>

namespace dialogos {

// The line edit's input mask for a stored mask; the empty mask gives the empty one (free text).
QString MascaraLineaEdicion(const QString& mascara);

}  // namespace dialogos
