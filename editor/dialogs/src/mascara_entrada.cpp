#include "dialogs/mascara_entrada.h"

#include <utility>

namespace dialogos {
namespace {

// The characters the line edit's mask language reads as placeholders or switches: a literal
// among them is written behind "\".
constexpr char16_t kEspeciales[] = u"AaNnXx90Dd#HhBb><!\\;[]{}";

// The stored mask's placeholders and switches, and what stands for each in the line's mask.
constexpr std::pair<char16_t, char16_t> kMarcadores[] = {
    {u'#', u'9'}, {u'9', u'0'}, {u'?', u'A'}, {u'A', u'N'}, {u'a', u'n'},
    {u'&', u'X'}, {u'C', u'x'}, {u'>', u'>'}, {u'<', u'<'},
};

// Null for a literal.
QChar Marcador(QChar c) {
    for (const auto& [guardado, linea] : kMarcadores)
        if (c == guardado) return linea;
    return QChar();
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
