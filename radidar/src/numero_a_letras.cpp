// Amounts of money in Spanish words, by groups of three digits, in colones, dollars or no
// currency, with the cents.

#include "radidar/to_double.h"
#include "radidar/to_string.h"

#include "framework/interaction.h"
#include "oleaut/error.h"

#include <cmath>

namespace {

constexpr std::int64_t kMillon = 1000000;
constexpr double kMaximoEntero = 2147483647.0;

QStringList lista(const char* strPalabras) {
    return QString::fromUtf8(strPalabras).split(QLatin1Char(','));
}

struct Moneda {
    QChar chSigno;
    const char* strUnidad;
    const char* strUnidades;
    const char* strCentimo;
    const char* strCentimos;
    bool bDeEnMillones;
};

const Moneda kMonedas[] = {
    {QChar(0x00A2), " colón", " colones", " céntimo", " céntimos", true},  // ¢
    {QLatin1Char('$'), " dólar", " dólares", " centavo", " centavos", false},
};
const Moneda kSinMoneda = {QChar(), "", "", "", "", false};

const Moneda& monedaDe(const QString& strSegmento) {
    for (const Moneda& moneda : kMonedas)
        if (strSegmento.startsWith(moneda.chSigno)) return moneda;
    return kSinMoneda;
}

// Before a currency the words of one lose their final "o": "un", "veintiún".
QString formaCorta(QString strLetras) {
    if (strLetras.endsWith(QLatin1String("uno"))) strLetras.chop(1);
    if (strLetras.endsWith(QLatin1String("veintiun")))
        strLetras.replace(strLetras.size() - 2, 1, QChar(0x00FA));  // ú
    return strLetras;
}

double redondearSeis(double dblValor) {
    return QString::number(dblValor, 'f', 6).toDouble();
}

}  // namespace

QString CToString::NumeroALetras(const QString& a_strNumero, bool a_bDecimales) {
    try {
        CargarTablas();
        QString strDato = a_strNumero;
        // Rounded to six places before it is split, so that a fraction that rounds up to one
        // carries into the whole part instead of being written as cents.
        const double dblMonto = redondearSeis(CToDouble().Convertir(strDato));
        if (std::floor(dblMonto) > kMaximoEntero)
            throw oleaut::AutomationError(oleaut::DISP_E_OVERFLOW);
        const auto lngEntero = static_cast<std::int64_t>(std::floor(dblMonto));
        const double dblFraccion = redondearSeis(dblMonto - static_cast<double>(lngEntero));

        const Moneda& moneda = monedaDe(a_strNumero);
        const bool bConMoneda = !moneda.chSigno.isNull();
        QString strUnidad =
            QString::fromUtf8(lngEntero == 1 ? moneda.strUnidad : moneda.strUnidades);
        if (moneda.bDeEnMillones && lngEntero >= kMillon && lngEntero % kMillon == 0)
            strUnidad.prepend(QLatin1String(" de"));
        const QString strUnidadCentimos =
            QString::fromUtf8(dblFraccion == 0.01 ? moneda.strCentimo : moneda.strCentimos);

        QString strLetras = lngEntero < 1 ? QStringLiteral("cero") : EnteroALetras(lngEntero);
        if (bConMoneda) strLetras = formaCorta(strLetras);
        if (!a_bDecimales) return strLetras + strUnidad;
        if (dblFraccion == 0) return strLetras + strUnidad + QLatin1String(" exactos ");

        // The fraction's digits in plain notation: the runtime's text of a real would write a
        // fraction below 0.0001 with an exponent and lose its digits.
        QString strCentimos = QString::number(dblFraccion, 'f', 6).mid(2);
        while (strCentimos.endsWith(QLatin1Char('0'))) strCentimos.chop(1);
        if (strCentimos.size() == 1) strCentimos += QLatin1Char('0');
        const QString strLetrasCentimos =
            NumeroALetras(QString::number(strCentimos.toLongLong()), false);
        strLetras = (strLetras + strUnidad + QLatin1String(" con ") + strLetrasCentimos).trimmed();
        if (bConMoneda) strLetras = formaCorta(strLetras);
        return strLetras + strUnidadCentimos;
    } catch (const oleaut::AutomationError&) {
        // The amount's own handler: the user is told, the segment stays empty and the rest of
        // the value is still formatted.
        framework::AfxMessageBox(QStringLiteral("objError.EnviarMensajeError"), framework::MB_OK);
        return QString();
    }
}

// The word lists are built once; each load shares them.
void CToString::CargarTablas() {
    static const QStringList kUnidades = lista(
        "cero,uno,dos,tres,cuatro,cinco,seis,siete,ocho,nueve,diez,once,doce,trece,catorce,"
        "quince,dieciséis,diecisiete,dieciocho,diecinueve,veinte,veintiuno,veintidós,veintitrés,"
        "veinticuatro,veinticinco,veintiséis,veintisiete,veintiocho,veintinueve");
    static const QStringList kDecenas =
        lista("treinta,cuarenta,cincuenta,sesenta,setenta,ochenta,noventa");
    static const QStringList kCentenas = lista(
        "ciento,doscientos,trescientos,cuatrocientos,quinientos,seiscientos,setecientos,"
        "ochocientos,novecientos");
    static const QStringList kUnidadesCortas = lista(
        "un,veintiún,treinta y un,cuarenta y un,cincuenta y un,sesenta y un,setenta y un,"
        "ochenta y un,noventa y un");
    m_astrUnidades = kUnidades;
    m_astrDecenas = kDecenas;
    m_astrCentenas = kCentenas;
    m_astrUnidadesCortas = kUnidadesCortas;
}

// 1000 to the power of the number of whole groups of three digits after the leading one.
std::int64_t CToString::DivisorEscala(std::int64_t a_lngValor) {
    const int nDigitos = static_cast<int>(QString::number(a_lngValor).size());
    std::int64_t lngDivisor = 1;
    for (int k = (nDigitos - 1) / 3; k > 0; --k) lngDivisor *= 1000;
    return lngDivisor;
}

QString CToString::NombreEscala(std::int64_t a_lngDivisor, bool a_bSingular) const {
    switch (a_lngDivisor) {
        case 1:
            return a_bSingular ? QStringLiteral("uno") : QString();
        case 1000:
            return a_bSingular ? QStringLiteral("mil ") : QStringLiteral("mil");
        case kMillon:
            return a_bSingular ? QStringLiteral("un millón ") : QStringLiteral("millones");
        default:
            return a_bSingular ? QStringLiteral("mil ") : QStringLiteral("mil");
    }
}

QString CToString::CentenasALetras(int a_nValor, bool a_bCorta) const {
    if (a_nValor == 100) return QStringLiteral("cien");
    if (a_nValor < 100) return DecenasALetras(a_nValor, a_bCorta);
    QString strLetras = m_astrCentenas[a_nValor / 100 - 1];
    if (a_nValor % 100) strLetras += QLatin1Char(' ') + DecenasALetras(a_nValor % 100, a_bCorta);
    return strLetras;
}

QString CToString::DecenasALetras(int a_nValor, bool a_bCorta) const {
    if (a_bCorta && a_nValor % 10 == 1 && a_nValor != 11)
        return m_astrUnidadesCortas[a_nValor < 30 ? a_nValor / 20 : a_nValor / 10 - 1];
    if (a_nValor < 30) return m_astrUnidades[a_nValor];
    QString strLetras = m_astrDecenas[a_nValor / 10 - 3];
    if (a_nValor % 10) strLetras += QLatin1String(" y ") + m_astrUnidades[a_nValor % 10];
    return strLetras;
}

// The whole part, group by group from the left.
QString CToString::EnteroALetras(std::int64_t a_lngValor) const {
    QString strLetras;
    std::int64_t lngResto = a_lngValor;
    while (lngResto > 0) {
        const std::int64_t lngDivisor = DivisorEscala(lngResto);
        if (lngDivisor > kMillon) {
            strLetras += MilesDeMillonesALetras(lngResto / kMillon);
            lngResto %= kMillon;
            continue;
        }
        const int nGrupo = static_cast<int>(lngResto / lngDivisor);
        if (nGrupo == 1)
            strLetras += NombreEscala(lngDivisor, true);
        else
            strLetras += CentenasALetras(nGrupo, lngDivisor > 1) + QLatin1Char(' ') +
                         NombreEscala(lngDivisor, false) + QLatin1Char(' ');
        lngResto %= lngDivisor;
    }
    return strLetras.trimmed();
}

// Thousands of millions are counted in millions: "mil millones", "dos mil millones",
// "mil un millones", and the millions group that follows adds no second "millones".
QString CToString::MilesDeMillonesALetras(std::int64_t a_lngMillones) const {
    const int nMiles = static_cast<int>(a_lngMillones / 1000);
    const int nResto = static_cast<int>(a_lngMillones % 1000);
    QString strLetras = nMiles == 1 ? NombreEscala(1000000000, true).trimmed()
                                    : CentenasALetras(nMiles, true) + QLatin1Char(' ') +
                                          NombreEscala(1000000000, false);
    if (nResto) strLetras += QLatin1Char(' ') + CentenasALetras(nResto, true);
    return strLetras + QLatin1Char(' ') + NombreEscala(kMillon, false) + QLatin1Char(' ');
}
