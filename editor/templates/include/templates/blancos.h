#pragma once
// Blanks as the system trims them: the space and the control characters tab, line feed,
// vertical tab, form feed and carriage return (the C runtime's white space). A no-break space is
// text, not a blank.

#include <QString>

namespace campos {

bool EsBlanco(QChar c);
QString QuitarBlancosFinales(const QString& texto);
QString QuitarBlancos(const QString& texto);  // on both sides

}  // namespace campos
