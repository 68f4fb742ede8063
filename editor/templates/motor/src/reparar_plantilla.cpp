#include "motor/reparar_plantilla.h"

#include "campo_te.h"
#include "motor/pila_dword.h"

#include "app/bitacora.h"
#include "framework/interaction.h"
#include "framework/resources.h"
#include "resources/recursos.h"
#include "templates/campo.h"
#include "templates/textos_campo.h"
#include "ter/ter.h"
#include "view/QNEditorView.h"

using namespace ter;

namespace {

constexpr int kModoPrimero = 0;
constexpr int kModoSiguiente = 2;
constexpr int kMargenMarco = 720;  // twips: half an inch off the page edge

struct Reparacion {
    CQNEditorView& vista;
    BOOL bInteractivo;
    bool bProblema = false;

    void Avisar(UINT nCadena, const QString& detalle, unsigned tipo) {
        if (!bInteractivo) return;
        framework::AfxMessageBox(framework::LoadString(nCadena).replace("%s", detalle), tipo);
    }
};

// Frames standing at the left page edge move half an inch in.
void MoverMarcos(HWND te) {
    if (GetTerDocValue(te, DOC_FRAMES) <= 1) return;
    const long lineas = GetTerDocValue(te, DOC_LINES);
    long ultimo = 0;
    for (long linea = 0; linea < lineas; ++linea) {
        const long marco = GetTerLineValue(te, linea, LINE_FRAME);
        if (marco <= 0 || marco == ultimo) continue;
        ultimo = marco;
        int x = 0, y = 0, ancho = 0, alto = 0;
        if (GetTerFramePos(te, int(marco), &x, &y, &ancho, &alto) && x == 0)
            SetTerFramePos(te, int(marco), kMargenMarco, y, ancho, alto);
    }
}

void ReescribirCampo(HWND te, const QString& nombre, const QString& texto) {
    TerDeleteField(te, FALSE);
    TerInsertField(te, nombre, texto, FALSE);
}

// Numbers the sections 1, 2, 3 ... in the order of their start markers; the section that is
// still open at the end, and those around it, are left in `actual` and `pila`.
void Renumerar(Reparacion& r, DWORD& actual, CPilaDWord& pila) {
    const HWND te = r.vista.GetTe();
    const QString prefijo = QString::fromLatin1(campos::kPrefijoMarca);
    DWORD siguiente = 1;
    for (int modo = kModoPrimero; TerFindField(te, modo, prefijo, 0, 0); modo = kModoSiguiente) {
        const QString rol = campos::RolDeMarca(motor::LeerNombre(te).texto);
        const motor::LecturaCampo texto = motor::LeerTexto(te);
        if (texto.largo > campos::kLargoMaximoTexto) {
            BitacoraSiempre("RepararPlantilla: Texto de variable excede largo máximo permitido");
            return;
        }
        if (rol == QLatin1String(campos::kRolInicio)) {
            pila.Apilar(actual);
            actual = siguiente++;
        }
        const QString nuevoTexto = campos::ReescribirDigitosMarca(texto.texto, int(actual));
        ReescribirCampo(te, campos::NombreMarca(int(actual), rol), nuevoTexto);
        if (actual == 0) {
            r.bProblema = true;
            r.Avisar(168, nuevoTexto, framework::MB_ICONSTOP);
        }
        if (rol == QLatin1String(campos::kRolFin)) actual = pila.Desapilar();
    }
}

// Every section without an end marker, the innermost first.
void AvisarSeccionesAbiertas(Reparacion& r, DWORD actual, CPilaDWord& pila) {
    if (actual == 0 || pila.EstaVacia()) return;
    do {
        if (actual > 0) {
            r.bProblema = true;
            if (r.bInteractivo)
                framework::AfxMessageBox(framework::LoadString(169) + QStringLiteral("\n\n") +
                                         campos::TextoFinSeccion(int(actual)));
        }
        actual = pila.Desapilar();
    } while (!pila.EstaVacia());
}

// Strips the braces from names that begin with "{"; FALSE when an over-long name or text ends
// the repair.
BOOL RepararNombres(Reparacion& r) {
    const HWND te = r.vista.GetTe();
    int reparados = 0;
    for (int modo = kModoPrimero; TerFindField(te, modo, QString(), 0, 0); modo = kModoSiguiente) {
        const motor::LecturaCampo texto = motor::LeerTexto(te);
        if (texto.largo > campos::kLargoMaximoTexto) {
            BitacoraSiempre("RepararPlantilla: Texto de variable excede largo máximo permitido");
            return FALSE;
        }
        const motor::LecturaCampo nombre = motor::LeerNombre(te);
        if (nombre.largo > campos::kLargoMaximoNombre) {
            BitacoraSiempre("RepararPlantilla: ID de variable excede largo máximo permitido");
            return FALSE;
        }
        if (!nombre.texto.startsWith(u'{')) continue;
        ++reparados;
        QString reparado = nombre.texto.mid(1);
        if (reparado.endsWith(u'}')) reparado.chop(1);
        CEstadoTexto estado(te);
        estado.GuardarRadidar();
        TerDeleteField(te, FALSE);
        estado.RestaurarRadidar();
        TerInsertField(te, reparado, texto.texto, FALSE);
    }
    if (reparados > 0 && r.bInteractivo)
        framework::AfxMessageBox(
            framework::LoadString(170).replace("%d", QString::number(reparados)),
            framework::MB_ICONINFORMATION);
    return TRUE;
}

}  // namespace

BOOL RepararPlantilla(CQNEditorView& vista, BOOL bInteractivo) {
    Reparacion r{vista, bInteractivo};
    const HWND te = vista.GetTe();
    MoverMarcos(te);
    CEstadoTexto seleccion(te);
    seleccion.GuardarSeleccion();
    DWORD actual = 0;
    CPilaDWord pila;
    Renumerar(r, actual, pila);
    seleccion.RestaurarSeleccion();
    AvisarSeccionesAbiertas(r, actual, pila);
    const BOOL bNombresLeidos = RepararNombres(r);
    // The name repair's field search moves the caret as well: the user gets the selection back
    // once more, after it.
    seleccion.RestaurarSeleccion();
    if (!bNombresLeidos) return FALSE;
    if (!r.bProblema && bInteractivo)
        framework::AfxMessageBox(framework::LoadString(167), framework::MB_ICONINFORMATION);
    return r.bProblema ? FALSE : TRUE;
}
