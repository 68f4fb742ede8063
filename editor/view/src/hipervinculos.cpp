// Hyperlinks: writing one with the hyperlink dialog, and following one the user activated in the
// text (mail, a place in the document, a document for the editor, anything else for the program
// the desktop associates with it).

#include "view/QNEditorView.h"

#include "resources/recursos.h"

#include "base/cp1252.h"
#include "dialogs/HipervinculoDlg.h"
#include "dialogs/HistorialWeb.h"
#include "framework/app.h"
#include "framework/doctemplate.h"
#include "framework/interaction.h"
#include "framework/resources.h"
#include "shell/open.h"

#include <QFileInfo>

#include <cstring>

using namespace framework;

namespace {

constexpr UINT IDS_CONVERTIR_DOC = 164;
constexpr UINT IDS_SIN_APLICACION = 226;
constexpr UINT IDS_DOCUMENTO_NO_ENCONTRADO = 227;

const QString kPrefijoCorreo = QStringLiteral("mailto:");

bool TerminaEn(const QString& strDestino, const char* szFinal) {
    return strDestino.endsWith(QLatin1String(szFinal), Qt::CaseInsensitive);
}

QString ConDestino(UINT nCadena, const QString& strDestino) {
    return LoadString(nCadena).replace(QLatin1String("%s"), strDestino);
}

QString Leer(const char* szBuffer) {
    return cp1252::decode(
        QByteArray(szBuffer, static_cast<int>(strnlen(szBuffer, ter::kLinkBufferSize))));
}

}  // namespace

void CQNEditorView::RegistrarHipervinculos() {
    MapEditable(ID_HIPERVINCULO, [this] { OnHipervinculo(); });
}

void CQNEditorView::OnHipervinculo() {
    char szTexto[ter::kLinkBufferSize] = {};
    char szDestino[ter::kLinkBufferSize] = {};
    const BOOL bEnVinculo = ter::GetTerLinkInfo(m_hTe, szTexto, szDestino, 0);
    CHipervinculoDlg dlg(this);
    dlg.m_strTexto = Leer(szTexto);
    dlg.m_strDestino = Leer(szDestino);
    dlg.m_hWndTer = m_hTe;
    if (dlg.DoModal() != IDOK) return;
    // A link without a text of its own shows its target, so that it can still be clicked.
    const QString strTexto = dlg.m_strTexto.isEmpty() ? dlg.m_strDestino : dlg.m_strTexto;
    if (bEnVinculo) {
        ter::SetTerLinkAddress(m_hTe, dlg.m_strDestino);
        ter::SetTerLinkText(m_hTe, strTexto, TRUE);
    } else {
        ter::TerInsertLink(m_hTe, strTexto, dlg.m_strDestino, 0, TRUE);
    }
}

BOOL CQNEditorView::SeguirHipervinculo(const QString& strDestino, const QString&) {
    // Mail that the desktop cannot send goes on as any other target.
    if (strDestino.startsWith(kPrefijoCorreo, Qt::CaseInsensitive) &&
        shell::ShellExecuteMail(strDestino))
        return TRUE;
    if (strDestino.startsWith(u'#')) return ter::TerGoToBookmark(m_hTe, strDestino.mid(1), TRUE);
    // File links keep their path in double quotes: the last five characters end in a quote.
    if (TerminaEn(strDestino, ".doc\"")) {
        if (AfxMessageBox(LoadString(IDS_CONVERTIR_DOC), MB_YESNO | MB_ICONQUESTION) == IDYES)
            return AbrirEnEditor(strDestino);
        return AbrirConPrograma(strDestino);
    }
    if (TerminaEn(strDestino, ".dqn\"") || TerminaEn(strDestino, ".rtf\""))
        return AbrirEnEditor(strDestino);
    return AbrirConPrograma(strDestino);
}

BOOL CQNEditorView::AbrirEnEditor(const QString& strDestino) {
    const QString strRuta = strDestino.mid(1, strDestino.size() - 2);
    if (!QFileInfo(strRuta).isFile()) {
        AfxMessageBox(ConDestino(IDS_DOCUMENTO_NO_ENCONTRADO, strDestino),
                      MB_OK | MB_ICONINFORMATION);
        return FALSE;
    }
    CWinApp* pApp = AfxGetApp();
    if (!pApp || !pApp->m_pDocManager || pApp->m_pDocManager->templates().empty()) return FALSE;
    // The template whose extension the file has; the last one (RTF, which also converts what
    // it reads) for any other.
    const auto& plantillas = pApp->m_pDocManager->templates();
    CDocTemplate* pPlantilla = plantillas.back().get();
    const QString strExtension = strRuta.right(3);
    for (const auto& p : plantillas) {
        QString strFiltro;
        if (p->GetDocString(strFiltro, CDocTemplate::filterExt) &&
            strFiltro.endsWith(strExtension, Qt::CaseInsensitive)) {
            pPlantilla = p.get();
            break;
        }
    }
    return pPlantilla->OpenDocumentFile(strRuta) != nullptr;
}

BOOL CQNEditorView::AbrirConPrograma(const QString& strDestino) {
    // With no program of its own, the target goes to the web browser as an address.
    QString strPrograma = shell::FindExecutable(strDestino);
    if (strPrograma.isEmpty()) strPrograma = shell::FindWebBrowser();
    if (strPrograma.isEmpty() || !shell::ShellExecuteOpen(strPrograma, strDestino)) {
        AfxMessageBox(ConDestino(IDS_SIN_APLICACION, strDestino), MB_OK | MB_ICONINFORMATION);
        return FALSE;
    }
    CHistorialWeb::Agregar(strDestino);
    return TRUE;
}
