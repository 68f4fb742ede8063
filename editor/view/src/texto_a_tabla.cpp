#include "view/texto_a_tabla.h"

namespace {

bool EsFinDeLinea(QChar c) {
    return c == u'\r' || c == u'\n';
}

}  // namespace

CDivisionTexto DividirTextoEnCeldas(const QString& strTexto, const QString& strSeparadores,
                                    int nMinimoBlancos) {
    CDivisionTexto division;
    if (strTexto.size() < 2) return division;
    const QString strSaltar = strSeparadores + u' ';
    const qsizetype nLongitud = strTexto.size();
    qsizetype i = 0;
    QStringList fila;
    while (i < nLongitud) {
        while (i < nLongitud && strSaltar.contains(strTexto.at(i))) ++i;
        QString strCelda;
        int nBlancos = 0;
        while (i < nLongitud) {
            const QChar c = strTexto.at(i);
            if (strSeparadores.contains(c) || EsFinDeLinea(c)) break;
            nBlancos = c == u' ' ? nBlancos + 1 : 0;
            if (nMinimoBlancos > 0 && nBlancos == nMinimoBlancos) break;
            strCelda += c;
            ++i;
        }
        const bool bFinDeLinea = i < nLongitud && EsFinDeLinea(strTexto.at(i));
        const bool bFinDeFila = bFinDeLinea || i >= nLongitud;
        while (i < nLongitud && EsFinDeLinea(strTexto.at(i))) ++i;
        while (!strCelda.isEmpty() && strCelda.back().isSpace()) strCelda.chop(1);
        if (!strCelda.isEmpty()) fila.append(strCelda);
        if (bFinDeFila && !fila.isEmpty()) {
            ++division.nFilas;
            division.nColumnas = std::max(division.nColumnas, static_cast<int>(fila.size()));
            division.filas.push_back(fila);
            fila.clear();
            if (division.nColumnas > kMaximoColumnasTabla) break;
        }
    }
    return division;
}
