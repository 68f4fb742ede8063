#include "radidar/to_double.h"

#include "oleaut/error.h"

#include <cmath>

namespace {

// Positions are 16-bit counts in the interface's contract.
constexpr qsizetype kLargoMaximo = 32767;

bool esInicioNumero(QChar ch) {
    return (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || ch == QLatin1Char(',') ||
           ch == QLatin1Char('.');
}

bool esDigito(QChar ch) {
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
}

// A single separator followed by exactly three characters groups thousands.
QChar separadorDecimal(const QString& strNumero) {
    const qsizetype nPunto = strNumero.lastIndexOf(QLatin1Char('.')) + 1;
    const qsizetype nComa = strNumero.lastIndexOf(QLatin1Char(',')) + 1;
    const qsizetype nLargo = strNumero.size();
    if (nPunto < nComa) return nLargo - nComa == 3 ? QLatin1Char('.') : QLatin1Char(',');
    return nLargo - nPunto == 3 ? QLatin1Char(',') : QLatin1Char('.');
}

// Rounds to `nDecimales` places through their decimal text, which drops the error of the sums.
double redondear(double dblValor, int nDecimales) {
    if (nDecimales == 0) return dblValor;
    return QString::number(dblValor, 'f', nDecimales).toDouble();
}

}  // namespace

const com::DispatchTable<CToDouble>& CToDouble::dispatchTable() {
    static const com::DispatchTable<CToDouble> table(
        automation::kMiembrosToDouble,
        {com::method<automation::kMiembrosToDouble, "Convertir", &CToDouble::Convertir>()});
    return table;
}

double CToDouble::Convertir(QString& a_strDato) {
    if (a_strDato.size() > kLargoMaximo) throw oleaut::AutomationError(oleaut::DISP_E_OVERFLOW);
    if (a_strDato.isEmpty()) return 0;

    qsizetype nInicio = 0;
    while (nInicio < a_strDato.size() && !esInicioNumero(a_strDato[nInicio])) ++nInicio;
    qsizetype nFin = nInicio;
    while (nFin < a_strDato.size() && esInicioNumero(a_strDato[nFin])) ++nFin;
    const QString strNumero = QLatin1Char('0') + a_strDato.mid(nInicio, nFin - nInicio);
    const QChar chDecimal = separadorDecimal(strNumero);

    double dblValor = 0;
    qsizetype i = 0;
    for (; i < strNumero.size() && strNumero[i] != chDecimal; ++i)
        if (esDigito(strNumero[i])) dblValor = dblValor * 10 + strNumero[i].digitValue();
    int nDecimales = 0;
    for (++i; i < strNumero.size(); ++i)
        if (esDigito(strNumero[i]))
            dblValor += strNumero[i].digitValue() * std::pow(10.0, -(++nDecimales));
    if (!std::isfinite(dblValor)) throw oleaut::AutomationError(oleaut::DISP_E_OVERFLOW);
    return redondear(dblValor, nDecimales);
}
