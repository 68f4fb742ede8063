// Settings the program applies to every open view at once: the live spell check from the Options
// dialog, the system colours, the printer from the printer setup.

#include "view/QNEditorView.h"

#include "ter/ter.h"

#include <QApplication>
#include <QPageLayout>
#include <QPalette>
#include <QPrinter>

void CQNEditorView::AplicarOrtografia(BOOL bActivar) {
    if (!m_hTe) return;
    if ((ComandoTeMarcado(ter::ID_SPELL_LIVE) != FALSE) != (bActivar != FALSE))
        EjecutarComandoTe(ter::ID_SPELL_LIVE);
}

void CQNEditorView::AplicarColoresSistema() {
    if (!m_hTe) return;
    const QColor color = QApplication::palette().color(QPalette::Base);
    ter::SetTerBackground(m_hTe, RGB(color.red(), color.green(), color.blue()), FALSE);
}

void CQNEditorView::PonerImpresora(const QPrinter& impresora, BOOL bCambioPapel,
                                   BOOL bCambioOrientacion) {
    if (!m_hTe) return;
    const QPageLayout pagina = impresora.pageLayout();
    if (bCambioPapel) {
        ter::SetTerPaperSize(m_hTe, pagina.pageSize().windowsId(), -1, TRUE);
        update();
    }
    if (bCambioOrientacion) {
        ter::SetTerOrientation(m_hTe,
                               pagina.orientation() == QPageLayout::Landscape
                                   ? ter::DMORIENT_LANDSCAPE
                                   : ter::DMORIENT_PORTRAIT,
                               TRUE);
        update();
    }
    ter::SetTerPrinter(m_hTe, impresora.printerName(), QString(), QString(), &pagina);
}
