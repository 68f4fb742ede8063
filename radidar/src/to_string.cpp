#include "radidar/to_string.h"

#include "radidar/to_double.h"

#include "oleaut/convert.h"
#include "oleaut/error.h"
#include "oleaut/format.h"

namespace {

// Positions are 16-bit counts in the interface's contract.
constexpr qsizetype kLargoMaximo = 32767;

const QChar kComilla = QLatin1Char('"');
const QChar kApostrofo = QLatin1Char('\'');
const QChar kMarcaBloque = QLatin1Char('^');
const QString kMarcaDia = QStringLiteral("^^");
const QString kMarcaMes = QStringLiteral("°°");
const QString kLiteralDia = QStringLiteral("\"^^\"");
const QString kLiteralMes = QStringLiteral("\"°°\"");

const char* const kDias[] = {"domingo", "lunes",   "martes", "miércoles",
                             "jueves",  "viernes", "sábado"};
const char* const kMeses[] = {"enero", "febrero", "marzo",     "abril",   "mayo",      "junio",
                              "julio", "agosto",  "setiembre", "octubre", "noviembre", "diciembre"};

void verificarLargo(const QString& strTexto) {
    if (strTexto.size() > kLargoMaximo) throw oleaut::AutomationError(oleaut::DISP_E_OVERFLOW);
}

// VB's Trim: blanks only.
QString recortarBlancos(const QString& strTexto) {
    qsizetype nInicio = 0, nFin = strTexto.size();
    while (nInicio < nFin && strTexto[nInicio] == QLatin1Char(' ')) ++nInicio;
    while (nFin > nInicio && strTexto[nFin - 1] == QLatin1Char(' ')) --nFin;
    return strTexto.mid(nInicio, nFin - nInicio);
}

// Replaces the first marked segment while one is found, restarting from the beginning; an
// opening mark without its partner after it stays.
template <typename Transformar>
void reemplazarSegmentos(QString& strTexto, QChar chAbre, QChar chCierra, Transformar transformar) {
    for (;;) {
        const qsizetype nAbre = strTexto.indexOf(chAbre);
        if (nAbre < 0) return;
        const qsizetype nCierra = strTexto.indexOf(chCierra, nAbre + 1);
        if (nCierra < 0) return;
        const QString strSegmento = strTexto.mid(nAbre + 1, nCierra - nAbre - 1);
        strTexto.replace(nAbre, nCierra - nAbre + 1, transformar(strSegmento));
    }
}

// The decimal separator of a formatted number, by the rule of the number reader; the segment is
// rewritten with "," for decimals and "." for thousands.
QString normalizarSeparadores(QString strSegmento) {
    const qsizetype nPunto = strSegmento.lastIndexOf(QLatin1Char('.')) + 1;
    const qsizetype nComa = strSegmento.lastIndexOf(QLatin1Char(',')) + 1;
    const qsizetype nLargo = strSegmento.size();
    bool bDecimalPunto;
    if (nPunto < nComa)
        bDecimalPunto = nLargo - nComa == 3;
    else
        bDecimalPunto = nLargo - nPunto != 3;
    if (bDecimalPunto) {
        for (QChar& ch : strSegmento) {
            if (ch == QLatin1Char('.'))
                ch = QLatin1Char(',');
            else if (ch == QLatin1Char(','))
                ch = QLatin1Char('.');
        }
    }
    return strSegmento;
}

}  // namespace

const com::DispatchTable<CToString>& CToString::dispatchTable() {
    static const com::DispatchTable<CToString> table(
        automation::kMiembrosToString,
        {com::method<automation::kMiembrosToString, "Convertir", &CToString::Convertir>()});
    return table;
}

QString CToString::Convertir(const QString& a_strDato, const QString& a_strRadidar) {
    m_nCuentaM = 0;
    m_nCuentaD = 0;
    m_bComillaSimple = false;
    m_bComillaDoble = false;

    oleaut::Variant varDato(a_strDato);
    if (oleaut::IsNumeric(a_strDato)) {
        QString strDato = a_strDato;
        varDato = oleaut::Variant(CToDouble().Convertir(strDato));
    }

    QString strPatron = recortarBlancos(a_strRadidar);
    verificarLargo(strPatron);
    if (strPatron.isEmpty())
        return varDato.vt() == oleaut::VT_R8 ? oleaut::toBstr(varDato) : a_strDato;

    TraducirPatron(strPatron);
    const QString strPatronFormato = MarcarBloquesNumericos(strPatron);
    verificarLargo(strPatronFormato);
    QString strTexto =
        oleaut::VarFormat(varDato, strPatronFormato, oleaut::vbSunday, oleaut::vbFirstJan1);
    verificarLargo(strTexto);
    return ReemplazarMarcas(strTexto, varDato);
}

// Stage 4, the markers in seven phases: weekday, month, separators, the three forms of the
// amount in words, upper case.
QString CToString::ReemplazarMarcas(QString strTexto, const oleaut::Variant& varDato) {
    while (strTexto.contains(kMarcaDia))
        strTexto.replace(strTexto.indexOf(kMarcaDia), 2,
                         QString::fromUtf8(kDias[oleaut::Weekday(varDato, oleaut::vbSunday) - 1]));
    while (strTexto.contains(kMarcaMes))
        strTexto.replace(strTexto.indexOf(kMarcaMes), 2,
                         QString::fromUtf8(kMeses[oleaut::Month(varDato) - 1]));
    reemplazarSegmentos(strTexto, kMarcaBloque, kMarcaBloque, normalizarSeparadores);
    const auto letras = [this](const QString& strSegmento) {
        return NumeroALetras(strSegmento, strSegmento.contains(QLatin1Char(',')));
    };
    reemplazarSegmentos(strTexto, QChar(0x00AB), QChar(0x00BB), letras);  // « »
    reemplazarSegmentos(strTexto, QLatin1Char('|'), QLatin1Char('|'),
                        [&](const QString& s) { return letras(s).toLower(); });
    reemplazarSegmentos(strTexto, QLatin1Char('{'), QLatin1Char('}'),
                        [&](const QString& s) { return letras(s).toUpper(); });
    reemplazarSegmentos(strTexto, QChar(0x00A8), QChar(0x00A8),  // ¨
                        [](const QString& s) { return s.toUpper(); });
    return strTexto;
}

// Stage 1: the pattern, character by character and in place, into the automation language.
void CToString::TraducirPatron(QString& strPatron) {
    for (qsizetype i = 0; i < strPatron.size(); ++i) {
        const QChar ch = strPatron[i];
        if (m_nCuentaM > 0 && ch.toLower() != QLatin1Char('m')) m_nCuentaM = 0;
        if (m_nCuentaD > 0 && ch.toLower() != QLatin1Char('d')) m_nCuentaD = 0;
        if (m_bComillaSimple || m_bComillaDoble) {
            if (ch == kApostrofo && m_bComillaSimple) {
                strPatron[i] = kComilla;
                m_bComillaSimple = false;
            } else if (ch == kComilla && m_bComillaDoble) {
                m_bComillaDoble = false;
            }
            continue;
        }
        switch (ch.unicode()) {
            case '(':
                strPatron[i] = QChar(0x00AB);
                break;  // «
            case ')':
                strPatron[i] = QChar(0x00BB);
                break;  // »
            case '<':
                strPatron[i] = QLatin1Char('{');
                break;
            case '>':
                strPatron[i] = QLatin1Char('}');
                break;
            case '[':
            case ']':
                strPatron[i] = QChar(0x00A8);
                break;  // ¨
            case '9':
                strPatron[i] = QLatin1Char('#');
                break;
            case 'a':
            case 'A':
                strPatron[i] = QLatin1Char('y');
                break;
            case 'm':
            case 'M':
                strPatron[i] = QLatin1Char('m');
                if (++m_nCuentaM == 4) {
                    strPatron.replace(i - 3, 4, kLiteralMes);
                    m_nCuentaM = 0;
                }
                break;
            case 'd':
            case 'D':
                strPatron[i] = QLatin1Char('d');
                if (++m_nCuentaD == 4) {
                    strPatron.replace(i - 3, 4, kLiteralDia);
                    m_nCuentaD = 0;
                }
                break;
            case '\'':
                strPatron[i] = kComilla;
                m_bComillaSimple = true;
                break;
            case '"':
                m_bComillaDoble = true;
                break;
            default:
                break;
        }
    }
}

// Stage 2: every run that starts with "#" and goes on over "0", "#", "." and "," is enclosed in
// block marks, literals included, so that its separators can be normalised afterwards.
QString CToString::MarcarBloquesNumericos(const QString& strPatron) {
    static const QString kCaracteresBloque = QStringLiteral("0#.,");
    QString strSalida;
    strSalida.reserve(strPatron.size() + 8);
    for (qsizetype i = 0; i < strPatron.size(); ++i) {
        if (strPatron[i] != QLatin1Char('#')) {
            strSalida += strPatron[i];
            continue;
        }
        strSalida += kMarcaBloque;
        strSalida += strPatron[i];
        while (i + 1 < strPatron.size() && kCaracteresBloque.contains(strPatron[i + 1]))
            strSalida += strPatron[++i];
        strSalida += kMarcaBloque;
    }
    return strSalida;
}
