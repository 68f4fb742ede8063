// Printing and print preview through the control.

#include "view/QNEditorView.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

using framework::CPrintInfo;

BOOL CQNEditorView::OnPreparePrinting(CPrintInfo* pInfo) {
    ter::TerState estado;
    ter::GetTerState(m_hTe, &estado);
    pInfo->SetMinPage(1);
    pInfo->SetMaxPage(static_cast<UINT>(std::max(1, estado.pageCount)));
    pInfo->m_nCurPage = static_cast<UINT>(std::max(1, estado.currentPage));  // as "Pág." shows
    const BOOL bVistaPrevia = pInfo->m_bPreview;
    // The toolbar's print runs as a preview is prepared: the current printer, no dialog.
    if (m_bImprimirSinDialogo) pInfo->m_bPreview = TRUE;
    const BOOL bPreparado = DoPreparePrinting(pInfo);
    if (bPreparado && !bVistaPrevia && pInfo->m_pPrinter)
        ter::SetTerPrinter(m_hTe, pInfo->m_pPrinter->printerName(), QString(), QString(),
                           pInfo->m_pPrinter);
    if (m_bImprimirSinDialogo) {
        pInfo->m_bPreview = FALSE;
        m_bImprimirSinDialogo = FALSE;
    }
    return bPreparado;
}

void CQNEditorView::OnBeginPrinting(QPainter*, CPrintInfo*) {
    ter::SetTerPrintMode(m_hTe, TRUE);
}

void CQNEditorView::OnEndPrinting(QPainter*, CPrintInfo*) {
    ter::SetTerPrintMode(m_hTe, FALSE);
}

// Each page is printed in its own section's orientation.
void CQNEditorView::OnPrepareDC(QPainter* pDC, CPrintInfo* pInfo) {
    CView::OnPrepareDC(pDC, pInfo);
    if (!pInfo || !pInfo->m_pPrinter) return;
    const int nOrientacion =
        ter::GetTerPageOrientation(m_hTe, static_cast<int>(pInfo->m_nCurPage) - 1);
    pInfo->m_pPrinter->setPageOrientation(
        nOrientacion == ter::DMORIENT_LANDSCAPE ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void CQNEditorView::OnPrint(QPainter* pDC, CPrintInfo* pInfo) {
    const QRect& r = pInfo->m_rectDraw;
    const ter::RECT rc{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    const bool bImpresora =
        pDC->device() && pDC->device()->devType() == QInternal::Printer && !pInfo->m_bPreview;
    ter::TerPrintPage(m_hTe, pDC, rc, static_cast<int>(pInfo->m_nCurPage) - 1,
                      bImpresora ? FALSE : TRUE);
    ter::TerState estado;
    ter::GetTerState(m_hTe, &estado);
    pInfo->m_nMaxPage = static_cast<UINT>(std::max(1, estado.pageCount));
}
