#include <QTextTable>
#include <algorithm>

#include "keywords.h"
#include "reader_impl.h"
#include "terdoc/formats.h"
#include "terdoc/properties.h"

namespace rtf {

namespace {

constexpr int kMaxColumns = 63;  // as many as RTF rows may hold
constexpr int kMaxTableDepth = 16;
constexpr int kHairlineBorder = 15;  // twips

// The grid column whose right edge is `edge`.
int edgeColumn(const std::vector<int>& edges, int edge) {
    return int(std::lower_bound(edges.begin(), edges.end(), edge) - edges.begin());
}
// The grid column where cell c of a row begins.
int startColumn(const std::vector<int>& edges, const std::vector<CellDef>& row, int c) {
    return c == 0 ? 0 : edgeColumn(edges, row[c - 1].right) + 1;
}

}  // namespace

bool Reader::tableWord(int word, const Token& t) {
    switch (word) {
        case kw_trowd:
            m_rowDef.clear();
            m_cellDef = {};
            m_cellBorderSide = -1;
            return true;
        case kw_cellx:
            m_cellDef.right = std::clamp(t.param, 0, 31680 * 4);
            if (m_rowDef.size() < size_t(kMaxColumns)) m_rowDef.push_back(m_cellDef);
            m_cellDef = {};
            m_cellBorderSide = -1;
            return true;
        case kw_clmgf:
            m_cellDef.mergeFirst = true;
            return true;
        case kw_clmrg:
            m_cellDef.merged = true;
            return true;
        case kw_clvmgf:
            m_cellDef.vmergeFirst = true;
            return true;
        case kw_clvmrg:
            m_cellDef.vmerged = true;
            return true;
        case kw_clvertalt:
        case kw_clvertalc:
        case kw_clvertalb:
            m_cellDef.valign = word - kw_clvertalt;
            return true;
        case kw_clbrdrt:
        case kw_clbrdrb:
        case kw_clbrdrl:
        case kw_clbrdrr:
            m_cellBorderSide = word - kw_clbrdrt;
            // Writers leave out the width of a hairline border: it is drawn one pixel wide
            // (0.75 pt), and the width is written out when the document is saved.
            if (!m_cellDef.borders[m_cellBorderSide])
                m_cellDef.borders[m_cellBorderSide] = kHairlineBorder;
            return true;
        case kw_brdrw:
            if (m_cellBorderSide >= 0 && m_cellDef.borders[m_cellBorderSide])
                m_cellDef.borders[m_cellBorderSide] = std::clamp(t.param, 1, 255);
            return true;
        case kw_cell:
        case kw_nestcell:
            if (m_state.destination == Destination::Body) endCell();
            return true;
        case kw_row:
        case kw_nestrow:
            if (m_state.destination != Destination::Body) return true;
            closeTablesTo(std::max(1, m_state.para.tableDepth));
            endRow();
            return true;
        default:
            return false;
    }
}

// The tables the current paragraph stands in (\itap), opened or closed down to its depth, and
// the cell it goes into.
void Reader::ensureTable() {
    const int depth = std::clamp(m_state.para.tableDepth, 1, kMaxTableDepth);
    closeTablesTo(depth);
    if (!m_table) createTable();
    while (tableDepth() < depth) openNestedTable();
    ensureCell();
}

void Reader::createTable() {
    if (m_blockHasContent) {
        applyParagraph();
        m_cursor.insertBlock();
        m_blockHasContent = false;
    }
    // A table goes in after the paragraph before it; inserted into the empty paragraph
    // that follows that one, it would leave that paragraph in front of it. Not after a
    // header's or footer's paragraph, which leaves the body with the paragraph that ends it.
    // Not after a table just closed either: the paragraph before is its last cell's.
    const QTextBlock previous = m_cursor.block().previous();
    const QTextFrame* frame = m_cursor.currentFrame();
    const auto* cellOf = qobject_cast<const QTextTable*>(frame);
    const bool sameFlow =
        previous.isValid() && m_cursor.position() != m_afterTable &&
        QTextCursor(previous).currentFrame() == frame &&
        (!cellOf || cellOf->cellAt(previous.position()) == cellOf->cellAt(m_cursor.position()));
    if (sameFlow && m_cursor.block().length() == 1 &&
        terdoc::paragraphAttributes(previous.blockFormat()).placement == m_state.placement) {
        m_cursor.deletePreviousChar();
    } else if (m_state.placement != 0 && !cellOf && m_cursor.block().length() == 1) {
        markTableOpening();
    }
    if (m_cursor.block().blockNumber() == 0) {
        // The document opens with a table: its first paragraph, before the table, holds the
        // first section's page set-up as it would otherwise have.
        QTextBlockFormat first = m_cursor.blockFormat();
        terdoc::setPageSetup(first, m_sectionSetup);
        m_cursor.setBlockFormat(first);
    }
    QTextTableFormat format;
    terdoc::collapseBorders(format);
    format.setCellPadding(0);
    format.setCellSpacing(0);
    m_table = m_cursor.insertTable(1, std::max<int>(1, int(m_rowDef.size())), format);
    m_row = 0;
    m_column = 0;
    m_rowPending = false;
    m_cellOpen = true;
    m_tableRows.clear();
    m_gridEdges.clear();
    startRowGrid();
    m_cursor = m_table->cellAt(0, gridColumnOf(0)).firstCursorPosition();
}

// A header or footer that opens with a table: the paragraph Qt keeps before the table is the
// header's, and starts the section when one is due, so that the header stays with its section.
void Reader::markTableOpening() {
    QTextBlockFormat format = m_cursor.blockFormat();
    terdoc::ParagraphAttributes a = terdoc::paragraphAttributes(format);
    a.placement = m_state.placement;
    a.variant = m_state.variant;
    terdoc::setParagraphAttributes(format, a);
    if (m_sectionPending && m_cursor.block().blockNumber() != 0) {
        format.setProperty(terdoc::kSectionBreakProperty, true);
        terdoc::setPageSetup(format, m_sectionSetup);
        m_sectionPending = false;
    }
    m_cursor.setBlockFormat(format);
}

// The current table's cell that text goes into: the next one after a \cell, the first of a new
// row after a \row.
void Reader::ensureCell() {
    if (m_rowPending) {
        // Rows come in doubling batches: each batch makes Qt rebuild the table's grid, and one
        // row at a time would make long tables quadratic. endTable drops the rows not used.
        if (m_row + 1 >= m_table->rows()) m_table->appendRows(std::min(m_table->rows(), 512));
        ++m_row;
        m_column = 0;
        m_rowPending = false;
        m_cellOpen = false;
        startRowGrid();
    }
    if (!m_cellOpen) {
        const int column = gridColumnOf(m_column);
        if (column >= m_table->columns()) m_table->appendColumns(column + 1 - m_table->columns());
        m_cursor = m_table->cellAt(m_row, column).firstCursorPosition();
        m_cellOpen = true;
    }
}

// The edges of the row about to be read join the grid: a new edge splits a column, whose cells in
// the rows before reach over both halves.
void Reader::startRowGrid() {
    for (const CellDef& def : m_rowDef) {
        const auto at = std::lower_bound(m_gridEdges.begin(), m_gridEdges.end(), def.right);
        if (at != m_gridEdges.end() && *at == def.right) continue;
        if (int(m_gridEdges.size()) >= kMaxColumns * 2) return;
        const int split = int(at - m_gridEdges.begin());  // the column split in two
        m_gridEdges.insert(at, def.right);
        if (int(m_gridEdges.size()) <= m_table->columns()) continue;  // a column made for it
        if (split >= m_table->columns()) {
            m_table->appendColumns(1);
            continue;
        }
        m_table->insertColumns(split + 1, 1);  // the right half
        for (int r = 0; r < m_row; ++r) {
            const QTextTableCell cell = m_table->cellAt(r, split);
            if (cell.column() + cell.columnSpan() > split + 1) continue;  // Qt widened its span
            m_table->mergeCells(r, cell.column(), cell.rowSpan(), cell.columnSpan() + 1);
        }
    }
}

// The grid column where a cell of the current row begins; cells beyond the row's definitions
// follow its last one.
int Reader::gridColumnOf(int cell) const {
    if (m_rowDef.empty()) return cell;
    if (cell < int(m_rowDef.size())) return startColumn(m_gridEdges, m_rowDef, cell);
    return edgeColumn(m_gridEdges, m_rowDef.back().right) + 1 + cell - int(m_rowDef.size());
}

// Each cell of the row reaches over the grid columns up to its own right edge.
void Reader::mergeRowCells() {
    for (int c = 0; c < int(m_rowDef.size()); ++c) {
        const int first = startColumn(m_gridEdges, m_rowDef, c);
        const int last =
            std::min(edgeColumn(m_gridEdges, m_rowDef[c].right), m_table->columns() - 1);
        if (last > first) m_table->mergeCells(m_row, first, 1, last - first + 1);
    }
}

void Reader::endCell() {
    if (m_column >= kMaxColumns) return;
    ensureTable();
    applyParagraph();
    m_blockHasContent = false;
    ++m_column;
    m_cellOpen = false;
}

void Reader::endRow() {
    if (!m_table) return;
    if (m_rowPending) ensureTable();  // a row without cells
    if (m_tableRows.size() <= size_t(m_row)) m_tableRows.resize(m_row + 1);
    m_tableRows[m_row] = m_rowDef;
    if (m_gridEdges.empty()) startRowGrid();  // a nested row has its definition after its cells
    mergeRowCells();
    for (size_t c = 0; c < m_rowDef.size() && gridColumnOf(int(c)) < m_table->columns(); ++c) {
        const CellDef& def = m_rowDef[c];
        const bool bordered = def.borders[0] || def.borders[1] || def.borders[2] || def.borders[3];
        if (!def.valign && !bordered) continue;
        QTextTableCell cell = m_table->cellAt(m_row, gridColumnOf(int(c)));
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        constexpr QTextCharFormat::VerticalAlignment kAlign[] = {
            QTextCharFormat::AlignTop, QTextCharFormat::AlignMiddle, QTextCharFormat::AlignBottom};
        if (def.valign) format.setVerticalAlignment(kAlign[def.valign]);
        if (bordered) {
            terdoc::setCellBorders(format, def.borders);
        }
        cell.setFormat(format);
    }
    m_rowPending = true;
    m_cellOpen = false;
}

void Reader::endTable() {
    while (m_table) closeTable();
}

void Reader::closeTablesTo(int depth) {
    while (tableDepth() > depth) closeTable();
}

// A table inside the current cell of the current one.
void Reader::openNestedTable() {
    ensureCell();
    m_outerTables.push_back({m_table, m_row, m_column, m_rowPending, m_cellOpen,
                             std::move(m_rowDef), std::move(m_tableRows), std::move(m_gridEdges)});
    m_table = nullptr;
    m_rowDef.clear();
    m_tableRows.clear();
    m_gridEdges.clear();
    createTable();
}

void Reader::closeTable() {
    QTextTable* table = m_table;
    m_table = nullptr;
    const int used = m_rowPending || m_cellOpen || m_column > 0 ? m_row + 1 : std::max(1, m_row);
    if (table->rows() > used) table->removeRows(used, table->rows() - used);
    // Column widths come from the grid of every row's edges.
    if (!m_gridEdges.empty() && int(m_gridEdges.size()) == table->columns()) {
        QVariantList widths;
        QList<QTextLength> lengths;
        int left = 0;
        for (const int edge : m_gridEdges) {
            const int width = std::max(0, edge - left);
            left = std::max(left, edge);
            widths.append(width);
            lengths.append(QTextLength(QTextLength::FixedLength, terdoc::twipsToLayout(width)));
        }
        QTextTableFormat format = table->format();
        format.setProperty(terdoc::kColumnWidthsProperty, widths);
        format.setColumnWidthConstraints(lengths);
        table->setFormat(format);
    }
    // Merged cells, once every row is in place; a cell's place is its left edge in the grid.
    const auto gridStart = [this](const std::vector<CellDef>& row, int c) {
        return startColumn(m_gridEdges, row, c);
    };
    const auto gridEnd = [this](const std::vector<CellDef>& row, int c) {  // one past its last
        return edgeColumn(m_gridEdges, row[c].right) + 1;
    };
    const int rows = std::min<int>(table->rows(), int(m_tableRows.size()));
    for (int r = 0; r < rows; ++r) {
        const auto& row = m_tableRows[r];
        for (int c = 0; c < int(row.size()); ++c) {
            if (!row[c].mergeFirst && !row[c].vmergeFirst) continue;
            const int start = gridStart(row, c);
            if (start >= table->columns()) continue;
            int span = 1;
            while (row[c].mergeFirst && c + span < int(row.size()) && row[c + span].merged) ++span;
            const int end = gridEnd(row, c + span - 1);
            int down = 1;
            while (row[c].vmergeFirst && r + down < rows) {
                const auto& below = m_tableRows[r + down];
                int under = 0;
                while (under < int(below.size()) && gridStart(below, under) < start) ++under;
                if (under >= int(below.size()) || gridStart(below, under) != start ||
                    !below[under].vmerged)
                    break;
                ++down;
            }
            if (end - start > 1 || down > 1) {
                const QTextTableCell cell = table->cellAt(r, start);
                const int across = std::max(end - start, cell.columnSpan());
                if (across > 1 || down > 1) table->mergeCells(r, start, down, across);
            }
        }
    }
    m_cursor.setPosition(table->lastPosition() + 1);
    m_afterTable = m_cursor.position();
    m_blockHasContent = !m_cursor.block().text().isEmpty();
    m_tableRows.clear();
    m_rowDef.clear();
    m_gridEdges.clear();
    if (m_outerTables.empty()) return;
    // Back in the cell of the table around it.
    OuterTable& outer = m_outerTables.back();
    m_table = outer.table;
    m_row = outer.row;
    m_column = outer.column;
    m_rowPending = outer.rowPending;
    m_cellOpen = outer.cellOpen;
    m_rowDef = std::move(outer.rowDef);
    m_tableRows = std::move(outer.tableRows);
    m_gridEdges = std::move(outer.gridEdges);
    m_outerTables.pop_back();
}

}  // namespace rtf
