#pragma once
// What every form of the variables program shares: the application's title and version, the
// shared error report, and the blank trimming of the forms' texts.

#include <QString>

namespace ado {
class Recordset;
}

// Sets the application's title and version, which boxes and windows show.
void IniciarAplicacion();

// The version line, "Versión " and the three numbers joined by ".".
QString LineaVersion();

// The shared error report of a failed operation, called from the failure's catch block while the
// failure is at hand: the message and the question "¿Desea ver más información?"; on Yes, a
// second box with the failure's number and description.
void MostrarError(const QString& strMensaje);

// The failure being handled: its number as the program's runtime gives it (the runtime's own
// errors by their short number, the others by their code) and its description.
struct ErrorEnCurso {
    long nNumero = 0;
    QString strDescripcion;
};
ErrorEnCurso LeerErrorEnCurso();

// Blanks removed from both ends, as the forms' runtime trims (only blanks, not line ends).
QString Trim(const QString& texto);

// Closes a record set that a failed operation left open, cancelling a row not yet stored.
void CerrarSiAbierto(ado::Recordset& rs);
