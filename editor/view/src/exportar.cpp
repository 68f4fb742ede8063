// The document as PDF and as HTML. An export leaves the document as it was (its name, its
// modified state, the control's save format) and writes its target beside it, replacing it
// only when whole.

#include "view/QNEditorView.h"

#include "resources/recursos.h"

#include "document/formatos.h"
#include "framework/archive.h"
#include "framework/document.h"
#include "framework/filedialog.h"
#include "framework/interaction.h"
#include "framework/resources.h"
#include "view/exportar_html.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

using namespace framework;

namespace {

constexpr UINT IDS_FILTRO_PDF = 197;
constexpr UINT IDS_FILTRO_HTML = 198;
constexpr UINT IDS_EXTENSION_PDF = 213;
constexpr UINT IDS_EXTENSION_HTML = 214;
constexpr UINT AFX_IDP_COMMAND_FAILURE = 61704;

// The document's path without its extension; empty for a document never saved.
QString NombrePropuesto(const CDocument* pDoc) {
    const QString strRuta = pDoc ? pDoc->GetPathName() : QString();
    const QString strExtension = GetExtension(QFileInfo(strRuta).fileName());
    return strExtension.isEmpty() && !strRuta.endsWith(u'.')
               ? strRuta
               : strRuta.left(strRuta.size() - strExtension.size() - 1);
}

// The save dialog of an export; empty when cancelled.
QString ElegirDestino(QWidget* pVista, const CDocument* pDoc, const QString& strExtension,
                      UINT nFiltro) {
    CFileDialog dlg(FALSE, strExtension, NombrePropuesto(pDoc),
                    OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LoadString(nFiltro), pVista);
    return dlg.DoModal() == IDOK ? dlg.GetPathName() : QString();
}

// TRUE when the extension is one of `permitidas`; otherwise the message `nMensaje` names it.
BOOL ExtensionPermitida(const QString& strRuta, std::initializer_list<const char*> permitidas,
                        UINT nMensaje) {
    const QString strExtension = GetExtension(strRuta);
    for (const char* szPermitida : permitidas)
        if (strExtension.compare(QLatin1String(szPermitida), Qt::CaseInsensitive) == 0) return TRUE;
    AfxMessageBox(LoadString(nMensaje).replace(QLatin1String("%s"), strExtension),
                  MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

// Runs a control command on construction and again on destruction when it was enabled, so that
// the control is left as it was however the work in between ends.
class CComandoAlternado {
public:
    CComandoAlternado(CQNEditorView& vista, int nComando)
        : m_vista(vista), m_nComando(nComando), m_bEjecutado(vista.ComandoTeHabilitado(nComando)) {
        if (m_bEjecutado) m_vista.EjecutarComandoTe(m_nComando);
    }
    ~CComandoAlternado() {
        if (m_bEjecutado) m_vista.EjecutarComandoTe(m_nComando);
    }
    CComandoAlternado(const CComandoAlternado&) = delete;
    CComandoAlternado& operator=(const CComandoAlternado&) = delete;

private:
    CQNEditorView& m_vista;
    int m_nComando;
    BOOL m_bEjecutado;
};

}  // namespace

void CQNEditorView::RegistrarExportar() {
    MapCommand(ID_DOCUMENTO_PDF, [this] { OnDocumentoPdf(); });
    MapCommand(ID_DOCUMENTO_HTML, [this] { OnDocumentoHtml(); });
}

void CQNEditorView::OnDocumentoPdf() {
    const QString strRuta =
        ElegirDestino(this, GetDocument(), QStringLiteral("pdf"), IDS_FILTRO_PDF);
    if (strRuta.isEmpty() || !ExtensionPermitida(strRuta, {"pdf"}, IDS_EXTENSION_PDF)) return;
    // The PDF's document information stays empty: title, author, subject and the rest.
    const QString sinTexto;
    ter::HPDF hPdf = ter::TerPdfBegin(strRuta, sinTexto, sinTexto, sinTexto, sinTexto, sinTexto,
                                      sinTexto, sinTexto, 1);
    if (!hPdf) return;
    ter::TerPdfRender(m_hTe, hPdf, -1);
    ter::TerPdfEnd(hPdf);
}

void CQNEditorView::OnDocumentoHtml() {
    const QString strRuta =
        ElegirDestino(this, GetDocument(), QStringLiteral("htm"), IDS_FILTRO_HTML);
    if (strRuta.isEmpty() || !ExtensionPermitida(strRuta, {"htm", "html"}, IDS_EXTENSION_HTML))
        return;
    try {
        GuardarComoHtml(strRuta);
    } catch (const CFileException&) {
        AfxMessageBox(LoadString(AFX_IDP_COMMAND_FAILURE), MB_OK | MB_ICONEXCLAMATION);
    }
}

BOOL CQNEditorView::GuardarComoHtml(const QString& strRuta) {
    const CComandoAlternado nombresCampos(*this, ter::ID_FIELD_NAMES);
    // The control writes its pictures beside its page, in a folder named after it: its page
    // goes beside the target under the target's name, so that the pictures land where the
    // target's page looks for them.
    const QFileInfo destino(strRuta);
    QTemporaryFile temporal(destino.absolutePath() + u'/' + destino.completeBaseName() +
                            QStringLiteral(".HTMLXXXXXX"));
    if (!temporal.open()) throw CFileException(CFileException::accessDenied, strRuta);
    temporal.close();
    ter::SetTerSaveFormat(m_hTe, ter::SAVE_HTML);
    const BOOL bGuardado = ter::TerSaveToFile(m_hTe, temporal.fileName());
    ter::SetTerSaveFormat(m_hTe, ter::SAVE_DEFAULT);
    if (!bGuardado) return FALSE;

    QFile entrada(temporal.fileName());
    if (!entrada.open(QIODevice::ReadOnly))
        throw CFileException(CFileException::genericException, temporal.fileName());
    const QByteArray html = CorregirHtml(entrada.readAll());
    QSaveFile salida(strRuta);
    if (!salida.open(QIODevice::WriteOnly) || salida.write(html) != html.size() || !salida.commit())
        throw CFileException(CFileException::accessDenied, strRuta);
    return TRUE;
}
