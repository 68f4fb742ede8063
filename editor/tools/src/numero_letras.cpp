#include "tools/numero_letras.h"

#include <array>

namespace {

constexpr std::array<const char*, 30> kUnidades = {
    "cero",         "uno",         "dos",        "tres",        "cuatro",     "cinco",
    "seis",         "siete",       "ocho",       "nueve",       "diez",       "once",
    "doce",         "trece",       "catorce",    "quince",      "dieciséis",  "diecisiete",
    "dieciocho",    "diecinueve",  "veinte",     "veintiuno",   "veintidós",  "veintitrés",
    "veinticuatro", "veinticinco", "veintiséis", "veintisiete", "veintiocho", "veintinueve",
};
// Indexed by the tens digit; 0 to 2 are covered by the units.
constexpr std::array<const char*, 10> kDecenas = {
    nullptr,     nullptr,   nullptr,   "treinta", "cuarenta",
    "cincuenta", "sesenta", "setenta", "ochenta", "noventa",
};
constexpr std::array<const char*, 10> kCentenas = {
    nullptr,      "ciento",      "doscientos",  "trescientos", "cuatrocientos",
    "quinientos", "seiscientos", "setecientos", "ochocientos", "novecientos",
};

QString Palabra(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// One group of the number with the word for its multiple: "mil" / "un millón", "... millones".
struct Escala {
    qint64 divisor;
    const char* uno;     // the group is exactly 1
    const char* varios;  // appended to the words of a larger group
};
constexpr std::array<Escala, 2> kEscalas = {{
    {1'000'000, "un millón", " millones"},
    {1'000, "mil", " mil"},
}};

QString Letras(qint64 n) {
    if (n < static_cast<qint64>(kUnidades.size())) return Palabra(kUnidades[n]);
    if (n < 100) {
        QString texto = Palabra(kDecenas[n / 10]);
        if (n % 10 >= 1) texto += QStringLiteral(" y ") + Palabra(kUnidades[n % 10]);
        return texto;
    }
    if (n < 1000) {
        if (n == 100) return QStringLiteral("cien");
        QString texto = Palabra(kCentenas[n / 100]);
        if (n % 100 != 0) texto += QLatin1Char(' ') + Letras(n % 100);
        return texto;
    }
    for (const Escala& escala : kEscalas) {
        if (n < escala.divisor) continue;
        const qint64 grupo = n / escala.divisor;
        QString texto = grupo == 1 ? Palabra(escala.uno) : Letras(grupo) + Palabra(escala.varios);
        if (n % escala.divisor >= 1) texto += QLatin1Char(' ') + Letras(n % escala.divisor);
        return texto;
    }
    return {};  // unreachable: n >= 1000 meets the last scale
}

}  // namespace

QString CNumeroLetras::Convertir(int valor) const {
    // Widened before taking the absolute value, so that the most negative integer has a text too.
    const qint64 n = valor < 0 ? -static_cast<qint64>(valor) : valor;
    return Letras(n);
}
