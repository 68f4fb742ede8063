#include "dialogs/mascara_entrada.h"

namespace dialogos {
namespace {

// The characters the line edit's mask language reads as placeholders or switches: a literal
// among them is written behind "\".
constexpr char16_t kEspeciales[] = u"AaNnXx90Dd#HhBb><!\\;[]{}";

QChar Marcador(QChar c) {
    switch (c.unicode()) {
        case u'#':
            return u'9';
        case u'9':
            return u'0';
        case u'?':
            return u'A';
        case u'A':
            return u'N';
        case u'a':
            return u'n';
        case u'&':
            return u'X';
        case u'C':
            return u'x';
        case u'>':
            return u'>';
        case u'<':
            return u'<';
        default:
            return QChar();
    }
}

void AnadirLiteral(QString& destino, QChar c) {
    if (QStringView(kEspeciales).contains(c)) destino += u'\\';
    destino += c;
}

}  // namespace

QString MascaraLineaEdicion(const QString& mascara) {
    QString resultado;
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        const QChar c = mascara[i];
        if (c == u'\\') {
            if (i + 1 < mascara.size()) AnadirLiteral(resultado, mascara[++i]);
            continue;
        }
        const QChar marcador = Marcador(c);
        if (marcador.isNull())
            AnadirLiteral(resultado, c);
        else
            resultado += marcador;
    }
    return resultado;
}

}  // namespace dialogos
