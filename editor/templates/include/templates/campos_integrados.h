#pragma once
// Built-in fields ("CMP"): what each number stands for when a template is elaborated, and the
// entries that the field dialog offers with their display names.

#include <QString>
#include <span>

namespace campos {

inline constexpr char kTextoNoImplementado[] = "**CAMPO NO IMPLEMENTADO**";

constexpr quint32 kPrimeraFechaHora = 100;  // 100 to 149: date and time in kind (number − 100)
constexpr quint32 kCampoSolicitud = 150;    // the question field

enum class ClaseIntegrado {
    NoImplementado,  // 0 to 99: the text "**CAMPO NO IMPLEMENTADO**"
    FechaHora,       // 100 to 149
    Solicitud,       // 150: the user's answer to the question in the field's text
    Vacio,           // 151 and more: empty
};

ClaseIntegrado ClaseDeIntegrado(quint32 numero);

// The kind of the date and time formatter for a number of the FechaHora class.
inline int TipoFechaHora(quint32 numero) {
    return static_cast<int>(numero - kPrimeraFechaHora);
}

// An entry of the field dialog: its number, its display name (also the display name written into
// the field's text) and the lead-in of its description.
struct CampoOfrecido {
    quint32 numero;
    const char* nombre;       // UTF-8
    const char* descripcion;  // UTF-8; date and time entries append an example of their kind
};

// The nine date and time entries, in the dialog's order.
std::span<const CampoOfrecido> CamposFechaHora();
// The question field's entry.
const CampoOfrecido& CampoSolicitud();

// The display name of an offered built-in number; empty for a number that is not offered.
QString NombreCampoIntegrado(quint32 numero);

}  // namespace campos
