// The editing members of the automation object: each one a thin layer over the editing control
// or one of the view's control commands. Failures of the control are only logged.

#include "document/QNEditorDoc.h"

#include "app/bitacora.h"
#include "ter/ter.h"
#include "view/QNEditorView.h"

using namespace ter;

namespace {

// Alignments as the members give them.
enum : std::int32_t { kIzquierda = 0, kDerecha = 1, kCentrada = 2, kJustificada = 3 };
// Line spacing as the members give it.
constexpr std::int16_t kInterlineadoMedio = 390;
constexpr std::int16_t kInterlineadoDoble = 481;
// The search's fixed flags, as the control's text search takes them.
constexpr UINT kBusquedaBase = 0x142;
constexpr int kLargoNombreFuente = 64;

// The caret's paragraph: its line, from its absolute position.
long ParrafoActual(HWND te) {
    long nLinea = 0;
    int nColumna = 0;
    TerPosToLineCol(te, GetTerCursorAbsPos(te), &nLinea, &nColumna);
    return nLinea;
}

struct CFuente {
    bool bOk = false;
    QString strNombre;
    int nPuntos = 0;
    UINT nEstilo = 0;
};

CFuente FuenteActual(HWND te) {
    char nombre[kLargoNombreFuente] = {};
    CFuente f;
    f.bOk = GetFontInfo(te, kCurrentFont, nombre, &f.nPuntos, &f.nEstilo);
    f.strNombre = QString::fromUtf8(nombre);
    return f;
}

}  // namespace

// ---- Properties.

std::int32_t CDocumentoAutomatizacion::GetTipoEdicion() {
    BitacoraSiempre("GetTipoEdicion: No Implementada");
    return 0;
}

void CDocumentoAutomatizacion::SetTipoEdicion(std::int32_t) {
    BitacoraSiempre("SetTipoEdicion: No Implementada");
}

std::int32_t CDocumentoAutomatizacion::GetAlineamiento() {
    Bitacora("GetAlineamiento: Inicio");
    const HWND te = Vista().GetTe();
    UINT nFlags = 0;
    if (!TerGetParaInfo(te, ParrafoActual(te), &nFlags)) {
        BitacoraSiempre("GetAlineamiento: TerGetParaInfo falló");
        return 0;
    }
    std::int32_t nAlineamiento = kIzquierda;
    switch (nFlags & kParaAlignMask) {
        case kParaCentre:
            nAlineamiento = kCentrada;
            break;
        case kParaRight:
            nAlineamiento = kDerecha;
            break;
        case kParaJustify:
            nAlineamiento = kJustificada;
            break;
        default:
            break;
    }
    Bitacora("GetAlineamiento: Fin");
    return nAlineamiento;
}

void CDocumentoAutomatizacion::SetAlineamiento(std::int32_t nAlineamiento) {
    Bitacora("SetAlineamiento(%d): Inicio", nAlineamiento);
    const UINT nFlag = nAlineamiento == kDerecha       ? kParaRight
                       : nAlineamiento == kCentrada    ? kParaCentre
                       : nAlineamiento == kJustificada ? kParaJustify
                                                       : kParaLeft;
    if (!SetTerParaFmt(Vista().GetTe(), nFlag, TRUE, TRUE))
        BitacoraSiempre("SetAlineamiento: SetTerParaFmt falló");
    Bitacora("SetAlineamiento: Fin");
}

std::int16_t CDocumentoAutomatizacion::GetInterlineado() {
    Bitacora("GetInterlineado: Inicio");
    const HWND te = Vista().GetTe();
    int l = 0, r = 0, f = 0, antes = 0, despues = 0, exacto = 0, nPorcentaje = 0;
    UINT nFlags = 0;
    if (!TerGetParaInfo4(te, ParrafoActual(te), &l, &r, &f, &antes, &despues, &exacto, &nFlags,
                         &nPorcentaje)) {
        BitacoraSiempre("GetInterlineado: TerGetParaInfo4 falló");
        nPorcentaje = 0;
    }
    Bitacora("GetInterlineado: Fin");
    return nPorcentaje < kSpacingOneAndHalf ? 0
           : nPorcentaje < kSpacingDouble   ? kInterlineadoMedio
                                            : kInterlineadoDoble;
}

void CDocumentoAutomatizacion::SetInterlineado(std::int16_t nValor) {
    Bitacora("SetInterlineado: Inicio");
    const int nPorcentaje = nValor < kInterlineadoMedio   ? kSpacingSingle
                            : nValor < kInterlineadoDoble ? kSpacingOneAndHalf
                                                          : kSpacingDouble;
    if (!TerSetParaSpacing2(Vista().GetTe(), -1, -1, -9999, nPorcentaje, TRUE))
        BitacoraSiempre("SetInterlineado: TerSetParaSpacing2 falló");
    Bitacora("SetInterlineado: Fin");
}

QString CDocumentoAutomatizacion::GetFont() {
    Bitacora("GetFont: Inicio");
    const CFuente f = FuenteActual(Vista().GetTe());
    if (!f.bOk) BitacoraSiempre("GetFont: GetFontInfo falló");
    const QString nombre = f.bOk ? f.strNombre : QString();
    Bitacora("GetFont: Fin - return %s", qUtf8Printable(nombre));
    return nombre;
}

void CDocumentoAutomatizacion::SetFont(QString strFont) {
    Bitacora("SetFont(%s): Inicio", qUtf8Printable(strFont));
    if (!SetTerFont(Vista().GetTe(), strFont, TRUE)) BitacoraSiempre("SetFont: SetTerFont falló");
    Bitacora("SetFont: Fin");
}

std::int32_t CDocumentoAutomatizacion::GetTamFont() {
    Bitacora("GetTamFont: Inicio");
    const CFuente f = FuenteActual(Vista().GetTe());
    if (!f.bOk) BitacoraSiempre("GetTamFont: GetFontInfo falló");
    Bitacora("GetTamFont: Fin");
    return f.bOk ? f.nPuntos : 0;
}

void CDocumentoAutomatizacion::SetTamFont(std::int32_t nTamano) {
    Bitacora("SetTamFont(%d): Inicio", nTamano);
    if (!SetTerPointSize(Vista().GetTe(), nTamano, TRUE))
        BitacoraSiempre("SetTamFont: SetTerPointSize falló");
    Bitacora("SetTamFont: Fin");
}

// The style bits at the caret; 0 when the control cannot tell.
static UINT ObtenerFontStyles(HWND te) {
    Bitacora("ObtenerFontStyles: Inicio");
    const CFuente f = FuenteActual(te);
    if (!f.bOk) BitacoraSiempre("ObtenerFontStyles: GetFontInfo falló");
    Bitacora("ObtenerFontStyles: Fin");
    return f.bOk ? f.nEstilo : 0;
}

static void PonerFontStyle(HWND te, UINT nBits, std::int16_t nValor) {
    Bitacora("PonerFontStyle(%u,%d): Inicio", nBits, nValor);
    if (!SetTerCharStyle(te, nBits, nValor != 0, TRUE))
        BitacoraSiempre("PonerFontStyle: SetTerCharStyle falló");
    Bitacora("PonerFontStyle: Fin");
}

// The three style properties: the getter's log line, or the setter's lines around the change.
static std::int16_t LeerEstilo(HWND te, const char* strGetter, UINT nBit) {
    Bitacora("%s", strGetter);
    return (ObtenerFontStyles(te) & nBit) ? 1 : 0;
}

static void PonerEstilo(HWND te, const char* strNombre, UINT nBit, std::int16_t nValor) {
    Bitacora("%s(%d): Inicio", strNombre, nValor);
    PonerFontStyle(te, nBit, nValor);
    Bitacora("%s: Fin", strNombre);
}

std::int16_t CDocumentoAutomatizacion::GetItalico() {
    return LeerEstilo(Vista().GetTe(), "GetItalico", kStyleItalic);
}

void CDocumentoAutomatizacion::SetItalico(std::int16_t nValor) {
    PonerEstilo(Vista().GetTe(), "SetItalico", kStyleItalic, nValor);
}

std::int16_t CDocumentoAutomatizacion::GetNegrita() {
    return LeerEstilo(Vista().GetTe(), "GetNegrita", kStyleBold);
}

void CDocumentoAutomatizacion::SetNegrita(std::int16_t nValor) {
    PonerEstilo(Vista().GetTe(), "SetNegrita", kStyleBold, nValor);
}

std::int16_t CDocumentoAutomatizacion::GetSubrayado() {
    return LeerEstilo(Vista().GetTe(), "GetSubrayado", kStyleUnderline);
}

void CDocumentoAutomatizacion::SetSubrayado(std::int16_t nValor) {
    PonerEstilo(Vista().GetTe(), "SetSubrayado", kStyleUnderline, nValor);
}

// ---- Caret.

void CDocumentoAutomatizacion::IrAInicioDoc() {
    Bitacora("IrAInicioDoc: Inicio");
    Vista().EjecutarComandoTe(ID_DOC_BEGIN);
    Bitacora("IrAInicioDoc: Final");
}

void CDocumentoAutomatizacion::IrAFinDoc() {
    Bitacora("IrAFinDoc: Inicio");
    Vista().EjecutarComandoTe(ID_DOC_END);
    Bitacora("IrAFinDoc: Final");
}

void CDocumentoAutomatizacion::IrAInicioLin() {
    Bitacora("IrAInicioLin: Inicio");
    Vista().EjecutarComandoTe(ID_LINE_BEGIN);
    Bitacora("IrAInicioLin: Final");
}

void CDocumentoAutomatizacion::IrAFinLin() {
    Bitacora("IrAFinLin: Inicio");
    Vista().EjecutarComandoTe(ID_LINE_END);
    Bitacora("IrAFinLin: Final");
}

std::int16_t CDocumentoAutomatizacion::IrACelda(std::int16_t nFila, std::int16_t nColumna) {
    Bitacora("IrACelda: (F:%d,C:%d)", nFila, nColumna);
    return static_cast<std::int16_t>(TerGoToCell(Vista().GetTe(), -1, nFila, nColumna, TRUE));
}

// ---- Insertion and search.

void CDocumentoAutomatizacion::InsertarTexto(QString strTexto) {
    Bitacora("InsertarTexto('%s'): Inicio", qUtf8Printable(strTexto));
    CQNEditorView& vista = Vista();
    if (!vista.BorrarSeleccion(FALSE)) BitacoraSiempre("InsertarTexto: Falló: BorrarSeleccion");
    if (!vista.InsertarTexto(strTexto, TRUE))
        BitacoraSiempre("InsertarTexto: Falló: InsertarTexto");
    Bitacora("InsertarTexto: Final");
}

std::int32_t CDocumentoAutomatizacion::InsertarImagen(QString strArchivo) {
    Bitacora("InsertarImagen: '%s'", qUtf8Printable(strArchivo));
    CQNEditorView& vista = Vista();
    if (!vista.BorrarSeleccion(FALSE)) BitacoraSiempre("InsertarImagen: Falló: BorrarSeleccion");
    return TerInsertPictureFile(vista.GetTe(), strArchivo, TRUE, 0, TRUE);
}

std::int16_t CDocumentoAutomatizacion::InsertarTabla(std::int16_t nFilas, std::int16_t nColumnas) {
    Bitacora("InsertarTabla: (F:%d,C:%d)", nFilas, nColumnas);
    CQNEditorView& vista = Vista();
    if (!vista.BorrarSeleccion(FALSE)) BitacoraSiempre("InsertarTabla: Falló: BorrarSeleccion");
    return static_cast<std::int16_t>(TerInsertTable(vista.GetTe(), nFilas, nColumnas, TRUE));
}

std::int16_t CDocumentoAutomatizacion::Buscar(QString strTexto, std::int16_t nAdelante,
                                              std::int16_t nMayusculas, std::int16_t nPalabra) {
    UINT nFlags = kBusquedaBase;
    if (nMayusculas) nFlags |= kSearchMatchCase;
    if (nPalabra) nFlags |= kSearchWholeWord;
    if (!nAdelante) nFlags |= kSearchBackward;
    const HWND te = Vista().GetTe();
    const long nHallado = TerSearchText(te, strTexto, QString(), nFlags, GetTerCursorAbsPos(te), 0);
    if (nHallado < 0) return 1;
    const long nFin = nHallado + strTexto.size();
    TerSelectRange(te, nHallado, kAbsoluteColumn, nFin, kAbsoluteColumn, TRUE);
    SetTerCursorAbsPos(te, nAdelante ? nFin + 1 : nHallado);
    TerRefreshCursor(te, FALSE);
    TerRepaint(te, TRUE);
    return 0;
}
