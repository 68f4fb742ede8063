#include <QTextTable>
#include <algorithm>

#include "keywords.h"
#include "reader_impl.h"
#include "terdoc/properties.h"

namespace rtf {

namespace {

constexpr int kMaxColumns = 63;  // as many as RTF rows may hold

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
            // A border without a width is the thinnest one.
            if (!m_cellDef.borders[m_cellBorderSide]) m_cellDef.borders[m_cellBorderSide] = 1;
            return true;
        case kw_brdrw:
            if (m_cellBorderSide >= 0)
                m_cellDef.borders[m_cellBorderSide] = std::clamp(t.param, 1, 255);
            return true;
        case kw_cell:
            if (m_state.destination == Destination::Body) endCell();
            return true;
        case kw_row:
            if (m_state.destination == Destination::Body) endRow();
            return true;
        case kw_nestcell:
            character(QLatin1Char('\t'));
            return true;
        case kw_nestrow:
            endParagraph();
            return true;
        default:
            return false;
    }
}

void Reader::ensureTable() {
    if (!m_table) {
        if (m_blockHasContent) {
            applyParagraph();
            m_cursor.insertBlock();
            m_blockHasContent = false;
        }
        // A table goes in after the paragraph before it; inserted into the empty paragraph
        // that follows that one, it would leave that paragraph in front of it. Not after a
        // header's or footer's paragraph, which leaves the body with the paragraph that ends it.
        const QTextBlock previous = m_cursor.block().previous();
        QTextFrame* root = m_document.text().rootFrame();
        if (previous.isValid() && QTextCursor(previous).currentFrame() == root &&
            m_cursor.currentFrame() == root && m_cursor.block().length() == 1 &&
            terdoc::paragraphAttributes(previous.blockFormat()).placement == m_state.placement) {
            m_cursor.deletePreviousChar();
        }
        QTextTableFormat format;
        format.setBorder(0);
        format.setCellPadding(0);
        format.setCellSpacing(0);
        m_table = m_cursor.insertTable(1, std::max<int>(1, int(m_rowDef.size())), format);
        m_row = 0;
        m_column = 0;
        m_rowPending = false;
        m_cellOpen = true;
        m_tableRows.clear();
        return;
    }
    if (m_rowPending) {
        // Rows come in doubling batches: each batch makes Qt rebuild the table's grid, and one
        // row at a time would make long tables quadratic. endTable drops the rows not used.
        if (m_row + 1 >= m_table->rows()) m_table->appendRows(std::min(m_table->rows(), 512));
        ++m_row;
        m_column = 0;
        m_rowPending = false;
        m_cellOpen = false;
    }
    if (!m_cellOpen) {
        if (m_column >= m_table->columns()) m_table->appendColumns(1);
        m_cursor = m_table->cellAt(m_row, m_column).firstCursorPosition();
        m_cellOpen = true;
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
    for (size_t c = 0; c < m_rowDef.size() && int(c) < m_table->columns(); ++c) {
        const CellDef& def = m_rowDef[c];
        const bool bordered = def.borders[0] || def.borders[1] || def.borders[2] || def.borders[3];
        if (!def.valign && !bordered) continue;
        QTextTableCell cell = m_table->cellAt(m_row, int(c));
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        constexpr QTextCharFormat::VerticalAlignment kAlign[] = {
            QTextCharFormat::AlignTop, QTextCharFormat::AlignMiddle, QTextCharFormat::AlignBottom};
        if (def.valign) format.setVerticalAlignment(kAlign[def.valign]);
        if (bordered) {
            format.setProperty(
                terdoc::kCellBordersProperty,
                QVariantList{def.borders[0], def.borders[1], def.borders[2], def.borders[3]});
            format.setTopBorder(terdoc::twipsToLayout(def.borders[0]));
            format.setBottomBorder(terdoc::twipsToLayout(def.borders[1]));
            format.setLeftBorder(terdoc::twipsToLayout(def.borders[2]));
            format.setRightBorder(terdoc::twipsToLayout(def.borders[3]));
        }
        cell.setFormat(format);
    }
    m_rowPending = true;
    m_cellOpen = false;
}

void Reader::endTable() {
    QTextTable* table = m_table;
    m_table = nullptr;
    const int used = m_rowPending || m_cellOpen || m_column > 0 ? m_row + 1 : std::max(1, m_row);
    if (table->rows() > used) table->removeRows(used, table->rows() - used);
    // Column widths come from the first row that defines them.
    for (const auto& row : m_tableRows) {
        if (row.empty()) continue;
        QVariantList widths;
        QList<QTextLength> lengths;
        int left = 0;
        for (const CellDef& def : row) {
            const int width = std::max(0, def.right - left);
            left = std::max(left, def.right);
            widths.append(width);
            lengths.append(QTextLength(QTextLength::FixedLength, terdoc::twipsToLayout(width)));
        }
        QTextTableFormat format = table->format();
        format.setProperty(terdoc::kColumnWidthsProperty, widths);
        if (lengths.size() == table->columns()) format.setColumnWidthConstraints(lengths);
        table->setFormat(format);
        break;
    }
    // Merged cells, once every row is in place.
    const int rows = std::min<int>(table->rows(), int(m_tableRows.size()));
    for (int r = 0; r < rows; ++r) {
        const auto& row = m_tableRows[r];
        for (int c = 0; c < int(row.size()) && c < table->columns(); ++c) {
            if (!row[c].mergeFirst && !row[c].vmergeFirst) continue;
            int span = 1;
            while (row[c].mergeFirst && c + span < int(row.size()) && row[c + span].merged) ++span;
            int down = 1;
            while (row[c].vmergeFirst && r + down < rows &&
                   size_t(c) < m_tableRows[r + down].size() && m_tableRows[r + down][c].vmerged)
                ++down;
            if (span > 1 || down > 1) table->mergeCells(r, c, down, span);
        }
    }
    m_cursor.setPosition(table->lastPosition() + 1);
    m_blockHasContent = !m_cursor.block().text().isEmpty();
    m_tableRows.clear();
    m_rowDef.clear();
}

}  // namespace rtf
