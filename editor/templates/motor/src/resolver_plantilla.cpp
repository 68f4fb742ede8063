#include "motor/resolver_plantilla.h"

#include "campo_te.h"
#include "motor/condicional.h"
#include "motor/resolver_variable_qnvar.h"
#include "motor/sesion_variables.h"

#include "app/ajustes.h"
#include "app/bitacora.h"
#include "templates/campo.h"
#include "templates/opciones_campo.h"
#include "ter/ter.h"
#include "view/QNEditorView.h"
#include "view/documento_vista.h"

using namespace ter;

namespace {

constexpr int kModoPrimero = 0;
constexpr int kModoSiguiente = 2;

// How the first pass ended.
struct Recorrido {
    bool completo = true;   // no over-long name or text stopped it
    bool diferido = false;  // a deferred field was met
};

// What the start steps changed and the closing steps put back.
struct EstadoInicial {
    bool ortografia = false;
};

EstadoInicial Comenzar(CQNEditorView& vista) {
    Bitacora("ResolverPlantilla: Inicio");
    vista.m_mapRespuestas.clear();
    const HWND te = vista.GetTe();
    const int nElementos = GetTerItemList(te);
    for (int i = 2; i <= nElementos; ++i) TerClearItem(te, i, 0);
    EstadoInicial estado;
    estado.ortografia = g_bRevisarOrtografia;
    g_bRevisarOrtografia = false;
    if (estado.ortografia && vista.ComandoTeMarcado(ID_SPELL_LIVE))
        vista.EjecutarComandoTe(ID_SPELL_LIVE);
    // With header and footer editing on, the field search runs through every header and footer
    // after the body.
    TerEditHeaderFooter(te, 0, TRUE, 0, FALSE);
    TerEditHeaderFooter(te, 0, FALSE, 0, FALSE);
    TerMoveToBoundary(te, 0, 0, FALSE);
    return estado;
}

// One field of the first pass, at the caret; the mode of the next search, or nothing when the
// field stops the walk.
std::optional<int> ResolverCampoEncontrado(CQNEditorView& vista, Recorrido& recorrido) {
    const HWND te = vista.GetTe();
    const motor::LecturaCampo nombre = motor::LeerNombre(te);
    if (nombre.largo > campos::kLargoMaximoNombre) {
        BitacoraSiempre("ResolverPlantilla: ID de variable excede largo máximo permitido");
        return std::nullopt;
    }
    const motor::LecturaCampo texto = motor::LeerTexto(te);
    if (texto.largo > campos::kLargoMaximoTexto) {
        BitacoraSiempre("ResolverPlantilla: Texto de variable excede largo máximo permitido");
        return std::nullopt;
    }
    const campos::OpcionesCampo opciones = campos::LeerOpciones(texto.texto);
    if (opciones.diferido) {
        recorrido.diferido = true;
        return kModoSiguiente;
    }
    const long inicio = motor::PosicionCursor(te);
    TerSelectRange(te, inicio, kAbsoluteColumn,
                   inicio + campos::ExtensionCampo(nombre.texto, texto.texto), kAbsoluteColumn,
                   FALSE);
    TerRepaint(te, FALSE);
    if (opciones.sensible) SetTerCharStyle(te, kStyleSensitive, TRUE, FALSE);
    int modo = kModoSiguiente;
    switch (campos::TipoDeCampo(nombre.texto)) {
        case campos::TipoCampo::Condicional:
            // The section's markers and the passages not chosen are gone: start again from the top,
            // so that a section inside a kept passage is met after its enclosing one. A marker
            // that stayed (read-only text) would be met again at once: the walk goes on past it.
            if (ResolverCondicional(vista, nombre.texto, opciones.texto)) modo = kModoPrimero;
            break;
        case campos::TipoCampo::Integrado:
            ResolverCampo(vista, nombre.texto, opciones.texto);
            break;
        case campos::TipoCampo::Variable:
            ResolverVariableQNVar(vista, campos::NumeroDeNombre(nombre.texto), opciones.texto);
            break;
        case campos::TipoCampo::Ajeno:
            break;  // not a template field: it stays
    }
    TerReformat(te, FALSE);
    return modo;
}

Recorrido PrimeraPasada(CQNEditorView& vista) {
    const HWND te = vista.GetTe();
    Recorrido recorrido;
    int modo = kModoPrimero;
    while (TerFindField(te, modo, QString(), 0, 0)) {
        const std::optional<int> siguiente = ResolverCampoEncontrado(vista, recorrido);
        if (!siguiente) {
            recorrido.completo = false;
            break;
        }
        modo = *siguiente;
    }
    return recorrido;
}

// Every deferred field is written again one elaboration nearer, in the format it had.
void SegundaPasada(CQNEditorView& vista) {
    const HWND te = vista.GetTe();
    if (CDocumentoVista* documento = vista.GetDocumento()) documento->SetPlantilla(TRUE);
    for (int modo = kModoPrimero; TerFindField(te, modo, QString(), 0, 0); modo = kModoSiguiente) {
        const QString nombre = motor::LeerNombre(te).texto;
        const std::optional<QString> texto =
            campos::TextoDiferidoReescrito(motor::LeerTexto(te).texto);
        if (!texto) continue;
        CEstadoTexto estado(te);
        estado.GuardarRadidar();
        TerDeleteField(te, FALSE);
        estado.RestaurarRadidar();
        TerInsertField(te, nombre, *texto, FALSE);
    }
}

void Terminar(CQNEditorView& vista, const EstadoInicial& inicial) {
    const HWND te = vista.GetTe();
    vista.m_mapRespuestas.clear();
    // Header and footer editing ends as the view's header-and-footer command ends it.
    if (vista.ComandoTeMarcado(ID_EDIT_HDR_FTR)) vista.EjecutarComandoTe(ID_EDIT_HDR_FTR);
    TerReformat(te, TRUE);
    TerRepaint(te, TRUE);
    TerMoveToBoundary(te, 0, 0, FALSE);
    TerEndUpdate(te);
    g_bRevisarOrtografia = inicial.ortografia;
    if (inicial.ortografia) vista.EjecutarComandoTe(ID_SPELL_LIVE);
    SetTerModified(te, TRUE);
    if (CDocumentoVista* documento = vista.GetDocumento()) documento->SetModifiedFlag(TRUE);
    Bitacora("ResolverPlantilla: Fin");
}

}  // namespace

void ResolverPlantilla(CQNEditorView& vista) {
    const CSesionVariables sesion(vista);
    const EstadoInicial inicial = Comenzar(vista);
    const Recorrido recorrido = PrimeraPasada(vista);
    if (recorrido.completo && recorrido.diferido) SegundaPasada(vista);
    Terminar(vista, inicial);
}
