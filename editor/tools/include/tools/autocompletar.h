#pragma once
// "Autocompletar.dat": one pair a line, the abbreviation, a TAB and its full text, in
// Windows-1252 with LF line ends (CR LF read too).

#include <QList>
#include <QString>
#include <QStringList>

struct CParAutocompletar {
    QString strClave;
    QString strValor;
};

// The text without the blanks it begins with, as keys and values are taken.
QString SinBlancosIniciales(const QString& strTexto);
// One line as the list's editor reads it; false for a line that holds no pair (no TAB, or a TAB
// in its first position).
bool LeerLineaAutocompletar(const QString& strLinea, CParAutocompletar& par);
// Every pair of the file; a missing or unreadable file gives none.
QList<CParAutocompletar> LeerAutocompletar(const QString& strRuta);

enum class EResultadoAutocompletar { Guardado, NoCreado, ErrorEscritura };
// Writes each line followed by LF through a temporary file, so that a failure leaves the
// previous list as it was.
EResultadoAutocompletar EscribirAutocompletar(const QString& strRuta, const QStringList& lineas);
