#include "tools/medidas.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {

// The number at the start of a text, read as the C library's atof reads it but whatever the
// program's locale: blanks, a sign, digits with a decimal point, an exponent. 0 when none.
double NumeroInicial(const QString& strTexto) {
    static const QRegularExpression kNumero(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch m = kNumero.match(strTexto);
    return m.hasMatch() ? QLocale::c().toDouble(m.captured(0).trimmed()) : 0.0;
}

}  // namespace

QString TwipsATexto(int nTwips) {
    const double dCm = static_cast<double>(nTwips > 0 ? nTwips : 0) / kTwipsPorCm;
    return QString::asprintf("%2.2f cm", dCm).replace(u'.', u',');
}

int TextoATwips(const QString& strTexto) {
    QString strCopia = strTexto;
    strCopia.replace(u',', u'.');
    const bool bPulgadas = strCopia.toLower().contains(QStringLiteral("pda"));
    const double dTwips = NumeroInicial(strCopia) * (bPulgadas ? kTwipsPorPulgada : kTwipsPorCm);
    // A length beyond what a twips count can hold is cut to the largest one.
    constexpr double kMax = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(dTwips, -kMax, kMax));
}
