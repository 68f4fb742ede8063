// The view's general editing commands: clipboard, undo, selection, go to, page set-up, printing,
// page header and footer, zoom, page breaks, frames, page numbers, change case, spelling.

#include "view/QNEditorView.h"

#include "app/ajustes.h"
#include "comandos.h"
#include "dialogs/ConfigurarPaginaDlg.h"
#include "dialogs/DialogosEdicion.h"
#include "frame/Barras.h"
#include "frame/MainFrm.h"
#include "framework/interaction.h"
#include "framework/resources.h"
#include "resources/barras.h"
#include "resources/recursos.h"
#include "view/documento_vista.h"
#include "view/estado_texto.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMimeData>
#include <QPageLayout>
#include <QPrinterInfo>

using namespace framework;

namespace {

enum : UINT {
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_EDIT_CUT = 57635,
    ID_EDIT_COPY = 57634,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_PASTE_SPECIAL = 57639,
    ID_EDIT_SELECT_ALL = 57642,
    ID_IMPRIMIR = 32818,
    ID_SALTO_PAGINA = 32815,
    ID_MARCO = 32903,
    ID_NUMERO_PAGINA = 32788,
    ID_NUMERO_PAGINAS = 32901,
    ID_MAYUSCULAS = 32820,
    ID_ORTOGRAFIA = 32780,
    ID_ATAJO_CTRL_ALT_T = 32817,
    ID_IR_A = 32823,
};

constexpr UINT IDS_DRIMOLA = 201;
constexpr UINT IDS_NO_PEGO_IMAGEN = 224;
constexpr UINT IDS_NO_CAMBIO_MAYUSCULAS = 220;

// The clipboard's picture formats, in the order a paste prefers them.
constexpr int CF_DIB = 8;

const QString kNombreZoom = QStringLiteral("Zoom");

struct ComandoTe {
    UINT nID;
    int nComandoTe;
};
// The commands that only run a control command, enabled as the control says.
constexpr ComandoTe kComandosTe[] = {
    {ID_EDIT_UNDO, ter::ID_UNDO},
    {ID_EDIT_REDO, ter::ID_REDO},
    {ID_EDIT_CUT, ter::ID_CUT},
    {ID_EDIT_COPY, ter::ID_COPY},
    {ID_EDIT_PASTE_SPECIAL, ter::ID_PASTE_SPECIAL},
};

}  // namespace

void CQNEditorView::MapComandoTe(UINT nID, int nComandoTe, ReglaTe regla) {
    MapCommand(nID, [this, nComandoTe] { EjecutarComandoTe(nComandoTe); });
    MapUpdate(nID, [this, nComandoTe, regla](CCmdUI* ui) {
        if (regla == ReglaTe::EditableYHabilitado && EsSoloLectura()) {
            ui->Enable(FALSE);
            return;
        }
        ui->Enable(ComandoTeHabilitado(nComandoTe));
        if (regla == ReglaTe::Marcado) ui->SetCheck(ComandoTeMarcado(nComandoTe) ? 1 : 0);
    });
}

void CQNEditorView::MapEditable(UINT nID, std::function<void()> handler) {
    MapCommand(nID, std::move(handler));
    MapUpdate(nID, [this](CCmdUI* ui) { OnUpdateEdicion(ui); });
}

BOOL CQNEditorView::EsSoloLectura() const {
    const CDocumentoVista* pDoc = GetDocumento();
    return pDoc && pDoc->EsSoloLectura();
}

void CQNEditorView::OnUpdateEdicion(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!EsSoloLectura());
}

void CQNEditorView::RegistrarComandosEdicion() {
    for (const ComandoTe& c : kComandosTe) MapComandoTe(c.nID, c.nComandoTe, ReglaTe::Habilitado);
    MapCommand(ID_EDIT_PASTE, [this] { OnPegar(); });
    MapUpdate(ID_EDIT_PASTE,
              [this](CCmdUI* ui) { ui->Enable(ComandoTeHabilitado(ter::ID_PASTE)); });
    MapCommand(ID_EDIT_SELECT_ALL, [this] { OnSeleccionarTodo(); });
    MapUpdate(ID_EDIT_SELECT_ALL,
              [this](CCmdUI* ui) { ui->Enable(ComandoTeHabilitado(ter::ID_SELECT_ALL)); });
    MapCommand(ID_IR_A, [this] { OnIrA(); });
    MapEditable(ID_FILE_PAGE_SETUP, [this] { OnConfigurarPagina(); });

    // The framework prints and previews; the control says whether there is anything to print.
    MapUpdate(ID_FILE_PRINT,
              [this](CCmdUI* ui) { ui->Enable(ComandoTeHabilitado(ter::ID_PRINT)); });
    MapCommand(ID_IMPRIMIR, [this] { OnImprimir(); });
    MapUpdate(ID_IMPRIMIR, [this](CCmdUI* ui) { ui->Enable(ComandoTeHabilitado(ter::ID_PRINT)); });
    MapUpdate(ID_FILE_PRINT_PREVIEW,
              [this](CCmdUI* ui) { ui->Enable(ComandoTeHabilitado(ter::ID_PRINT_PREVIEW)); });

    MapCommand(ID_VER_ENCABEZADO, [this] { OnEncabezadoPie(); });
    MapUpdate(ID_VER_ENCABEZADO, [this](CCmdUI* ui) {
        // The header and footer are edited in place: no use on a document that cannot change.
        if (EsSoloLectura()) {
            ui->Enable(FALSE);
            return;
        }
        ui->Enable(TRUE);
        ui->SetCheck(ComandoTeMarcado(ter::ID_EDIT_HDR_FTR) ? 1 : 0);
    });
    MapCommand(ID_ZOOM, [this] { OnZoom(); });
    MapComandoTe(ID_SALTO_PAGINA, ter::ID_PAGE_BREAK, ReglaTe::EditableYHabilitado);
    MapEditable(ID_MARCO, [this] { ter::TerInsertFrame(m_hTe, -1, -1, -1, -1, TRUE); });
    MapCommand(ID_NUMERO_PAGINA, [this] { EjecutarComandoTe(ter::ID_PAGE_NUMBER); });
    MapUpdate(ID_NUMERO_PAGINA, [this](CCmdUI* ui) {
        ui->Enable(ter::GetTerPageNumberState(m_hTe, -1) != 0 && !EsSoloLectura());
    });
    MapEditable(ID_NUMERO_PAGINAS, [this] { EjecutarComandoTe(ter::ID_PAGE_COUNT); });
    MapCommand(ID_MAYUSCULAS, [this] { OnCambiarMayusculasMinusculas(); });
    MapUpdate(ID_MAYUSCULAS, [this](CCmdUI* ui) {
        ui->Enable(!EsSoloLectura() && ComandoTeHabilitado(ter::ID_COPY));
    });
    MapEditable(ID_ORTOGRAFIA, [this] { OnOrtografia(); });
    MapCommand(ID_ATAJO_CTRL_ALT_T, [this] { OnAtajoCtrlAltT(); });
}

void CQNEditorView::OnPegar() {
    CEstadoTexto estado(m_hTe);
    // Pasting over one selected character (a picture, often) would replace it: go in beside it.
    if (estado.EsUnCaracterSeleccionado()) ter::TerDeselect(m_hTe, TRUE);
    CCursorEspera espera;
    const QMimeData* pDatos = QGuiApplication::clipboard()->mimeData();
    // A picture only when the clipboard holds no text beside it.
    const bool bImagen = pDatos && pDatos->hasImage() && !pDatos->hasText();
    if (!bImagen) {
        EjecutarComandoTe(ter::ID_PASTE);
        return;
    }
    ter::TerEnablePaint(m_hTe, FALSE);
    const int nImagen = ter::TerPastePicture(m_hTe, CF_DIB, 0, 0, 0, TRUE);
    if (nImagen == 0)
        AfxMessageBox(LoadString(IDS_NO_PEGO_IMAGEN), MB_ICONINFORMATION);
    else
        AjustarImagenAPagina(nImagen);
    ter::TerEnablePaint(m_hTe, TRUE);
    ter::TerRepaint(m_hTe, 0);
}

void CQNEditorView::OnSeleccionarTodo() {
    const long nUnidades = ter::GetTerDocValue(m_hTe, ter::DOC_UNITS);
    long nLinea = 0;
    int nCol = 0;
    ter::GetTerCursorPos(m_hTe, &nLinea, &nCol);
    ter::TerMoveToBoundary(m_hTe, 0, ter::BOUNDARY_START, FALSE);
    const long nInicio = ter::GetTerCursorAbsPos(m_hTe);
    ter::TerMoveToBoundary(m_hTe, static_cast<int>(nUnidades - 1), ter::BOUNDARY_END, FALSE);
    const long nFin = ter::GetTerCursorAbsPos(m_hTe);
    ter::SetTerCursorPos(m_hTe, nLinea, nCol, FALSE);
    ter::TerSelectRange(m_hTe, nInicio, ter::kAbsoluteColumn, nFin, ter::kAbsoluteColumn, TRUE);
}

void CQNEditorView::OnIrA() {
    CIrADlg dlg(window());
    if (dlg.DoModal() != IDOK) return;
    const int nPaginas = ter::TerGetPageCount(m_hTe);
    const int nPagina = dlg.m_nPagina >= nPaginas ? nPaginas : dlg.m_nPagina;
    ter::TerGoToPage(m_hTe, nPagina - 1);
    ter::TerRefreshCursor(m_hTe, TRUE);
    ter::TerRevealCursor(m_hTe);
}

void CQNEditorView::OnConfigurarPagina() {
    CConfigurarPaginaDlg dlg(window());
    // The printer's settings, when a printer names a device. Qt always has print defaults, so a
    // machine without printers sets up the document's own page.
    const QPrinterInfo impresora = QPrinterInfo::defaultPrinter();
    const bool bDispositivo = !impresora.isNull() && !impresora.printerName().isEmpty();
    if (bDispositivo) {
        dlg.m_nOrientacion = ter::DMORIENT_PORTRAIT;
        dlg.m_nPapel = impresora.defaultPageSize().windowsId();
    }
    const int nSeccion = ter::GetTerCurrentSection(m_hTe);
    int nAncho = 0;
    int nAlto = 0;
    int nOrientacion = dlg.m_nOrientacion;
    if (ter::GetTerSectionPageSize(m_hTe, nSeccion, &nAncho, &nAlto, &nOrientacion))
        dlg.m_nOrientacion = nOrientacion;
    if (dlg.m_nPapel <= 0) {
        if (dlg.m_nOrientacion == ter::DMORIENT_LANDSCAPE) std::swap(nAncho, nAlto);
        const CDocumentoVista* pDoc = GetDocumento();
        dlg.m_nPapel = pDoc ? pDoc->DetectarTamanoPapel(nAncho, nAlto) : 1;
    }
    ter::GetTerMargins(m_hTe, ter::kAllSections, &dlg.m_nIzquierdo, &dlg.m_nDerecho,
                       &dlg.m_nSuperior, &dlg.m_nInferior, &dlg.m_nEncabezado, &dlg.m_nPie);
    dlg.m_nOrientacion = ter::GetTerPageOrientation(m_hTe, 0);
    int nFormato = 0;
    int nReinicio = 0;
    int nPrimera = 0;
    ter::GetTerPageNumbering(m_hTe, -1, &nFormato, &nReinicio, &nPrimera);
    dlg.m_nPrimeraPagina = nPrimera == 0 ? 1 : nPrimera;
    if (dlg.DoModal() != IDOK) return;

    ter::SetTerMargins(m_hTe, ter::kAllSections, dlg.m_nIzquierdo, dlg.m_nDerecho, dlg.m_nSuperior,
                       dlg.m_nInferior, dlg.m_nEncabezado, dlg.m_nPie, TRUE);
    ter::SetTerOrientation(m_hTe, dlg.m_nOrientacion, TRUE);
    ter::SetTerPageNumbering(m_hTe, -1, 0, TRUE, dlg.m_nPrimeraPagina);
    ter::SetTerPaperSize(m_hTe, dlg.m_nPapel, -1, TRUE);
    if (bDispositivo) {
        const QPageLayout ajustes(QPageSize(QPageSize::id(dlg.m_nPapel)),
                                  dlg.m_nOrientacion == ter::DMORIENT_LANDSCAPE
                                      ? QPageLayout::Landscape
                                      : QPageLayout::Portrait,
                                  QMarginsF());
        ter::SetTerPrinter(m_hTe, impresora.printerName(), QString(), QString(), &ajustes);
    }
    ter::TerRepaint(m_hTe, TRUE);
}

void CQNEditorView::OnImprimir() {
    m_bImprimirSinDialogo = TRUE;
    OnFilePrint(false);
}

void CQNEditorView::OnEncabezadoPie() {
    CMainFrame* pMarco = MarcoPrincipal();
    CBarraHerramientas* pBarra = pMarco ? pMarco->GetBarra(CMainFrame::kEncabezado) : nullptr;
    if (!ComandoTeMarcado(ter::ID_EDIT_HDR_FTR)) {
        ter::TerEditHeaderFooter(m_hTe, 0, TRUE, 0, TRUE);
        if (pBarra) pBarra->setVisible(true);
    } else {
        EjecutarComandoTe(ter::ID_EDIT_HDR_FTR);
        if (pBarra) pBarra->setVisible(false);
    }
}

void CQNEditorView::OnZoom() {
    CMainFrame* pMarco = MarcoPrincipal();
    QComboBox* pZoom = pMarco ? pMarco->GetComboZoom() : nullptr;
    if (!pZoom || pZoom->currentIndex() < 0) return;
    const int nZoom = pZoom->currentData().toInt();
    ter::SetTerZoom(m_hTe, nZoom);
    ter::TerRepaint(m_hTe, TRUE);
    CAjustes::EscribirEntero(kSeccionConfiguracion, kNombreZoom, nZoom);
    setFocus();
    ter::TerRefreshCursor(m_hTe, TRUE);
}

void CQNEditorView::OnCambiarMayusculasMinusculas() {
    CMayusculasDlg dlg(window());
    if (dlg.DoModal() != IDOK) return;
    if (!ter::TerChangeCase(m_hTe, dlg.m_nEleccion == CMayusculasDlg::kMayusculas, TRUE))
        AfxMessageBox(LoadString(IDS_NO_CAMBIO_MAYUSCULAS), MB_ICONINFORMATION);
}

void CQNEditorView::OnOrtografia() {
    if (ter::GetTerTextLength(m_hTe) != 0) EjecutarComandoTe(ter::ID_SPELL_CHECK);
}

void CQNEditorView::OnAtajoCtrlAltT() {
    AfxMessageBox(LoadString(IDS_DRIMOLA), MB_ICONINFORMATION);
}

CEleccionesMarco EleccionesMarco(const CMainFrame* pMarco) {
    if (!pMarco) return {RGB(0, 0, 0), RGB(255, 255, 128), 0, 4};
    return {pMarco->m_crColorTexto, pMarco->m_crResaltar, pMarco->m_nVineta, pMarco->m_nBorde};
}
