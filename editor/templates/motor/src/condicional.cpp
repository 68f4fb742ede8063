#include "motor/condicional.h"

#include "campo_te.h"

#include "dialogs/escoger_opciones_dlg.h"
#include "framework/interaction.h"
#include "templates/campo.h"
#include "templates/textos_campo.h"
#include "ter/ter.h"
#include "view/QNEditorView.h"

#include <limits>

using namespace ter;

namespace {

constexpr int kModoPrimero = 0;
constexpr int kModoSiguiente = 2;
constexpr int kLargoMaximoOpcion = 255;
constexpr int kMaximoColumna = std::numeric_limits<int>::max();  // the end of any line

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

// Which stretch of the document a position stands in: outside any table, or one cell of a table.
// A paragraph break between two stretches is not the marker's to remove.
struct Tramo {
    bool enTabla = false;
    int fila = 0, columna = 0, filas = 0, columnas = 0;
    bool operator==(const Tramo&) const = default;
};

Tramo TramoEn(HWND te, long posicion) {
    SetTerCursorAbsPos(te, posicion);
    Tramo tramo;
    tramo.enTabla = GetTerCellPos(te, &tramo.fila, &tramo.columna) &&
                    GetTerTableSize(te, &tramo.filas, &tramo.columnas);
    return tramo;
}

// The paragraph break that goes with an empty paragraph starting at `inicio` of line `linea`:
// the one after it, so that the next paragraph keeps its place and format, or, for the last
// paragraph of its stretch, the one before it. -1 when neither is in the same stretch.
long SaltoDeParrafoVacio(HWND te, long linea, long inicio) {
    const Tramo propio = TramoEn(te, inicio);
    const bool haySiguiente = TerLineColToPos(te, linea + 1, 0) >= 0;
    long salto = -1;
    if (haySiguiente && TramoEn(te, inicio + 1) == propio)
        salto = inicio;
    else if (linea > 0 && TramoEn(te, inicio - 1) == propio)
        salto = inicio - 1;
    SetTerCursorAbsPos(te, inicio);
    return salto;
}

// Removes the marker at the caret. A marker that stood alone on its paragraph takes the paragraph
// with it, so that the made document has no blank line where the markers stood; text around a
// marker stays. False when the marker could not be removed.
bool QuitarMarca(HWND te) {
    if (!TerDeleteField(te, FALSE)) return false;
    TerRefreshCursor(te, TRUE);
    long linea = 0;
    int columna = 0;
    GetTerCursorPos(te, &linea, &columna);
    const long inicio = TerLineColToPos(te, linea, 0);
    if (inicio < 0 || TerLineColToPos(te, linea, kMaximoColumna) != inicio) return true;
    const long salto = SaltoDeParrafoVacio(te, linea, inicio);
    if (salto >= 0) motor::BorrarTramo(te, salto, salto + 1);
    return true;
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
            if (!QuitarMarca(te)) return;
            const Lugar inicio = LugarCursor(te);
            if (!BuscarMarcaCondicional(vista, nSeccion, kModoPrimero)) return;
            if (!seQueda) BorrarHastaCursor(te, inicio);
            encontrado = BuscarMarcaCondicional(vista, nSeccion, kModoPrimero);
        } else {
            if (!QuitarMarca(te)) return;
            encontrado = BuscarMarcaCondicional(vista, nSeccion, kModoSiguiente);
        }
    }
}

}  // namespace

BOOL ResolverCondicional(CQNEditorView& vista, const QString& nombre, const QString& texto) {
    const HWND te = vista.GetTe();
    vista.ActivarVentana();
    if (!QuitarMarca(te)) return FALSE;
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
