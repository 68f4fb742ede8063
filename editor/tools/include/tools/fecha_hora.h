#pragma once

#include <QString>
#include <ctime>

// A moment and its Spanish texts: numeric dates and times, long dates with day and month names,
// and dates and times in words. Every kind reads the local-time fields of the same moment.
class CFechaHora {
public:
    // Captures the current time, in whole seconds.
    CFechaHora();
    virtual ~CFechaHora() = default;

    // `m_tiempo` in the given kind:
    //   1 "05/03/2026"                   2 "Jueves, 05 de marzo de 2026"
    //   3 "05 de marzo de 2026"          4 "cinco de marzo de dos mil veintiséis"
    //   5 "05/03/2026 15:07:09"         10 "03:07 PM"
    //  11 "15:07"                       12 "quince horas y siete minutos"
    //  13 "15:07:09"                    14 "Jueves, 05 de marzo de 2026 15:07:09"
    // Any other kind, 6 to 9 included, gives the empty string.
    QString Formatear(int tipo) const;

    // The moment to format, in seconds since the epoch; a caller may put another one here.
    std::time_t m_tiempo;
};
