// The view's commands that open the find and replace dialogs, the calculator, the thesaurus and
// the autocomplete list.

#include "view/QNEditorView.h"

#include "app/QNEditor.h"
#include "base/cp1252.h"
#include "dialogs/AutocompletarDlg.h"
#include "dialogs/BuscarDlg.h"
#include "dialogs/CalculadoraDlg.h"
#include "dialogs/SinonimosDlg.h"
#include "framework/interaction.h"
#include "view/documento_vista.h"

#include <cstring>

using namespace framework;

namespace {

constexpr UINT ID_EDIT_FIND = 57636;
constexpr UINT ID_EDIT_REPLACE = 57641;
constexpr UINT ID_CALCULADORA = 32822;
constexpr UINT ID_SINONIMOS = 32898;
constexpr UINT ID_AUTOCOMPLETAR = 32899;

// The application's thesaurus; a program without the editor's application object (a test)
// gets an empty one, which finds nothing.
CTesauro& Tesauro() {
    if (auto* app = dynamic_cast<CQNEditorApp*>(AfxGetApp())) return app->m_tesauro;
    static CTesauro vacio;
    return vacio;
}

// The selected text as the control gives it, and its length with the closing NUL.
QString TextoSeleccionado(ter::HWND hTe, long& nLongitud) {
    ter::HGLOBAL bloque = ter::GetTerSelectedText(hTe, &nLongitud);
    if (!bloque) return QString();
    const char* datos = static_cast<const char*>(ter::GlobalLock(bloque));
    const QString texto = cp1252::decode(QByteArray(datos));
    ter::GlobalUnlock(bloque);
    ter::GlobalFree(bloque);
    return texto;
}

}  // namespace

void CQNEditorView::RegistrarComandosHerramientas() {
    auto editable = [this](CCmdUI* ui) {
        CDocumentoVista* pDoc = GetDocumento();
        ui->Enable(m_hTe && !(pDoc && pDoc->EsSoloLectura()));
    };
    MapCommand(ID_EDIT_FIND, [this] { OnBuscar(); });
    MapCommand(ID_EDIT_REPLACE, [this] { OnReemplazar(); });
    MapUpdate(ID_EDIT_REPLACE, editable);
    MapCommand(ID_CALCULADORA, [this] { OnCalculadora(); });
    MapUpdate(ID_CALCULADORA, editable);
    MapCommand(ID_SINONIMOS, [this] { OnSinonimos(); });
    MapUpdate(ID_SINONIMOS, editable);
    MapCommand(ID_AUTOCOMPLETAR, [this] { OnAutocompletar(); });
}

void CQNEditorView::OnBuscar() {
    if (!m_dlgBuscar) {
        m_dlgBuscar = new CBuscarDlg(this);
        m_dlgBuscar->Crear(this, m_hTe);
    }
    m_dlgBuscar->show();
    m_dlgBuscar->raise();
    m_dlgBuscar->activateWindow();
    m_dlgBuscar->Reiniciar(TRUE);
}

void CQNEditorView::OnReemplazar() {
    if (!m_dlgReemplazar) {
        m_dlgReemplazar = new CReemplazarDlg(this);
        m_dlgReemplazar->Crear(this, m_hTe, [this](const QString& strTexto, BOOL bRepintar) {
            return InsertarTexto(strTexto, bRepintar);
        });
    }
    m_dlgReemplazar->show();
    m_dlgReemplazar->raise();
    m_dlgReemplazar->activateWindow();
    m_dlgReemplazar->Reiniciar(TRUE);
}

void CQNEditorView::OnCalculadora() {
    CCalculadoraDlg dlg(this);
    if (dlg.DoModal() == IDOK) InsertarTexto(dlg.m_strEntrada, TRUE);
}

void CQNEditorView::OnSinonimos() {
    CSinonimosDlg dlg(Tesauro(), this);
    ter::TerUpdateSelection(m_hTe);
    long l1 = 0, l2 = 0;
    int c1 = 0, c2 = 0;
    auto haySeleccion = [&] {
        return ter::GetTerSelection(m_hTe, &l1, &c1, &l2, &c2) && (l1 != l2 || c1 != c2);
    };
    if (!haySeleccion()) SeleccionarPalabra(TRUE, TRUE);
    if (haySeleccion()) {
        const long nInicio = ter::TerLineColToPos(m_hTe, l1, c1);
        long nLongitud = 0;
        const QString strTexto = TextoSeleccionado(m_hTe, nLongitud);
        if (nLongitud > 0) {
            // The word ends at the first paragraph mark, else at the last blank.
            qsizetype n = strTexto.indexOf(u'\r');
            if (n < 0) n = strTexto.indexOf(u'\n');
            if (n < 0) n = strTexto.lastIndexOf(u' ');
            if (n < 0) n = nLongitud - 1;
            QString strPalabra;
            if (n > 0) {
                strPalabra = strTexto.left(n);
                while (strPalabra.endsWith(u' ')) strPalabra.chop(1);
                n = strPalabra.size();
            }
            if (n <= 0) {
                ter::TerDeselect(m_hTe, TRUE);
                ter::SetTerCursorAbsPos(m_hTe, nInicio);
            } else {
                ter::TerSelectRange(m_hTe, nInicio, ter::kAbsoluteColumn, nInicio + n,
                                    ter::kAbsoluteColumn, TRUE);
            }
            dlg.m_strPalabra = strPalabra;
        }
    }
    if (dlg.DoModal() != IDOK) return;
    BorrarSeleccion(FALSE);
    InsertarTexto(dlg.m_strPalabra, TRUE);
}

void CQNEditorView::OnAutocompletar() {
    CAutocompletarDlg dlg(this);
    dlg.DoModal();
}
