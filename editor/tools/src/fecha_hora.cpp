#include "tools/fecha_hora.h"

#include "tools/numero_letras.h"

#include <array>

namespace {

// September is "setiembre"; month names are lower case, day names capitalised.
constexpr std::array<const char*, 12> kMeses = {
    "enero", "febrero", "marzo",     "abril",   "mayo",      "junio",
    "julio", "agosto",  "setiembre", "octubre", "noviembre", "diciembre",
};
constexpr std::array<const char*, 7> kDias = {
    "Domingo", "Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado",
};

QString Dos(int valor) {
    return QStringLiteral("%1").arg(valor, 2, 10, QLatin1Char('0'));
}

QString Letras(int valor) {
    return CNumeroLetras().Convertir(valor);
}

QString Mes(const std::tm& t) {
    return QString::fromUtf8(kMeses[t.tm_mon]);
}
int Anio(const std::tm& t) {
    return t.tm_year + 1900;
}

QString FechaCorta(const std::tm& t) {  // %d/%m/%Y
    return Dos(t.tm_mday) + QLatin1Char('/') + Dos(t.tm_mon + 1) + QLatin1Char('/') +
           QString::number(Anio(t));
}

QString FechaLargaSimple(const std::tm& t) {
    return Dos(t.tm_mday) + QStringLiteral(" de ") + Mes(t) + QStringLiteral(" de ") +
           QString::number(Anio(t));
}

QString FechaLarga(const std::tm& t) {
    return QString::fromUtf8(kDias[t.tm_wday]) + QStringLiteral(", ") + FechaLargaSimple(t);
}

QString FechaLetras(const std::tm& t) {
    return Letras(t.tm_mday) + QStringLiteral(" de ") + Mes(t) + QStringLiteral(" de ") +
           Letras(Anio(t));
}

QString Hora24(const std::tm& t) {
    return Dos(t.tm_hour) + QLatin1Char(':') + Dos(t.tm_min);
}

QString HoraHMS(const std::tm& t) {
    return Hora24(t) + QLatin1Char(':') + Dos(t.tm_sec);
}

QString HoraAmPm(const std::tm& t) {  // %I:%M %p with the C runtime's designators
    const int hora12 = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
    return Dos(hora12) + QLatin1Char(':') + Dos(t.tm_min) +
           (t.tm_hour < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
}

QString HoraLetras(const std::tm& t) {
    QString texto = Letras(t.tm_hour) + QStringLiteral(" horas");
    if (t.tm_min >= 1)
        texto += QStringLiteral(" y ") + Letras(t.tm_min) +
                 (t.tm_min == 1 ? QStringLiteral(" minuto") : QStringLiteral(" minutos"));
    return texto;
}

QString FechaHoraCorta(const std::tm& t) {
    return FechaCorta(t) + QLatin1Char(' ') + HoraHMS(t);
}

QString FechaLargaHora(const std::tm& t) {
    return FechaLarga(t) + QLatin1Char(' ') + HoraHMS(t);
}

using Formato = QString (*)(const std::tm&);

// Indexed by kind; kinds without a text are empty.
constexpr std::array<Formato, 15> kFormatos = {
    nullptr,        FechaCorta, FechaLarga, FechaLargaSimple, FechaLetras,
    FechaHoraCorta, nullptr,    nullptr,    nullptr,          nullptr,
    HoraAmPm,       Hora24,     HoraLetras, HoraHMS,          FechaLargaHora,
};

}  // namespace

CFechaHora::CFechaHora() : m_tiempo(std::time(nullptr)) {}

QString CFechaHora::Formatear(int tipo) const {
    if (tipo < 0 || tipo >= static_cast<int>(kFormatos.size()) || !kFormatos[tipo]) return {};
    std::tm local{};
    if (!localtime_r(&m_tiempo, &local)) return {};
    return kFormatos[tipo](local);
}
