// The view's character and paragraph formatting commands, and the main window's font-name,
// font-size and zoom boxes as they reach the active view.

#include "view/QNEditorView.h"

#include "comandos.h"
#include "dialogs/ParrafoDlg.h"
#include "frame/MainFrm.h"
#include "framework/interaction.h"
#include "resources/barras.h"
#include "resources/recursos.h"
#include "tools/medidas.h"
#include "view/estado_texto.h"

using namespace framework;

namespace {

enum : UINT {
    ID_NEGRITA = 32783,
    ID_CURSIVA = 32784,
    ID_SUBRAYAR = 32785,
    ID_TACHADO = 32907,
    ID_TEXTO_SENSIBLE = 32881,
    ID_ALINEAR_IZQUIERDA = 32789,
    ID_CENTRAR = 32790,
    ID_ALINEAR_DERECHA = 32791,
    ID_JUSTIFICAR = 32792,
    ID_PARRAFO = 32781,
    ID_AUMENTAR_SANGRIA = 32805,
    ID_REDUCIR_SANGRIA = 32804,
};

struct Estilo {
    UINT nID;
    int nComandoTe;
};
constexpr Estilo kEstilos[] = {
    {ID_NEGRITA, ter::ID_BOLD},
    {ID_CURSIVA, ter::ID_ITALIC},
    {ID_SUBRAYAR, ter::ID_UNDERLINE},
    {ID_TACHADO, ter::ID_STRIKE},
};
constexpr Estilo kAlineaciones[] = {
    {ID_ALINEAR_IZQUIERDA, ter::ID_LEFT_JUSTIFY},
    {ID_CENTRAR, ter::ID_CENTER},
    {ID_ALINEAR_DERECHA, ter::ID_RIGHT_JUSTIFY},
    {ID_JUSTIFICAR, ter::ID_JUSTIFY},
};

struct Espaciado {
    UINT nID;
    int nPorcentaje;
};
constexpr Espaciado kEspaciados[] = {
    {ID_ESPACIO_SIMPLE, ter::kSpacingSingle},
    {ID_ESPACIO_MEDIO, ter::kSpacingOneAndHalf},
    {ID_ESPACIO_DOBLE, ter::kSpacingDouble},
};

// The border menu's kinds: top, bottom, left, right, outside, none.
constexpr int kBordeNinguno = 5;
constexpr UINT kBanderasBorde[] = {ter::kParaBorderTop, ter::kParaBorderBottom,
                                   ter::kParaBorderLeft, ter::kParaBorderRight,
                                   ter::kParaBorderAll};
constexpr int kAnchoBordeCelda = 20;  // twips

// The bullet numbering kind, level and start the bullets command asks for.
constexpr int kNumeracionVineta = 23;

// The paragraph dialog's alignment choices as paragraph flags, in the dialog's order.
constexpr UINT kFlagsAlineacion[] = {ter::kParaLeft, ter::kParaCentre, ter::kParaRight,
                                     ter::kParaJustify};

int IndiceAlineacion(UINT nBanderas) {
    switch (nBanderas & ter::kParaAlignMask) {
        case ter::kParaCentre:
            return 1;
        case ter::kParaRight:
            return 2;
        case ter::kParaJustify:
            return 3;
        default:
            return 0;
    }
}

}  // namespace

void CQNEditorView::RegistrarComandosFormato() {
    for (const Estilo& e : kEstilos) {
        const int n = e.nComandoTe;
        MapCommand(e.nID, [this, n] { AplicarEstilo(n); });
        MapUpdate(e.nID, [this, n](CCmdUI* ui) {
            ui->Enable(ComandoTeHabilitado(n));
            ui->SetCheck(ComandoTeMarcado(n) ? 1 : 0);
        });
    }
    MapComandoTe(ID_TEXTO_SENSIBLE, ter::ID_SENSITIVE, ReglaTe::Marcado);
    for (const Estilo& a : kAlineaciones) MapComandoTe(a.nID, a.nComandoTe, ReglaTe::Marcado);
    for (const Espaciado& e : kEspaciados) {
        const int n = e.nPorcentaje;
        // Space before and after and any exact spacing are kept.
        MapEditable(e.nID, [this, n] {
            ter::TerSetParaSpacing2(m_hTe, ter::kKeep, ter::kKeep, ter::kKeepExact, n, TRUE);
        });
    }
    MapEditable(ID_PARRAFO, [this] { OnParrafo(); });
    MapEditable(ID_AUMENTAR_SANGRIA, [this] { EjecutarComandoTe(ter::ID_INDENT); });
    MapEditable(ID_REDUCIR_SANGRIA, [this] { EjecutarComandoTe(ter::ID_UNINDENT); });
    MapEditable(ID_RESALTAR, [this] { OnResaltar(); });
    MapEditable(ID_COLOR_TEXTO, [this] { OnColorTexto(); });
    MapEditable(ID_BORDES, [this] { OnBordes(); });
    MapCommand(ID_VINETAS, [this] { OnVinetas(); });
    MapUpdate(ID_VINETAS, [this](CCmdUI* ui) { OnUpdateVinetas(ui); });
    MapUpdate(ID_FUENTE, [this](CCmdUI* ui) { OnUpdateFuentes(ui); });
    MapUpdate(ID_TAMANO_FUENTE, [this](CCmdUI* ui) { OnUpdateTamanoFuente(ui); });
}

void CQNEditorView::AplicarEstilo(int nComandoTe) {
    CEstadoTexto estado(m_hTe);
    estado.GuardarSeleccion();
    // With no word selected nothing moved: the caret keeps the control's pending style for
    // what is typed next, which putting the caret back would drop.
    const bool bPalabra = !estado.m_bHaySeleccion && SeleccionarPalabra(FALSE, FALSE);
    EjecutarComandoTe(nComandoTe);
    if (bPalabra) estado.RestaurarSeleccion();
}

void CQNEditorView::OnParrafo() {
    long nLinea = 0;
    int nCol = 0;
    if (!ter::GetTerCursorPos(m_hTe, &nLinea, &nCol)) return;
    int nIzquierda = 0, nDerecha = 0, nPrimera = 0, nAntes = 0, nDespues = 0, nExacto = 0;
    int nPorcentaje = 0;
    UINT nBanderas = 0;
    if (!ter::TerGetParaInfo4(m_hTe, nLinea, &nIzquierda, &nDerecha, &nPrimera, &nAntes, &nDespues,
                              &nExacto, &nBanderas, &nPorcentaje))
        return;
    CParrafoDlg dlg(window());
    dlg.m_nAlineacion = IndiceAlineacion(nBanderas);
    dlg.m_nInterlineado = nPorcentaje / 50;
    dlg.m_strLinea = TwipsATexto(nExacto);
    dlg.m_strAnterior = TwipsATexto(nAntes);
    dlg.m_strPosterior = TwipsATexto(nDespues);
    dlg.m_strPrimeraLinea = TwipsATexto(nPrimera);
    dlg.m_strIzquierda = TwipsATexto(nIzquierda);
    dlg.m_strDerecha = TwipsATexto(nDerecha);
    if (dlg.DoModal() != IDOK) return;

    const int nNuevoAntes = TextoATwips(dlg.m_strAnterior);
    const int nNuevoDespues = TextoATwips(dlg.m_strPosterior);
    if (dlg.m_nInterlineado == kInterlineadoEspecifico)
        ter::SetTerParaSpacing(m_hTe, nNuevoAntes, nNuevoDespues, TextoATwips(dlg.m_strLinea),
                               TRUE);
    else
        ter::TerSetParaSpacing2(m_hTe, nNuevoAntes, nNuevoDespues, 0, dlg.m_nInterlineado * 50,
                                TRUE);
    const bool bAlineacionValida = dlg.m_nAlineacion >= 0 && dlg.m_nAlineacion <= 3;
    ter::SetTerParaFmt(m_hTe,
                       bAlineacionValida ? kFlagsAlineacion[dlg.m_nAlineacion] : ter::kParaLeft,
                       TRUE, TRUE);
    ter::TerChangeParaIndent(m_hTe, TextoATwips(dlg.m_strIzquierda) - nIzquierda,
                             TextoATwips(dlg.m_strDerecha) - nDerecha,
                             TextoATwips(dlg.m_strPrimeraLinea) - nPrimera, TRUE);
}

void CQNEditorView::OnVinetas() {
    const int nLista = ter::GetTerListInfo(m_hTe, 0, -1);
    const bool bPoner = nLista == 0 || nLista == -1;
    const int nVineta = EleccionesMarco(MarcoPrincipal()).nVineta;
    const QString strVineta = nVineta == 0 ? QString() : QString(QChar(nVineta));
    ter::SetTerBullets(m_hTe, bPoner, kNumeracionVineta, 1, 1, QString(), QString(), strVineta,
                       TRUE);
}

void CQNEditorView::OnUpdateVinetas(CCmdUI* pCmdUI) {
    if (EsSoloLectura()) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->Enable(TRUE);
    const int nVineta = ter::GetTerBulletInfo(m_hTe, 0, -1);
    pCmdUI->SetCheck(nVineta != 0 && nVineta != -1 ? 1 : 0);
}

void CQNEditorView::OnBordes() {
    const int nBorde = EleccionesMarco(MarcoPrincipal()).nBorde;
    if (!EnTabla()) {
        if (nBorde < 0 || nBorde >= kBordeNinguno) {
            ter::SetTerParaFmt(m_hTe, ter::kParaBorderAll, FALSE, TRUE);
            return;
        }
        const UINT nBandera = kBanderasBorde[nBorde];
        long nLinea = 0;
        int nCol = 0;
        UINT nBanderas = 0;
        ter::GetTerCursorPos(m_hTe, &nLinea, &nCol);
        ter::TerGetParaInfo(m_hTe, nLinea, &nBanderas);
        const bool bTiene = (nBanderas & nBandera) == nBandera;
        ter::SetTerParaFmt(m_hTe, nBandera, !bTiene, TRUE);
        return;
    }
    int anchos[4] = {};  // top, bottom, left, right
    ter::GetTerCellBorders(m_hTe, ter::kCurrentCell, &anchos[0], &anchos[1], &anchos[2],
                           &anchos[3]);
    if (nBorde >= 0 && nBorde < 4) {
        int& nAncho = anchos[nBorde];
        nAncho = nAncho == 0 ? kAnchoBordeCelda : 0;
    } else if (nBorde == 4 || nBorde == kBordeNinguno) {
        for (int& nAncho : anchos) nAncho = nBorde == 4 ? kAnchoBordeCelda : 0;
    }
    ter::SetTerCellBorders(m_hTe, ter::kScopeSelectedCells, anchos[0], anchos[1], anchos[2],
                           anchos[3], TRUE);
}

void CQNEditorView::OnResaltar() {
    ter::SetTerBkColor(m_hTe, EleccionesMarco(MarcoPrincipal()).crResaltar, TRUE);
}

void CQNEditorView::OnColorTexto() {
    ter::SetTerTextColor(m_hTe, EleccionesMarco(MarcoPrincipal()).crColorTexto, TRUE);
}
