// Tables: insertion, cell moves, selection, rows and columns, borders and alignment.

#include "operations.h"
#include "window.h"

#include "ter/ter.h"

#include "framework/interaction.h"

#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>

namespace ter {

namespace {

enum CellProperty : int {
    kBorderTop = QTextFormat::UserProperty + 50,
    kBorderBottom,
    kBorderLeft,
    kBorderRight,
};

struct CellRange {
    int row = 0, col = 0, rows = 1, cols = 1;
};

CellRange selectedCells(TerWindow& window, QTextTable& table) {
    CellRange range;
    const QTextCursor cursor = window.cursor();
    if (cursor.hasComplexSelection()) {
        cursor.selectedTableCells(&range.row, &range.rows, &range.col, &range.cols);
    } else {
        const QTextTableCell cell = table.cellAt(cursor);
        range.row = cell.row();
        range.col = cell.column();
    }
    return range;
}

// The document's revision when a table was inserted. A change of its cells before anything else
// changed completes the insertion (a table is inserted and then given its borders) and is undone
// with it.
constexpr const char* kInsertedAtRevision = "terInsertedAtRevision";

template <typename Change>
void forCells(QTextTable& table, const CellRange& range, Change change) {
    // One step of the history for all the cells: an undo takes the change back from each.
    QTextCursor block(table.document());
    if (table.property(kInsertedAtRevision) == QVariant(table.document()->revision()))
        block.joinPreviousEditBlock();
    else
        block.beginEditBlock();
    for (int r = range.row; r < range.row + range.rows; ++r) {
        for (int c = range.col; c < range.col + range.cols; ++c) {
            QTextTableCell cell = table.cellAt(r, c);
            if (!cell.isValid() || cell.row() != r || cell.column() != c) continue;
            QTextTableCellFormat format = cell.format().toTableCellFormat();
            change(format);
            cell.setFormat(format);
        }
    }
    block.endEditBlock();
}

// The cells to the right of the range move left into its place, as a word processor's "shift
// cells left" does; the grid keeps its width, so the cells freed at the end of each row stay
// empty. Whole rows or columns go, and with them the whole table when all of it is selected.
void deleteCells(QTextTable& table, const CellRange& range) {
    if (range.cols == table.columns()) return table.removeRows(range.row, range.rows);
    if (range.rows == table.rows()) return table.removeColumns(range.col, range.cols);
    const auto contents = [&table](int row, int col) {
        const QTextTableCell cell = table.cellAt(row, col);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cursor;
    };
    QTextCursor edit(table.document());
    edit.beginEditBlock();
    for (int r = range.row; r < range.row + range.rows; ++r) {
        for (int c = range.col; c < table.columns(); ++c) {
            QTextCursor target = contents(r, c);
            const int from = c + range.cols;
            if (from < table.columns())
                target.insertFragment(contents(r, from).selection());
            else
                target.removeSelectedText();
        }
    }
    edit.endEditBlock();
}

bool select(TerWindow& window, int fromRow, int fromCol, int toRow, int toCol, BOOL repaint) {
    QTextTable* table = currentTable(window);
    if (!table) return false;
    QTextCursor cursor = table->cellAt(fromRow, fromCol).firstCursorPosition();
    cursor.setPosition(table->cellAt(toRow, toCol).lastCursorPosition().position(),
                       QTextCursor::KeepAnchor);
    window.setCursor(cursor);
    if (repaint) window.repaintNow();
    return true;
}

int insertTable(HWND hwnd, int rows, int cols, bool fullWidth, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window || !window->editable() || rows < 1 || cols < 1) return 0;
    QTextCursor cursor = window->cursor();
    if (cursor.hasSelection() && !window->deleteSelectionChecked(cursor)) return 0;
    QTextTableFormat format;
    format.setBorderCollapse(true);
    format.setBorder(0);
    format.setCellPadding(3);
    if (fullWidth) format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QTextTable* table = cursor.insertTable(rows, cols, format);
    table->setProperty(kInsertedAtRevision, table->document()->revision());
    window->setCursor(table->cellAt(0, 0).firstCursorPosition());
    if (repaint) window->repaintNow();
    return 1;
}

}  // namespace

QTextTable* currentTable(TerWindow& window) {
    return window.cursor().currentTable();
}

bool insertTableRows(TerWindow& window, bool after) {
    QTextTable* table = currentTable(window);
    if (!table || !window.editable()) return false;
    const QTextTableCell cell = table->cellAt(window.cursor());
    table->insertRows(after ? cell.row() + cell.rowSpan() : cell.row(), 1);
    return true;
}

bool insertTableCols(TerWindow& window, bool after, int count) {
    QTextTable* table = currentTable(window);
    if (!table || !window.editable() || count < 1) return false;
    const QTextTableCell cell = table->cellAt(window.cursor());
    table->insertColumns(after ? cell.column() + cell.columnSpan() : cell.column(), count);
    return true;
}

bool splitCell(TerWindow& window) {
    QTextTable* table = currentTable(window);
    if (!table || !window.editable()) return false;
    const QTextTableCell cell = table->cellAt(window.cursor());
    if (cell.rowSpan() > 1 || cell.columnSpan() > 1) {
        table->splitCell(cell.row(), cell.column(), 1, 1);
        return true;
    }
    // A plain cell becomes two: a new column, joined back to its neighbour in every other row.
    const int row = cell.row();
    const int col = cell.column();
    table->insertColumns(col + 1, 1);
    for (int r = 0; r < table->rows(); ++r) {
        if (r != row) table->mergeCells(r, col, 1, 2);
    }
    return true;
}

bool mergeCells(TerWindow& window) {
    QTextTable* table = currentTable(window);
    if (!table || !window.editable()) return false;
    if (!window.cursor().hasComplexSelection()) {
        // Only a block of cells of the table can become one cell.
        framework::AfxMessageBox(window.message(MSG_BAD_SELECTION),
                                 framework::MB_OK | framework::MB_ICONEXCLAMATION);
        return false;
    }
    table->mergeCells(window.cursor());
    return true;
}

int TerInsertTable(HWND hwnd, int rows, int cols, BOOL repaint) {
    return insertTable(hwnd, rows, cols, true, repaint);
}

int TerInsertTableEx(HWND hwnd, int rows, int cols, int autofit, int) {
    return insertTable(hwnd, rows, cols, autofit == 0, TRUE);
}

BOOL TerInsertTableCols(HWND hwnd, BOOL after, int count, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window || !insertTableCols(*window, after, count)) return FALSE;
    if (repaint) window->repaintNow();
    return TRUE;
}

BOOL TerInsertTableRows(HWND hwnd, BOOL after, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window || !insertTableRows(*window, after)) return FALSE;
    if (repaint) window->repaintNow();
    return TRUE;
}

BOOL TerGoToCell(HWND hwnd, int table, int row, int col, int, BOOL repaint) {
    return TerGoToCell(hwnd, table, row, col, repaint);
}

BOOL TerGoToCell(HWND hwnd, int tableId, int row, int col, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window || tableId != kCurrentTable) return FALSE;
    QTextTable* table = currentTable(*window);
    if (!table || row < 0 || col < 0 || row >= table->rows() || col >= table->columns())
        return FALSE;
    window->setCursor(table->cellAt(row, col).firstCursorPosition());
    if (repaint) window->repaintNow();
    return TRUE;
}

BOOL GetTerCellPos(HWND hwnd, int* row, int* col) {
    TerWindow* window = control(hwnd);
    QTextTable* table = window ? currentTable(*window) : nullptr;
    if (!table) return FALSE;
    const QTextTableCell cell = table->cellAt(window->cursor());
    if (row) *row = cell.row();
    if (col) *col = cell.column();
    return TRUE;
}

BOOL GetTerTableSize(HWND hwnd, int* rows, int* cols) {
    TerWindow* window = control(hwnd);
    QTextTable* table = window ? currentTable(*window) : nullptr;
    if (!table) return FALSE;
    if (rows) *rows = table->rows();
    if (cols) *cols = table->columns();
    return TRUE;
}

BOOL TerSelectTable(HWND hwnd, int tableId, BOOL repaint) {
    TerWindow* window = control(hwnd);
    QTextTable* table = window && tableId == kCurrentTable ? currentTable(*window) : nullptr;
    if (!table) return FALSE;
    return select(*window, 0, 0, table->rows() - 1, table->columns() - 1, repaint);
}

BOOL TerSelectColumn(HWND hwnd, BOOL repaint) {
    TerWindow* window = control(hwnd);
    QTextTable* table = window ? currentTable(*window) : nullptr;
    if (!table) return FALSE;
    const int col = table->cellAt(window->cursor()).column();
    return select(*window, 0, col, table->rows() - 1, col, repaint);
}

BOOL TerSelectRow(HWND hwnd, BOOL repaint) {
    TerWindow* window = control(hwnd);
    QTextTable* table = window ? currentTable(*window) : nullptr;
    if (!table) return FALSE;
    const int row = table->cellAt(window->cursor()).row();
    return select(*window, row, 0, row, table->columns() - 1, repaint);
}

BOOL TerSelectCell(HWND hwnd, BOOL repaint) {
    TerWindow* window = control(hwnd);
    QTextTable* table = window ? currentTable(*window) : nullptr;
    if (!table) return FALSE;
    const QTextTableCell cell = table->cellAt(window->cursor());
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    window->setCursor(cursor);
    if (repaint) window->repaintNow();
    return TRUE;
}

BOOL TerDeleteCells(HWND hwnd, int what, BOOL repaint) {
    TerWindow* window = control(hwnd);
    QTextTable* table = window && window->editable() ? currentTable(*window) : nullptr;
    if (!table) return FALSE;
    const CellRange range = selectedCells(*window, *table);
    switch (what) {
        case kDeleteCells:
            deleteCells(*table, range);
            break;
        case kDeleteColumns:
            table->removeColumns(range.col, range.cols);
            break;
        case kDeleteRows:
            table->removeRows(range.row, range.rows);
            break;
        default:
            return FALSE;
    }
    if (repaint) window->repaintNow();
    return TRUE;
}

BOOL TerSplitCell(HWND hwnd, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window || !splitCell(*window)) return FALSE;
    if (repaint) window->repaintNow();
    return TRUE;
}

BOOL TerMergeCells(HWND hwnd, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window || !mergeCells(*window)) return FALSE;
    if (repaint) window->repaintNow();
    return TRUE;
}

BOOL SetTerCellVAlign(HWND hwnd, int scope, UINT align, BOOL repaint) {
    TerWindow* window = control(hwnd);
    QTextTable* table = window && window->editable() ? currentTable(*window) : nullptr;
    if (!table) return FALSE;
    CellRange range = selectedCells(*window, *table);
    if (scope == kScopeWholeTable) range = {0, 0, table->rows(), table->columns()};
    const QTextCharFormat::VerticalAlignment vertical =
        align == kCellCentre   ? QTextCharFormat::AlignMiddle
        : align == kCellBottom ? QTextCharFormat::AlignBottom
                               : QTextCharFormat::AlignTop;
    forCells(*table, range, [&](QTextTableCellFormat& f) { f.setVerticalAlignment(vertical); });
    if (repaint) window->repaintNow();
    return TRUE;
}

BOOL SetTerCellBorders(HWND hwnd, int scope, int top, int bottom, int left, int right,
                       BOOL repaint) {
    TerWindow* window = control(hwnd);
    QTextTable* table = window && window->editable() ? currentTable(*window) : nullptr;
    if (!table) return FALSE;
    CellRange range = selectedCells(*window, *table);
    if (scope == kScopeWholeTable) range = {0, 0, table->rows(), table->columns()};
    forCells(*table, range, [&](QTextTableCellFormat& f) {
        f.setProperty(kBorderTop, top);
        f.setProperty(kBorderBottom, bottom);
        f.setProperty(kBorderLeft, left);
        f.setProperty(kBorderRight, right);
        f.setTopBorder(twipsToPixels(top));
        f.setBottomBorder(twipsToPixels(bottom));
        f.setLeftBorder(twipsToPixels(left));
        f.setRightBorder(twipsToPixels(right));
        for (auto edge :
             {QTextFormat::TableCellTopBorderStyle, QTextFormat::TableCellBottomBorderStyle,
              QTextFormat::TableCellLeftBorderStyle, QTextFormat::TableCellRightBorderStyle})
            f.setProperty(edge, QTextFrameFormat::BorderStyle_Solid);
        f.setBorderBrush(Qt::black);
    });
    if (repaint) window->repaintNow();
    return TRUE;
}

BOOL GetTerCellBorders(HWND hwnd, int cellId, int* top, int* bottom, int* left, int* right) {
    TerWindow* window = control(hwnd);
    QTextTable* table = window ? currentTable(*window) : nullptr;
    if (!table) return FALSE;
    // Cells other than the caret's are numbered row by row through the caret's table.
    const int cells = table->rows() * table->columns();
    if (cellId < kCurrentCell || cellId >= cells) return FALSE;
    const QTextTableCell cell = cellId == kCurrentCell ? table->cellAt(window->cursor())
                                                       : table->cellAt(cellId / table->columns(),
                                                                       cellId % table->columns());
    const QTextTableCellFormat f = cell.format().toTableCellFormat();
    if (top) *top = f.intProperty(kBorderTop);
    if (bottom) *bottom = f.intProperty(kBorderBottom);
    if (left) *left = f.intProperty(kBorderLeft);
    if (right) *right = f.intProperty(kBorderRight);
    return TRUE;
}

}  // namespace ter
