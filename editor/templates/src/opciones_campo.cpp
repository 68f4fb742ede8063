#include "templates/opciones_campo.h"

#include "templates/blancos.h"

namespace campos {
namespace {

constexpr char kMarcaDiferido[] = "-r";

struct Bloque {
    qsizetype abre;    // the last "["
    qsizetype cierra;  // the "]" before the last character
};

std::optional<Bloque> BuscarBloque(const QString& texto) {
    const qsizetype cierra = texto.size() - 2;
    if (cierra < 0 || texto[cierra] != QLatin1Char(']')) return std::nullopt;
    const qsizetype abre = texto.lastIndexOf(QLatin1Char('['));
    // A last "[" behind the "]" opens nothing that the "]" closes.
    if (abre < 0 || abre > cierra) return std::nullopt;
    return Bloque{abre, cierra};
}

QString OpcionesDe(const QString& texto, const Bloque& bloque) {
    QString opciones = texto.mid(bloque.abre + 1, bloque.cierra - bloque.abre - 1);
    if (!opciones.isEmpty()) opciones[0] = QLatin1Char('-');
    return opciones;
}

bool EsDigitoDiferido(QChar c) {
    return c >= QLatin1Char('2') && c <= QLatin1Char('9');
}

// Where the digit after the first "-r" of the options stands, in the options themselves.
qsizetype PosicionDigitoDiferido(const QString& opciones) {
    const qsizetype marca = opciones.indexOf(QLatin1String(kMarcaDiferido));
    return marca < 0 ? -1 : marca + 2;
}

}  // namespace

OpcionesCampo LeerOpciones(const QString& texto) {
    OpcionesCampo resultado;
    const auto bloque = BuscarBloque(texto);
    if (!bloque) {
        resultado.texto = texto;
        return resultado;
    }
    resultado.hayBloque = true;
    resultado.opciones = OpcionesDe(texto, *bloque);
    resultado.texto = QuitarBlancosFinales(texto.left(bloque->abre)) + QLatin1Char('>');
    const qsizetype digito = PosicionDigitoDiferido(resultado.opciones);
    resultado.diferido = digito >= 0 && digito < resultado.opciones.size() &&
                         EsDigitoDiferido(resultado.opciones[digito]);
    resultado.sensible = resultado.opciones.contains(QLatin1String(kOpcionSensible));
    return resultado;
}

std::optional<QString> TextoDiferidoReescrito(const QString& texto) {
    const auto bloque = BuscarBloque(texto);
    if (!bloque) return std::nullopt;
    // The "-r" is looked for in the options as the first pass reads them, so that the digit
    // lowered here is the one that deferred the field, whatever character follows the "[".
    const qsizetype digito = PosicionDigitoDiferido(OpcionesDe(texto, *bloque));
    if (digito < 0) return std::nullopt;
    QString reescrito = texto;
    const qsizetype posicion = bloque->abre + 1 + digito;
    if (posicion < bloque->cierra && EsDigitoDiferido(reescrito[posicion]))
        reescrito[posicion] = QChar(reescrito[posicion].unicode() - 1);
    return reescrito;
}

QString ComponerOpciones(bool ignorarPrimeraVez, bool textoSensible) {
    QString opciones;
    if (ignorarPrimeraVez) opciones += QLatin1String(kOpcionDiferido);
    if (textoSensible) {
        if (!opciones.isEmpty()) opciones += QLatin1Char(' ');
        opciones += QLatin1String(kOpcionSensible);
    }
    if (opciones.isEmpty()) return opciones;
    return QLatin1Char('[') + opciones + QLatin1Char(']');
}

}  // namespace campos
