// The insert commands: pictures, footnotes, bookmarks and symbols, and the read-only rule of the
// field command.

#include "view/QNEditorView.h"

#include "base/cp1252.h"
#include "dialogs/DialogosEdicion.h"
#include "dialogs/MarcadorDlg.h"
#include "dialogs/SimboloDlg.h"
#include "framework/filedialog.h"
#include "framework/interaction.h"
#include "framework/resources.h"
#include "resources/recursos.h"
#include "view/documento_vista.h"

#include <QApplication>
#include <QCursor>

using namespace framework;

namespace {

constexpr UINT IDS_IMAGEN_NO_INSERTADA = 223;
// The picture filter: its strings in this order, then the entry for every file.
constexpr UINT kFiltrosImagen[] = {196, 190, 194, 193, 191, 192, 195};
constexpr UINT kEstiloNota = 0x10;

QString FiltroImagenes() {
    QString strFiltro;
    for (UINT nCadena : kFiltrosImagen) strFiltro += LoadString(nCadena);
    return strFiltro + QStringLiteral("Todos (*.*)|*.*||");
}

// The wait cursor for the length of one operation.
class CCursorEspera {
public:
    CCursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CCursorEspera() { QApplication::restoreOverrideCursor(); }
    CCursorEspera(const CCursorEspera&) = delete;
    CCursorEspera& operator=(const CCursorEspera&) = delete;
};

}  // namespace

void CQNEditorView::RegistrarComandosInsertar() {
    MapCommand(ID_IMAGEN, [this] { OnImagen(); });
    MapUpdate(ID_IMAGEN, [this](CCmdUI* ui) {
        ui->Enable(ComandoTeHabilitado(ter::ID_INSERT_PICTURE) && !EsSoloLectura());
    });
    MapEditable(ID_NOTA_PIE, [this] { OnNotaPie(); });
    MapEditable(ID_MARCADOR, [this] { OnMarcador(); });
    MapEditable(ID_SIMBOLO, [this] { OnSimbolo(); });
    // The field command itself belongs to field insertion; only templates take fields.
    MapUpdate(ID_INSERTAR_CAMPO, [this](CCmdUI* ui) {
        const CDocumentoVista* pDoc = GetDocumento();
        ui->Enable(!EsSoloLectura() && pDoc && pDoc->EsPlantilla());
    });
}

void CQNEditorView::OnImagen() {
    CFileDialog dlg(TRUE, QString(), QString(), 0, FiltroImagenes(), this);
    if (dlg.DoModal() != IDOK) return;
    CCursorEspera espera;
    ter::TerEnablePaint(m_hTe, FALSE);
    const int nImagen = ter::TerInsertPictureFile(m_hTe, dlg.GetPathName(), TRUE, 0, TRUE);
    if (nImagen == 0)
        AfxMessageBox(LoadString(IDS_IMAGEN_NO_INSERTADA), MB_OK | MB_ICONINFORMATION);
    else
        AjustarImagenAPagina(nImagen);
    ter::TerEnablePaint(m_hTe, TRUE);
    ter::TerRepaint(m_hTe, FALSE);
}

void CQNEditorView::OnNotaPie() {
    CNotaAlPieDlg dlg(this);
    if (dlg.DoModal() != IDOK) return;
    ter::TerInsertFootnote(m_hTe, dlg.m_strMarca, dlg.m_strTexto, kEstiloNota,
                           dlg.m_bNotaAlPie ? ter::kFootnote : ter::kEndnote, TRUE);
}

void CQNEditorView::OnMarcador() {
    CMarcadorDlg dlg(this);
    dlg.m_hWndTer = m_hTe;
    dlg.DoModal();
}

void CQNEditorView::OnSimbolo() {
    CSimboloDlg dlg(this);
    if (dlg.DoModal() != IDOK) return;
    // The symbol takes the dialog's font; what is typed after it goes on in the font before.
    CEstadoTexto estado(m_hTe);
    estado.GuardarRadidar();
    BorrarSeleccion(FALSE);
    ter::SetTerFont(m_hTe, dlg.m_strFuente, FALSE);
    const char szCaracter[2] = {static_cast<char>(dlg.m_nCaracter), '\0'};
    ter::TerInsertText(m_hTe, cp1252::decode(QByteArray(szCaracter, 1)), TRUE);
    estado.RestaurarRadidar();
}
