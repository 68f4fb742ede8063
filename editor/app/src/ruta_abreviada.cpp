#include "app/ruta_abreviada.h"

namespace {

constexpr qsizetype kLargoEntero = 56;  // shorter paths are shown whole
constexpr qsizetype kLargoCola = 45;
constexpr qsizetype kInicioCola = 21;  // the tail prefers a separator within these characters
const QChar kSeparador = QLatin1Char('/');

// The head ends at the first separator from the tenth character on, searching from the sixth;
// at the last one before that when there is none, at the fifth character when there is none
// at all.
qsizetype FinCabeza(const QString& strRuta) {
    qsizetype nFin = 5;
    for (qsizetype i = strRuta.indexOf(kSeparador, 6); i >= 0;
         i = strRuta.indexOf(kSeparador, i + 1)) {
        nFin = i;
        if (i >= 10) break;
    }
    return nFin;
}

QString Cola(const QString& strRuta) {
    const QString strCola = strRuta.right(kLargoCola);
    qsizetype nInicio = strCola.left(kInicioCola).lastIndexOf(kSeparador);
    if (nInicio < 0) nInicio = strCola.indexOf(kSeparador, kInicioCola);
    return nInicio < 0 ? QString() : strCola.mid(nInicio);
}

}  // namespace

QString TextoRutaAbreviada(const QString& strRuta) {
    // The case stays: on this file system it tells two folders apart.
    if (strRuta.size() < kLargoEntero) return strRuta;
    return strRuta.left(FinCabeza(strRuta)) + kSeparador + QStringLiteral("...") + Cola(strRuta);
}

QString TextoCarpeta(const QString& strCarpeta) {
    QString strSinBarra = strCarpeta;
    while (strSinBarra.size() > 1 && strSinBarra.endsWith(kSeparador)) strSinBarra.chop(1);
    return TextoRutaAbreviada(strSinBarra);
}
