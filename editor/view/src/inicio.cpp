// The view's set-up when its document is first shown.

#include "view/QNEditorView.h"

#include "app/ajustes.h"
#include "app/carpetas.h"
#include "base/cp1252.h"
#include "dialogs/MensajeDlg.h"
#include "framework/interaction.h"
#include "framework/resources.h"
#include "view/documento_vista.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>
#include <QScreen>

using namespace framework;

namespace {

// The control's own texts that the editor replaces, with the string that replaces each.
struct TextoTe {
    int nNumeroTe;
    UINT nCadena;
};
constexpr TextoTe kTextosTe[] = {
    {ter::MSG_PAGE_BREAK, 400},
    {ter::MSG_ROW_BREAK, 401},
    {ter::MSG_COLUMN_BREAK, 402},
    {ter::MSG_PAGE, 403},
    {ter::MSG_PAGE_HEADER, 404},
    {ter::MSG_PAGE_FOOTER, 405},
    {ter::MSG_BAD_SELECTION, 410},
    {ter::MSG_SELECTION_SPANS_HDR_FTR, 411},
    {ter::MSG_SELECTION_PROTECTED, 412},
    {ter::MSG_CANNOT_DELETE_PROTECTED, 413},
    {ter::MSG_CANNOT_DELETE_SELECTION, 414},
    {ter::MSG_CORRUPT_FONT_TABLE, 415},
    {ter::MSG_CORRUPT_FORMAT, 416},
    {ter::MSG_SPELL_COUNTS, 409},
    {ter::MSG_SPELL_DONE, 408},
    {ter::MSG_SPELL_IGNORE_ALL, 406},
    {ter::MSG_SPELL_ADD, 407},
    {ter::MSG_TOO_MANY_TABS, 418},
    {ter::MSG_TOC_DELETE, 417},
    {ter::MSG_INSERTED_BY, 419},
    {ter::MSG_DELETED_BY, 420},
    {ter::MSG_NO_MORE_CHANGES, 421},
    {ter::MSG_ACCEPT_ALL_CONFIRM, 422},
    {ter::MSG_ACCEPTED_TOTAL, 423},
    {ter::MSG_REJECT_ALL_CONFIRM, 424},
    {ter::MSG_REJECTED_TOTAL, 425},
    {ter::MSG_NO_UNDO_DELETE, 426},
    {ter::MSG_DELETE_FRAME, 427},
};

// The commands run at set-up, each only when the control has it enabled: word wrap, page
// layout, smart quotes, hidden text shown, field names off.
constexpr int kComandosIniciales[] = {ter::ID_WORD_WRAP, ter::ID_PAGE_MODE, ter::ID_SMART_QUOTES,
                                      ter::ID_SHOW_HIDDEN, ter::ID_FIELD_NAMES};

constexpr UINT IDS_FIRMA_INVALIDA_MENSAJE = 154;
constexpr UINT IDS_FIRMA_INVALIDA_TITULO = 156;
const QString kNombreZoom = QStringLiteral("Zoom");
const QString kNombreVista = QStringLiteral("Vista");
const QString kNombreAutocorregir = QStringLiteral("Autocorregir");

QString QuitarBlancosIniciales(const QString& strTexto) {
    qsizetype i = 0;
    while (i < strTexto.size() && strTexto.at(i).isSpace()) ++i;
    return strTexto.mid(i);
}

}  // namespace

int CQNEditorView::AnchoPantalla() const {
    const QScreen* pPantalla = QGuiApplication::primaryScreen();
    return pPantalla ? pPantalla->geometry().width() : 0;
}

void CQNEditorView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    if (!m_hTe) return;
    const int nAncho = AnchoPantalla();
    ter::SetTerZoom(m_hTe, CAjustes::LeerEntero(kSeccionConfiguracion, kNombreZoom,
                                                CAjustes::ZoomPorDefecto(nAncho)));
    AplicarColoresSistema();
    // Each command switches its mode over: a later first display (an automation member loading
    // another document into the view) keeps the modes that the first one set.
    if (!m_bModosIniciales) {
        for (int nComando : kComandosIniciales) EjecutarComandoTe(nComando);
        m_bModosIniciales = TRUE;
    }
    AjustarImpresora();
    QuitarProteccion();
    PrepararEncabezadoPie();
    PonerTextosTe();
    ter::SetTerCommandFlag(m_hTe, ter::ID_FILE_COMMANDS, FALSE);
    ter::SetTerCommandFlag(m_hTe, ter::ID_EMBEDDED_OBJECTS, FALSE);
    CargarAutocorreccion();
    if (CAjustes::LeerEntero(kSeccionConfiguracion, kNombreVista,
                             CAjustes::VistaPorDefecto(nAncho)) == 0)
        OnVistaNormal();
    ter::SetTerModified(m_hTe, FALSE);
    if (CDocument* pDoc = GetDocument()) pDoc->SetModifiedFlag(FALSE);
    m_timerAutoGuardar.start(kPeriodoAutoGuardar, this);
    ter::TerEndUpdate(m_hTe);
    ComprobarFirma();
}

// The default printer takes the page of the document's first section, and becomes the
// control's printer. Without a printer nothing changes.
void CQNEditorView::AjustarImpresora() {
    const QPrinterInfo impresora = QPrinterInfo::defaultPrinter();
    if (impresora.isNull() || impresora.printerName().isEmpty()) return;
    int nAncho = 0;
    int nAlto = 0;
    int nOrientacion = ter::DMORIENT_PORTRAIT;
    if (!ter::GetTerSectionPageSize(m_hTe, 0, &nAncho, &nAlto, &nOrientacion)) return;
    const bool bHorizontal = nOrientacion == ter::DMORIENT_LANDSCAPE;
    if (bHorizontal) std::swap(nAncho, nAlto);
    const CDocumentoVista* pDoc = GetDocumento();
    const int nPapel = pDoc ? pDoc->DetectarTamanoPapel(nAncho, nAlto) : 1;
    const QPageLayout ajustes(QPageSize(QPageSize::id(nPapel)),
                              bHorizontal ? QPageLayout::Landscape : QPageLayout::Portrait,
                              QMarginsF());
    // The page settings go with the printer as its device mode; the print run lays each page
    // out again from its own section (OnPrepareDC).
    ter::SetTerPrinter(m_hTe, impresora.printerName(), QString(), QString(), &ajustes);
}

// Text protected in a file is editable again, unless changes are being tracked.
void CQNEditorView::QuitarProteccion() {
    if (ComandoTeMarcado(ter::ID_TRACK_CHANGES)) return;
    ter::TerSelectRange(m_hTe, 0, ter::kAbsoluteColumn, ter::kEndOfText, ter::kAbsoluteColumn,
                        FALSE);
    ter::SetTerCharStyle(m_hTe, ter::kStyleProtected, FALSE, FALSE);
    ter::TerDeselect(m_hTe, FALSE);
}

// Entering the header and the footer once makes the control set them up; header and footer
// editing is then left off with the caret at the start of the text.
void CQNEditorView::PrepararEncabezadoPie() {
    ter::TerEditHeaderFooter(m_hTe, TRUE, TRUE);
    ter::TerEditHeaderFooter(m_hTe, FALSE, TRUE);
    ter::TerMoveToBoundary(m_hTe, ter::BOUNDARY_DOCUMENT, ter::BOUNDARY_START, TRUE);
    EjecutarComandoTe(ter::ID_EDIT_HDR_FTR);
    EjecutarComandoTe(ter::ID_DOC_BEGIN);
}

void CQNEditorView::PonerTextoTe(int nNumeroTe, UINT nCadena) {
    ter::SetTerMessageText(m_hTe, nNumeroTe, LoadString(nCadena));
}

void CQNEditorView::PonerTextosTe() {
    for (const TextoTe& t : kTextosTe) PonerTextoTe(t.nNumeroTe, t.nCadena);
}

void CQNEditorView::CargarAutocorreccion() {
    if (!m_hTe) return;
    const QString strValor =
        CAjustes::LeerTexto(kSeccionConfiguracion, kNombreAutocorregir, kValorNo);
    if (strValor.compare(QStringLiteral("no"), Qt::CaseInsensitive) == 0) return;
    for (char c = 'a'; c <= 'z'; ++c)
        ter::TerAddAutoCorrect(m_hTe, QString(QChar(c)), QString(QChar(c)));
    QFile archivo(CCarpetas::RutaAutocompletar());
    // A missing or unreadable list only means fewer entries.
    if (!archivo.exists() || !archivo.open(QIODevice::ReadOnly)) return;
    while (!archivo.atEnd()) {
        QByteArray linea = archivo.readLine();
        while (linea.endsWith('\n') || linea.endsWith('\r')) linea.chop(1);
        const QString strLinea = cp1252::decode(linea);
        const qsizetype nTab = strLinea.indexOf(u'\t');
        if (nTab <= 0) continue;
        ter::TerAddAutoCorrect(m_hTe, QuitarBlancosIniciales(strLinea.left(nTab)),
                               QuitarBlancosIniciales(strLinea.mid(nTab + 1)));
    }
}

void CQNEditorView::OnVistaNormal() {
    if (!ComandoTeMarcado(ter::ID_PAGE_MODE)) return;
    EjecutarComandoTe(ter::ID_PAGE_MODE);
    EjecutarComandoTe(ter::ID_REPAGINATE);
    CAjustes::EscribirEntero(kSeccionConfiguracion, kNombreVista, 0);
}

// A signed document opens read-only; one whose signature does not match its text says so.
void CQNEditorView::ComprobarFirma() {
    CDocumentoVista* pDoc = GetDocumento();
    if (!pDoc || pDoc->GetFirma().isEmpty()) return;
    pDoc->SetSoloLectura(TRUE);
    QString strDetalle;
    if (pDoc->ValidarFirmaDigital(strDetalle)) {
        pDoc->SetEstadoFirma(kFirmaValida);
        return;
    }
    pDoc->SetEstadoFirma(kFirmaInvalida);
    CMensajeDlg dlg(this);
    dlg.m_strEncabezado = LoadString(IDS_FIRMA_INVALIDA_TITULO);
    dlg.m_strMensaje = LoadString(IDS_FIRMA_INVALIDA_MENSAJE);
    dlg.m_strDetalle = strDetalle;
    dlg.DoModal();
}
