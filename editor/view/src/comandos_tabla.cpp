// The view's table commands and the conversion of selected text into a table.

#include "view/QNEditorView.h"

#include "base/cp1252.h"
#include "comandos.h"
#include "dialogs/DialogosEdicion.h"
#include "dialogs/TextoATablaDlg.h"
#include "framework/interaction.h"
#include "framework/resources.h"
#include "view/texto_a_tabla.h"

using namespace framework;

namespace {

enum : UINT {
    ID_TABLA = 32809,
    ID_COLUMNAS_IZQUIERDA = 32812,
    ID_COLUMNAS_DERECHA = 32851,
    ID_FILAS_SUPERIOR = 32811,
    ID_FILAS_INFERIOR = 32852,
    ID_COMBINAR_CELDAS = 32813,
    ID_DIVIDIR_CELDA = 32814,
    ID_SELECCIONAR_TABLA = 32833,
    ID_SELECCIONAR_COLUMNA = 32834,
    ID_SELECCIONAR_FILA = 32838,
    ID_SELECCIONAR_CELDA = 32839,
    ID_ELIMINAR_TABLA = 32847,
    ID_ELIMINAR_COLUMNAS = 32848,
    ID_ELIMINAR_FILAS = 32849,
    ID_ELIMINAR_CELDAS = 32850,
    ID_ALINEAR_ARRIBA = 32891,
    ID_ALINEAR_CENTRO = 32892,
    ID_ALINEAR_ABAJO = 32893,
    ID_TEXTO_EN_TABLA = 32858,
};

constexpr UINT IDS_DEMASIADAS_COLUMNAS = 217;

// Borders of a new table's cells, in twips.
constexpr int kBordeTabla = 20;

}  // namespace

BOOL CQNEditorView::EnTabla() const {
    return ComandoTeHabilitado(ter::ID_IN_TABLE);
}

void CQNEditorView::MapEnTabla(UINT nID, std::function<void()> handler) {
    MapCommand(nID, std::move(handler));
    MapUpdate(nID, [this](CCmdUI* ui) { ui->Enable(EnTabla()); });
}

void CQNEditorView::RegistrarComandosTabla() {
    MapComandoTe(ID_COLUMNAS_IZQUIERDA, ter::ID_INSERT_COLUMN, ReglaTe::Habilitado);
    MapComandoTe(ID_FILAS_SUPERIOR, ter::ID_INSERT_ROW, ReglaTe::Habilitado);
    MapComandoTe(ID_COMBINAR_CELDAS, ter::ID_MERGE_CELLS, ReglaTe::Habilitado);
    MapComandoTe(ID_DIVIDIR_CELDA, ter::ID_SPLIT_CELL, ReglaTe::Habilitado);
    MapCommand(ID_COLUMNAS_DERECHA, [this] { OnColumnasDerecha(); });
    MapUpdate(ID_COLUMNAS_DERECHA,
              [this](CCmdUI* ui) { ui->Enable(ComandoTeHabilitado(ter::ID_INSERT_COLUMN)); });
    MapCommand(ID_FILAS_INFERIOR, [this] { OnFilasParteInferior(); });
    MapUpdate(ID_FILAS_INFERIOR,
              [this](CCmdUI* ui) { ui->Enable(ComandoTeHabilitado(ter::ID_INSERT_ROW)); });

    MapEnTabla(ID_SELECCIONAR_TABLA,
               [this] { ter::TerSelectTable(m_hTe, ter::kCurrentTable, TRUE); });
    MapEnTabla(ID_SELECCIONAR_COLUMNA, [this] { ter::TerSelectColumn(m_hTe, TRUE); });
    MapEnTabla(ID_SELECCIONAR_FILA, [this] { ter::TerSelectRow(m_hTe, TRUE); });
    MapEnTabla(ID_SELECCIONAR_CELDA, [this] { ter::TerSelectCell(m_hTe, TRUE); });
    MapEnTabla(ID_ELIMINAR_TABLA, [this] {
        ter::TerSelectTable(m_hTe, ter::kCurrentTable, TRUE);
        ter::TerDeleteCells(m_hTe, ter::kDeleteCells, TRUE);
    });
    MapEnTabla(ID_ELIMINAR_COLUMNAS,
               [this] { ter::TerDeleteCells(m_hTe, ter::kDeleteColumns, TRUE); });
    MapEnTabla(ID_ELIMINAR_FILAS, [this] { ter::TerDeleteCells(m_hTe, ter::kDeleteRows, TRUE); });
    MapEnTabla(ID_ELIMINAR_CELDAS, [this] { ter::TerDeleteCells(m_hTe, ter::kDeleteCells, TRUE); });
    MapEnTabla(ID_ALINEAR_ARRIBA, [this] {
        ter::SetTerCellVAlign(m_hTe, ter::kScopeSelectedCells, ter::kCellTop, TRUE);
    });
    MapEnTabla(ID_ALINEAR_CENTRO, [this] {
        ter::SetTerCellVAlign(m_hTe, ter::kScopeSelectedCells, ter::kCellCentre, TRUE);
    });
    MapEnTabla(ID_ALINEAR_ABAJO, [this] {
        ter::SetTerCellVAlign(m_hTe, ter::kScopeSelectedCells, ter::kCellBottom, TRUE);
    });

    MapEditable(ID_TABLA, [this] { OnTabla(); });
    MapCommand(ID_TEXTO_EN_TABLA, [this] { OnConvertirTextoEnTabla(); });
    MapUpdate(ID_TEXTO_EN_TABLA, [this](CCmdUI* ui) {
        ui->Enable(!EnTabla() && ComandoTeHabilitado(ter::ID_COPY) && !EsSoloLectura());
    });
}

void CQNEditorView::OnTabla() {
    CInsertarTablaDlg dlg(window());
    dlg.m_nColumnas = 5;
    dlg.m_nFilas = 2;
    if (dlg.DoModal() != IDOK) return;
    ter::TerInsertTableEx(m_hTe, dlg.m_nFilas, dlg.m_nColumnas, dlg.m_bAutoajustar ? 1 : 0, 0);
    ter::SetTerCellBorders(m_hTe, ter::kScopeWholeTable, kBordeTabla, kBordeTabla, kBordeTabla,
                           kBordeTabla, TRUE);
}

void CQNEditorView::OnColumnasDerecha() {
    InsertarTrasCelda(TRUE);
}

void CQNEditorView::OnFilasParteInferior() {
    InsertarTrasCelda(FALSE);
}

// A column (or row) after the caret's: at the table's end after the last one, otherwise before
// the next one, and the caret goes into the new one.
void CQNEditorView::InsertarTrasCelda(BOOL bColumna) {
    int nFila = 0;
    int nColumna = 0;
    int nFilas = 0;
    int nColumnas = 0;
    if (!ter::GetTerCellPos(m_hTe, &nFila, &nColumna)) return;
    if (!ter::GetTerTableSize(m_hTe, &nFilas, &nColumnas) || (bColumna ? nColumnas : nFilas) == 0)
        return;
    const auto insertar = [this, bColumna](BOOL bDespues) {
        if (bColumna)
            ter::TerInsertTableCols(m_hTe, bDespues, 1, TRUE);
        else
            ter::TerInsertTableRows(m_hTe, bDespues, TRUE);
    };
    if (bColumna ? nColumna == nColumnas - 1 : nFila == nFilas - 1) {
        insertar(TRUE);
        return;
    }
    const int nNuevaFila = bColumna ? nFila : nFila + 1;
    const int nNuevaColumna = bColumna ? nColumna + 1 : nColumna;
    ter::TerGoToCell(m_hTe, ter::kCurrentTable, nNuevaFila, nNuevaColumna, 0, TRUE);
    insertar(FALSE);
    ter::TerGoToCell(m_hTe, ter::kCurrentTable, nNuevaFila, nNuevaColumna, 0, TRUE);
}

void CQNEditorView::OnConvertirTextoEnTabla() {
    CTextoATablaDlg dlg(window());
    if (dlg.DoModal() != IDOK) return;
    long nLongitud = 0;
    ter::HGLOBAL hTexto = ter::GetTerSelectedText(m_hTe, &nLongitud);
    if (!hTexto) return;
    // The block ends in a zero byte, which the length may count.
    const char* pTexto = static_cast<const char*>(ter::GlobalLock(hTexto));
    const QString strTexto = cp1252::decode(
        QByteArray(pTexto, static_cast<qsizetype>(qstrnlen(pTexto, static_cast<uint>(nLongitud)))));
    ter::GlobalUnlock(hTexto);
    ter::GlobalFree(hTexto);
    if (strTexto.isEmpty()) return;

    CCursorEspera espera;
    const CDivisionTexto division =
        DividirTextoEnCeldas(strTexto, dlg.m_bTabulaciones ? QStringLiteral("\t") : QString(),
                             dlg.m_bEspacios ? dlg.m_nEspacios : 0);
    if (division.nColumnas > kMaximoColumnasTabla) {
        AfxMessageBox(QString::asprintf(LoadString(IDS_DEMASIADAS_COLUMNAS).toUtf8().constData(),
                                        kMaximoColumnasTabla, division.nColumnas),
                      MB_ICONINFORMATION);
        return;
    }
    if (division.nFilas == 0) return;
    ter::TerDeleteSelection(m_hTe, FALSE);
    ter::TerInsertTable(m_hTe, division.nFilas, division.nColumnas, FALSE);
    ter::SetTerCellBorders(m_hTe, ter::kScopeWholeTable, kBordeTabla, kBordeTabla, kBordeTabla,
                           kBordeTabla, FALSE);
    for (int r = 0; r < division.nFilas; ++r) {
        const QStringList& fila = division.filas[static_cast<size_t>(r)];
        for (int c = 0; c < fila.size(); ++c) {
            ter::TerGoToCell(m_hTe, ter::kCurrentTable, r, c, 0, FALSE);
            InsertarTexto(fila.at(c), FALSE);
        }
    }
    ter::TerSelectTable(m_hTe, ter::kCurrentTable, TRUE);
}
