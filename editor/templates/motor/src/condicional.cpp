#include "motor/condicional.h"

#include "campo_te.h"

#include "dialogs/escoger_opciones_dlg.h"
#include "framework/interaction.h"
#include "templates/campo.h"
#include "templates/textos_campo.h"
#include "ter/ter.h"
#include "view/QNEditorView.h"

using namespace ter;

namespace {

constexpr int kModoPrimero = 0;
constexpr int kModoSiguiente = 2;
constexpr int kLargoMaximoOpcion = 255;

// A place in the edited document. The field search may take the caret into another document
// (the body, a header, a footer) when a section's markers stand in different ones; a stretch
// between two places is only deleted when both are in the same document, told by its length,
// which no search changes.
struct Lugar {
    long posicion;
    long largoDocumento;
};

Lugar LugarCursor(HWND te) {
    return {motor::PosicionCursor(te), GetTerTextLength(te)};
}

// Deletes from `desde` to the caret, when the caret is after it in the same document.
void BorrarHastaCursor(HWND te, const Lugar& desde) {
    const Lugar hasta = LugarCursor(te);
    if (hasta.largoDocumento != desde.largoDocumento || hasta.posicion <= desde.posicion) return;
    motor::BorrarTramo(te, desde.posicion, hasta.posicion);
}

QString NombreEnCursor(HWND te) {
    return motor::LeerNombre(te).texto;
}

// A section without a number: the next option or end marker at the same nesting level, passing
// over every nested section whole.
bool BuscarMarcaSinNumero(HWND te, int nModo) {
    const QString prefijo = QString::fromLatin1(campos::kPrefijoMarca);
    bool encontrado = TerFindField(te, nModo, prefijo, 0, 0);
    while (encontrado) {
        if (campos::RolDeMarca(NombreEnCursor(te)) != QLatin1String(campos::kRolInicio))
            return true;
        int profundidad = 1;
        while (profundidad > 0 && TerFindField(te, kModoSiguiente, prefijo, 0, 0)) {
            const QString rol = campos::RolDeMarca(NombreEnCursor(te));
            if (rol == QLatin1String(campos::kRolInicio)) ++profundidad;
            if (rol == QLatin1String(campos::kRolFin)) --profundidad;
        }
        encontrado = TerFindField(te, kModoSiguiente, prefijo, 0, 0);
    }
    return false;
}

// The option and end markers of the section, from the first, with the bodies of the options not
// chosen. Every marker removed; a marker that cannot be removed ends the work, which would
// otherwise meet it again and again.
void QuitarOpciones(CQNEditorView& vista, int nSeccion, const QStringList& elegidas) {
    const HWND te = vista.GetTe();
    bool encontrado = BuscarMarcaCondicional(vista, nSeccion, kModoPrimero);
    while (encontrado) {
        const QString nombre = NombreEnCursor(te);
        if (campos::RolDeMarca(nombre) == QLatin1String(campos::kRolOpcion)) {
            QString opcion;
            ObtenerTextoOpcion(vista, opcion);
            const bool seQueda = elegidas.contains(opcion, Qt::CaseSensitive);
            if (!TerDeleteField(te, FALSE)) return;
            const Lugar inicio = LugarCursor(te);
            if (!BuscarMarcaCondicional(vista, nSeccion, kModoPrimero)) return;
            if (!seQueda) BorrarHastaCursor(te, inicio);
            encontrado = BuscarMarcaCondicional(vista, nSeccion, kModoPrimero);
        } else {
            if (!TerDeleteField(te, FALSE)) return;
            encontrado = BuscarMarcaCondicional(vista, nSeccion, kModoSiguiente);
        }
    }
}

}  // namespace

BOOL ResolverCondicional(CQNEditorView& vista, const QString& nombre, const QString& texto) {
    const HWND te = vista.GetTe();
    vista.ActivarVentana();
    if (!TerDeleteField(te, FALSE)) return FALSE;
    if (campos::RolDeMarca(nombre) != QLatin1String(campos::kRolInicio)) return TRUE;
    const int nSeccion = campos::SeccionDeMarca(nombre);
    // What stands between the start marker and the first option goes whatever is chosen.
    const Lugar inicio = LugarCursor(te);
    if (BuscarMarcaCondicional(vista, nSeccion, kModoPrimero)) BorrarHastaCursor(te, inicio);
    QStringList elegidas;
    ElegirOpciones(vista, nSeccion, texto, elegidas);
    QuitarOpciones(vista, nSeccion, elegidas);
    return TRUE;
}

bool ElegirOpciones(CQNEditorView& vista, int nSeccion, const QString& textoInicio,
                    QStringList& elegidas) {
    elegidas.clear();
    QString pregunta;
    QStringList opciones;
    ObtenerOpciones(vista, nSeccion, textoInicio, pregunta, opciones);
    if (opciones.isEmpty()) return false;
    CEscogerOpcionesDlg dlg;
    dlg.m_strPregunta = pregunta;
    dlg.m_pOpciones = &opciones;
    dlg.m_pSeleccion = &elegidas;
    return dlg.DoModal() == framework::IDOK;
}

void ObtenerOpciones(CQNEditorView& vista, int nSeccion, const QString& textoInicio,
                     QString& pregunta, QStringList& opciones) {
    const HWND te = vista.GetTe();
    pregunta = campos::PreguntaDeSeccion(textoInicio);
    opciones.clear();
    bool encontrado = BuscarMarcaCondicional(vista, nSeccion, kModoPrimero);
    while (encontrado &&
           campos::RolDeMarca(NombreEnCursor(te)) == QLatin1String(campos::kRolOpcion)) {
        QString opcion;
        ObtenerTextoOpcion(vista, opcion);
        opciones.append(opcion);
        encontrado = BuscarMarcaCondicional(vista, nSeccion, kModoSiguiente);
    }
}

bool BuscarMarcaCondicional(CQNEditorView& vista, int nSeccion, int nModo) {
    const HWND te = vista.GetTe();
    if (nSeccion == 0) return BuscarMarcaSinNumero(te, nModo);
    const QString prefijo = QStringLiteral("CND:%1").arg(nSeccion, 4, 16, QChar(u'0')).toUpper();
    return TerFindField(te, nModo, prefijo, 0, 0);
}

void ObtenerTextoOpcion(CQNEditorView& vista, QString& opcion) {
    opcion = campos::TextoDeOpcion(motor::LeerTexto(vista.GetTe()).texto.left(kLargoMaximoOpcion));
}
