#include "templates/campo.h"

#include <algorithm>

namespace campos {
namespace {

constexpr qsizetype kInicioNumero = 4;  // after "QNV:", "CMP:" and "CND:"
constexpr qsizetype kLargoMarca = 12;   // "CND:%04X:INI"
constexpr qsizetype kDigitosSeccion = 4;
constexpr qsizetype kLargoRol = 3;

int ValorHexadecimal(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    return -1;
}

// Reads hexadecimal digits from `desde` on, at most `maximo` of them, up to the first character
// that is none. A run longer than 32 bits keeps the largest 32-bit value, as the C runtime
// reads an unsigned number that does not fit.
quint32 LeerHexadecimal(const QString& texto, qsizetype desde, qsizetype maximo) {
    quint64 valor = 0;
    const qsizetype hasta = std::min(texto.size(), desde + maximo);
    for (qsizetype i = desde; i < hasta; ++i) {
        const int digito = ValorHexadecimal(texto[i]);
        if (digito < 0) break;
        valor = std::min<quint64>(valor * 16 + static_cast<quint64>(digito), 0xFFFFFFFFu);
    }
    return static_cast<quint32>(valor);
}

}  // namespace

TipoCampo TipoDeCampo(const QString& nombre) {
    const QString prefijo = nombre.left(3);
    if (prefijo == QLatin1String(kPrefijoVariable)) return TipoCampo::Variable;
    if (prefijo == QLatin1String(kPrefijoIntegrado)) return TipoCampo::Integrado;
    if (prefijo == QLatin1String(kPrefijoCondicional)) return TipoCampo::Condicional;
    return TipoCampo::Ajeno;
}

QString NombreCampo(const QString& prefijo, quint32 numero) {
    return prefijo + QLatin1Char(':') +
           QStringLiteral("%1").arg(numero, 8, 16, QLatin1Char('0')).toUpper();
}

quint32 NumeroDeNombre(const QString& nombre) {
    return LeerHexadecimal(nombre, kInicioNumero, nombre.size());
}

QString NombreMarca(int seccion, const QString& rol) {
    const QString numero =
        QStringLiteral("%1").arg(static_cast<quint32>(seccion), 4, 16, QLatin1Char('0')).toUpper();
    return QLatin1String(kPrefijoMarca) + numero + QLatin1Char(':') + rol;
}

int SeccionDeMarca(const QString& nombre) {
    if (nombre.size() != kLargoMarca) return 0;
    return static_cast<int>(LeerHexadecimal(nombre, kInicioNumero, kDigitosSeccion));
}

QString RolDeMarca(const QString& nombre) {
    return nombre.right(kLargoRol);
}

}  // namespace campos
