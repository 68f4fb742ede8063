// The header of a notification slip, written at the start of the document under review piece by
// piece, each piece with its own alignment, size and style.

#include "comtest/Principal.h"
#include "miembros.h"

#include "forms/controls.h"

#include <QDir>

namespace {

using oleaut::Variant;

constexpr int kSinCambio = -1;

struct Pieza {
    int nAlineamiento;  // kSinCambio: the one before stays
    int nTam;           // kSinCambio: the one before stays
    bool bNegrita;
    const char* pszTexto;
};

// clang-format off
const Pieza kPiezas[] = {
    {1,          10,         false, "Lic. Marta Rodríguez Solano\r\r"},
    {2,          12,         true,  "CÉDULA DE NOTIFICACIÓN\r\r\r"},
    {3,          12,         true,  "SAN JOSÉ , a las _________ hrs del ___________________  Sector: "},
    {kSinCambio, 12,         false, "24\r\r"},
    {kSinCambio, 12,         false, "Notificando: "},
    {kSinCambio, 12,         false, "José Pablo Vargas Quesada\r"},
    {kSinCambio, 12,         false, "Dirección: NO APLICA.\r"},
    {kSinCambio, kSinCambio, false, "Rotulado a: 632.\r\r"},
    {kSinCambio, kSinCambio, false, "Le notifico la resolución de las ocho horas del veinte de mayo, "
                                    "dictada por la Oficina Centralizada de Notificaciones del "
                                    "Primer Circuito Judicial\r\r"},
    {kSinCambio, kSinCambio, true,  "Expediente: "},
    {kSinCambio, kSinCambio, false, "24-000632-0007-CI"},
    {kSinCambio, kSinCambio, true,  "Forma de Notificación: "},
    {kSinCambio, kSinCambio, false, "CASILLERO: 632"},
    {kSinCambio, kSinCambio, true,  "\r\rCopias: "},
    {kSinCambio, kSinCambio, false, "NO"},
    {kSinCambio, kSinCambio, true,  "\r\rSe hace saber: \r\r"},
    {1,          kSinCambio, true,  "RESOLUCIÓN\r"},
};
// clang-format on

Variant Corto(int n) {
    return Variant(static_cast<std::int16_t>(n));
}

}  // namespace

void Principal::Encabezado() {
    Llamar(Id("RevisarDocumento"),
           {txtDocumento->Text(), "Prueba No 5", Corto(0), Variant(std::int32_t(1))});
    Llamar(Id("MostrarEditor"));
    Llamar(Id("IrAInicioDoc"));
    Poner(Id("Font"), "Times New Roman");
    Llamar(Id("InsertarTexto"), {"\r"});
    Llamar(Id("IrAInicioDoc"));
    const auto estilo = [this](bool bNegrita) {
        Poner(Id("Italico"), Corto(0));
        Poner(Id("Negrita"), Corto(bNegrita ? -1 : 0));
        Poner(Id("Subrayado"), Corto(0));
    };
    for (const Pieza& p : kPiezas) {
        if (p.nAlineamiento != kSinCambio) Poner(Id("Alineamiento"), Corto(p.nAlineamiento));
        if (p.nTam != kSinCambio) Poner(Id("TamFont"), Corto(p.nTam));
        estilo(p.bNegrita);
        Llamar(Id("InsertarTexto"), {QString::fromUtf8(p.pszTexto)});
    }
    estilo(false);
    Poner(Id("Alineamiento"), Corto(3));
    // The sample's folder need not exist on a fresh machine; the editor reports nothing when
    // it cannot save there.
    const QDir carpeta(QDir::temp().filePath(QStringLiteral("docs2")));
    QDir().mkpath(carpeta.path());
    Llamar(Id("GuardarComo"), {carpeta.filePath(QStringLiteral("Encab.dqn"))});
}
