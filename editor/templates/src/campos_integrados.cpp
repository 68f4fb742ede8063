#include "templates/campos_integrados.h"

#include <array>

namespace campos {
namespace {

constexpr char kFecha[] = "Inserta la fecha del sistema. Ej. ";
constexpr char kHora[] = "Inserta la hora del sistema. Ej. ";

constexpr std::array<CampoOfrecido, 9> kFechaHora = {{
    {101, "Fecha Corta", kFecha},
    {102, "Fecha Larga", kFecha},
    {103, "Fecha Larga Simple", kFecha},
    {104, "Fecha Larga Simple Letras", kFecha},
    {105, "Fecha Hora Corta", "Inserta la fecha y hora del sistema. Ej. "},
    {110, "Hora AM/PM", kHora},
    {111, "Hora 24", kHora},
    {112, "Hora Larga", "Inserta la hora del sistema en letras. Ej. "},
    {113, "Hora HMS", kHora},
}};

constexpr CampoOfrecido kSolicitud = {kCampoSolicitud, "Solicitar texto",
                                      "Inserta un campo donde el usuario puede insertar texto"};

}  // namespace

ClaseIntegrado ClaseDeIntegrado(quint32 numero) {
    if (numero < kPrimeraFechaHora) return ClaseIntegrado::NoImplementado;
    if (numero < kCampoSolicitud) return ClaseIntegrado::FechaHora;
    if (numero == kCampoSolicitud) return ClaseIntegrado::Solicitud;
    return ClaseIntegrado::Vacio;
}

std::span<const CampoOfrecido> CamposFechaHora() {
    return kFechaHora;
}

const CampoOfrecido& CampoSolicitud() {
    return kSolicitud;
}

QString NombreCampoIntegrado(quint32 numero) {
    if (numero == kSolicitud.numero) return QString::fromUtf8(kSolicitud.nombre);
    for (const auto& campo : kFechaHora)
        if (campo.numero == numero) return QString::fromUtf8(campo.nombre);
    return {};
}

}  // namespace campos
