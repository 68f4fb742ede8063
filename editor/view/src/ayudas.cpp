// The view's helpers on its control: text, selection, words, pictures and the status panes.

#include "view/QNEditorView.h"

#include "resources/recursos.h"

#include <algorithm>
#include <cstring>

using framework::CCmdUI;

namespace {

// Characters that end a word besides the blank and the control characters, in Windows-1252.
constexpr char kDelimitadores[] = " ;,.:\xA1!\xBF?";

bool EsCaracterPalabra(BYTE c) {
    return c > 0x20 && std::strchr(kDelimitadores, static_cast<char>(c)) == nullptr;
}

}  // namespace

BOOL CQNEditorView::InsertarTexto(const QString& strTexto, BOOL bRepintar) {
    QString strCopia = strTexto;
    if (strCopia.contains(u'\r')) {
        // Every CR gets its LF; a CR that had one now has two, and the pair becomes one again.
        strCopia.replace(QStringLiteral("\r"), QStringLiteral("\r\n"));
        strCopia.replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
    }
    if (strCopia.isEmpty()) return TRUE;
    return ter::TerInsertText(m_hTe, strCopia, bRepintar);
}

BOOL CQNEditorView::BorrarSeleccion(BOOL bRepintar) {
    long nLinea1 = 0;
    long nLinea2 = 0;
    int nCol1 = 0;
    int nCol2 = 0;
    if (!ter::GetTerSelection(m_hTe, &nLinea1, &nCol1, &nLinea2, &nCol2)) return TRUE;
    return ter::TerDeleteSelection(m_hTe, bRepintar);
}

void CQNEditorView::AjustarImagenAPagina(int nImagen) {
    ter::RECT rc{};
    if (!ter::GetTerPictureInfo(m_hTe, nImagen, &rc)) return;
    const int nAncho = rc.right - rc.left;
    const int nAlto = rc.bottom - rc.top;
    const int nAnchoTwips = ter::TerScreenToTwipsX(m_hTe, nAncho);
    const int nAltoTwips = ter::TerScreenToTwipsY(m_hTe, nAlto);
    int nIzq = 0, nDer = 0, nSup = 0, nInf = 0, nEnc = 0, nPie = 0;
    ter::GetTerMargins(m_hTe, ter::kAllSections, &nIzq, &nDer, &nSup, &nInf, &nEnc, &nPie);
    int nAnchoPagina = 0, nAltoPagina = 0, nOrientacion = 0;
    ter::GetTerSectionPageSize(m_hTe, 0, &nAnchoPagina, &nAltoPagina, &nOrientacion);
    const int nAnchoUtil = nAnchoPagina - static_cast<int>(1.35 * (nIzq + nDer));
    const int nAltoUtil = nAltoPagina - (nSup + nInf + nEnc + nPie);
    double dEscala = 1.0;
    if (nAnchoTwips > nAnchoUtil) dEscala = static_cast<double>(nAnchoUtil) / nAnchoTwips;
    if (static_cast<int>(nAltoTwips * dEscala) > nAltoUtil)
        dEscala = static_cast<double>(nAltoUtil) / nAltoTwips;
    if (dEscala < 1.0)
        ter::SetTerPictureSize(m_hTe, nImagen, static_cast<int>(nAncho * dEscala),
                               static_cast<int>(nAlto * dEscala));
}

BYTE CQNEditorView::CaracterEn(long nPosicion) {
    if (!m_hTe) return 0;
    if (nPosicion >= 0) ter::SetTerCursorAbsPos(m_hTe, nPosicion);
    const long nCursor = ter::GetTerCursorAbsPos(m_hTe);
    long nLinea = 0;
    int nCol = 0;
    ter::TerPosToLineCol(m_hTe, nCursor, &nLinea, &nCol);
    BYTE c = 0;
    if (ter::TerSelectRange(m_hTe, nLinea, nCol, nLinea, nCol + 1, FALSE)) {
        long nLongitud = 0;
        if (ter::HGLOBAL hTexto = ter::GetTerSelectedText(m_hTe, &nLongitud)) {
            c = static_cast<const BYTE*>(ter::GlobalLock(hTexto))[0];
            ter::GlobalUnlock(hTexto);
            ter::GlobalFree(hTexto);
        }
    }
    ter::TerDeselect(m_hTe, FALSE);
    ter::SetTerCursorAbsPos(m_hTe, nCursor);
    return c;
}

BOOL CQNEditorView::SeleccionarPalabra(BOOL bRepintar, BOOL bAlInicio) {
    if (!m_hTe) return FALSE;
    const long nPos = ter::GetTerCursorAbsPos(m_hTe);
    if (!EsCaracterPalabra(CaracterEn(-1))) return FALSE;
    long nFin = nPos;
    while (EsCaracterPalabra(CaracterEn(nFin))) ++nFin;
    long nInicio = nPos;
    while (nInicio > 0 && EsCaracterPalabra(CaracterEn(nInicio - 1))) --nInicio;
    ter::SetTerCursorAbsPos(m_hTe, nPos);
    if (!bAlInicio && nInicio == nPos) return FALSE;
    return ter::TerSelectRange(m_hTe, nInicio, ter::kAbsoluteColumn, nFin, ter::kAbsoluteColumn,
                               bRepintar)
               ? TRUE
               : FALSE;
}

// ---- Status panes

void CQNEditorView::OnUpdateIndicadorSobrescribir(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_bSobrescribir);
}

void CQNEditorView::OnUpdateIndicadorPagina(CCmdUI* pCmdUI) {
    ter::TerState estado;
    if (!ter::GetTerState(m_hTe, &estado)) return;
    pCmdUI->Enable(TRUE);
    // The state's page of its current line is the caret's own, also further into a paragraph
    // that runs over several pages; the page its line begins on would lag behind.
    pCmdUI->SetText(QString::asprintf("Pág. %d", estado.currentPage));
}

void CQNEditorView::OnUpdateIndicadorLinCol(CCmdUI* pCmdUI) {
    long nLinea = 0;
    int nCol = 0;
    if (!ter::TerPosToLineCol(m_hTe, ter::GetTerCursorAbsPos(m_hTe), &nLinea, &nCol)) return;
    const long nPrimera = ter::GetTerPageFirstLine(m_hTe, ter::GetTerLinePage(m_hTe, nLinea));
    pCmdUI->Enable(TRUE);
    pCmdUI->SetText(QString::asprintf("Lín. %ld Col. %d", nLinea - nPrimera + 1,
                                      ter::GetTerDisplayColumn(m_hTe, nLinea, nCol + 1)));
}
