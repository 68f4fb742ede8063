#include "tools/fecha_hora.h"

#include <gtest/gtest.h>

namespace {

// A moment given by its local-time fields, so that the cases hold in any time zone.
std::time_t Local(int anio, int mes, int dia, int hora, int minuto, int segundo) {
    std::tm t{};
    t.tm_year = anio - 1900;
    t.tm_mon = mes - 1;
    t.tm_mday = dia;
    t.tm_hour = hora;
    t.tm_min = minuto;
    t.tm_sec = segundo;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

struct Caso {
    std::time_t momento;
    int tipo;
    const char* esperado;
};

void Comprobar(const Caso& c) {
    CFechaHora fecha;
    fecha.m_tiempo = c.momento;
    EXPECT_EQ(fecha.Formatear(c.tipo), QString::fromUtf8(c.esperado))
        << "tipo " << c.tipo << ", momento " << c.momento;
}

}  // namespace

TEST(FechaHora, TodosLosTiposDeUnMomento) {
    const std::time_t jueves = Local(2026, 3, 5, 15, 7, 9);
    const Caso casos[] = {
        {jueves, 1, "05/03/2026"},
        {jueves, 2, "Jueves, 05 de marzo de 2026"},
        {jueves, 3, "05 de marzo de 2026"},
        {jueves, 4, "cinco de marzo de dos mil veintiséis"},
        {jueves, 5, "05/03/2026 15:07:09"},
        {jueves, 10, "03:07 PM"},
        {jueves, 11, "15:07"},
        {jueves, 12, "quince horas y siete minutos"},
        {jueves, 13, "15:07:09"},
        {jueves, 14, "Jueves, 05 de marzo de 2026 15:07:09"},
        {jueves, -1, ""},
        {jueves, 0, ""},
        {jueves, 6, ""},
        {jueves, 7, ""},
        {jueves, 8, ""},
        {jueves, 9, ""},
        {jueves, 15, ""},
    };
    for (const auto& c : casos) Comprobar(c);
}

TEST(FechaHora, NombresYNumerosEnLetras) {
    const Caso casos[] = {
        {Local(2026, 3, 5, 0, 0, 0), 12, "cero horas"},
        {Local(2026, 3, 5, 1, 0, 0), 12, "uno horas"},
        {Local(2026, 3, 5, 15, 0, 0), 12, "quince horas"},
        {Local(2026, 3, 5, 13, 1, 0), 12, "trece horas y uno minuto"},
        {Local(2026, 3, 5, 21, 30, 0), 12, "veintiuno horas y treinta minutos"},
        {Local(2026, 3, 5, 0, 5, 0), 10, "12:05 AM"},
        {Local(2026, 3, 5, 12, 0, 0), 10, "12:00 PM"},
        {Local(2026, 3, 5, 9, 4, 3), 13, "09:04:03"},
        {Local(2000, 1, 1, 12, 0, 0), 4, "uno de enero de dos mil"},
        {Local(2037, 12, 31, 12, 0, 0), 4, "treinta y uno de diciembre de dos mil treinta y siete"},
        {Local(2026, 9, 9, 12, 0, 0), 2, "Miércoles, 09 de setiembre de 2026"},
        {Local(2026, 3, 7, 12, 0, 0), 2, "Sábado, 07 de marzo de 2026"},
        {Local(2026, 3, 8, 12, 0, 0), 2, "Domingo, 08 de marzo de 2026"},
    };
    for (const auto& c : casos) Comprobar(c);
}

TEST(FechaHora, CapturaElMomentoDeSuCreacion) {
    const std::time_t antes = std::time(nullptr);
    const CFechaHora fecha;
    const std::time_t despues = std::time(nullptr);
    EXPECT_GE(fecha.m_tiempo, antes);
    EXPECT_LE(fecha.m_tiempo, despues);
}
