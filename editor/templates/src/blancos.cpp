#include "templates/blancos.h"

namespace campos {

bool EsBlanco(QChar c) {
    const char16_t u = c.unicode();
    return u == ' ' || (u >= '\t' && u <= '\r');
}

QString QuitarBlancosFinales(const QString& texto) {
    qsizetype fin = texto.size();
    while (fin > 0 && EsBlanco(texto[fin - 1])) --fin;
    return texto.left(fin);
}

QString QuitarBlancos(const QString& texto) {
    qsizetype inicio = 0;
    while (inicio < texto.size() && EsBlanco(texto[inicio])) ++inicio;
    return QuitarBlancosFinales(texto.mid(inicio));
}

}  // namespace campos
