#include <QTextTable>
#include <algorithm>
#include <set>

#include "docx_reader.h"
#include "terdoc/formats.h"
#include "terdoc/properties.h"

namespace rtf::docx {

using namespace terdoc;

namespace {

// As many columns as the control's tables hold. Cells beyond them join the last one, so that
// their text stays and a long first row cannot make every row as wide.
constexpr int kMaxColumns = 63;

struct CellInfo {
    int row = 0, column = 0, span = 1;
    bool continues = false;  // a vertically merged cell below the one that starts the merge
    bool restarts = false;
    int valign = 0;  // 0 top, 1 centre, 2 bottom
    Borders borders;
};

void readCellProps(QXmlStreamReader& xml, CellInfo& cell) {
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QLatin1String("gridSpan"))
            cell.span = std::clamp(intAttribute(xml, "val", 1), 1, kMaxColumns);
        if (name == QLatin1String("vMerge")) {
            cell.restarts = attribute(xml, "val") == QLatin1String("restart");
            cell.continues = !cell.restarts;
        }
        if (name == QLatin1String("vAlign")) {
            const QString v = attribute(xml, "val");
            cell.valign = v == QLatin1String("center") ? 1 : v == QLatin1String("bottom") ? 2 : 0;
        }
        if (name == QLatin1String("tcBorders"))
            cell.borders = readBorders(xml);
        else
            xml.skipCurrentElement();
    }
}

QVariantList gridWidths(QXmlStreamReader& xml) {
    QVariantList widths;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("gridCol") && widths.size() < kMaxColumns)
            widths.append(std::max(0, intAttribute(xml, "w")));
        xml.skipCurrentElement();
    }
    return widths;
}

QTextTable* newTable(QTextCursor& cursor, const QVariantList& widths) {
    QTextTableFormat format;
    collapseBorders(format);
    format.setCellPadding(0);
    format.setCellSpacing(0);
    format.setProperty(kColumnWidthsProperty, widths);
    QList<QTextLength> lengths;
    for (const QVariant& w : widths)
        lengths.append(QTextLength(QTextLength::FixedLength, twipsToLayout(w.toInt())));
    format.setColumnWidthConstraints(lengths);
    return cursor.insertTable(1, std::max<int>(1, int(widths.size())), format);
}

// A cell's borders: its own, else the table's outer ones on the table's edges and its inner
// ones elsewhere.
void setCellBorders(QTextTable& table, const CellInfo& c, const Borders& outer) {
    QTextTableCell cell = table.cellAt(c.row, c.column);
    const int lastRow = cell.row() + cell.rowSpan();
    const int lastColumn = cell.column() + cell.columnSpan();
    const std::optional<int> sides[4] = {
        c.borders.side[Borders::Top] ? c.borders.side[Borders::Top]
        : c.row == 0                 ? outer.side[Borders::Top]
                                     : outer.side[Borders::InsideH],
        c.borders.side[Borders::Bottom] ? c.borders.side[Borders::Bottom]
        : lastRow >= table.rows()       ? outer.side[Borders::Bottom]
                                        : outer.side[Borders::InsideH],
        c.borders.side[Borders::Left] ? c.borders.side[Borders::Left]
        : c.column == 0               ? outer.side[Borders::Left]
                                      : outer.side[Borders::InsideV],
        c.borders.side[Borders::Right]  ? c.borders.side[Borders::Right]
        : lastColumn >= table.columns() ? outer.side[Borders::Right]
                                        : outer.side[Borders::InsideV]};
    const int w[4] = {sides[0].value_or(0), sides[1].value_or(0), sides[2].value_or(0),
                      sides[3].value_or(0)};
    if (!(w[0] || w[1] || w[2] || w[3])) return;
    QTextTableCellFormat f = cell.format().toTableCellFormat();
    terdoc::setCellBorders(f, w);
    cell.setFormat(f);
}

void finishCells(QTextTable& table, const std::vector<CellInfo>& cells, const Borders& outer) {
    std::set<std::pair<int, int>> continuing;
    for (const CellInfo& c : cells)
        if (c.continues) continuing.insert({c.row, c.column});
    for (const CellInfo& c : cells) {
        if (c.continues) continue;
        int down = 1;
        if (c.restarts)
            while (continuing.count({c.row + down, c.column})) ++down;
        const int span = std::min(c.span, table.columns() - c.column);
        if (span > 1 || down > 1) table.mergeCells(c.row, c.column, down, span);
    }
    constexpr QTextCharFormat::VerticalAlignment kAlign[] = {
        QTextCharFormat::AlignTop, QTextCharFormat::AlignMiddle, QTextCharFormat::AlignBottom};
    for (const CellInfo& c : cells) {
        if (c.continues) continue;
        if (c.valign) {
            QTextTableCell cell = table.cellAt(c.row, c.column);
            QTextTableCellFormat f = cell.format().toTableCellFormat();
            f.setVerticalAlignment(kAlign[c.valign]);
            cell.setFormat(f);
        }
        setCellBorders(table, c, outer);
    }
}

}  // namespace

Borders Reader::tableBorders(QXmlStreamReader& xml) const {
    QString style;
    Borders direct;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("tblStyle")) style = attribute(xml, "val");
        if (xml.name() == QLatin1String("tblBorders"))
            direct = readBorders(xml);
        else
            xml.skipCurrentElement();
    }
    Borders borders = m_styles.tableBorders(style);
    borders.overlay(direct);
    return borders;
}

void Reader::readTable(QXmlStreamReader& xml, const Relations& rels, unsigned placement) {
    const bool nested = m_inTable;  // a table inside a cell, after the cell's paragraphs
    if (m_sectionStarted) {
        // The section's set-up needs a paragraph of its own in front of the table.
        startParagraph();
        m_attributes = {};
        m_attributes.placement = placement;
        m_attributes.variant = placement ? m_variant : terdoc::kHeaderDefault;
        m_paragraphApplied = false;
        applyParagraph();
    }
    QVariantList widths;
    Borders borders;
    std::vector<CellInfo> cells;
    QTextTable* table = nullptr;
    int row = -1;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QLatin1String("tblGrid") && !table) {
            widths = gridWidths(xml);
            continue;
        }
        if (name == QLatin1String("tblPr") && !table) {
            borders = tableBorders(xml);
            continue;
        }
        if (name != QLatin1String("tr")) {
            xml.skipCurrentElement();
            continue;
        }
        if (!table)
            table = newTable(m_cursor, widths);
        else if (row + 1 >= table->rows())
            table->appendRows(std::min(table->rows(), 512));  // doubling keeps rows linear
        ++row;
        int column = 0;
        m_inTable = true;
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("tc")) {
                xml.skipCurrentElement();
                continue;
            }
            CellInfo cell{row, std::min(column, kMaxColumns - 1)};
            const bool overflow = column >= kMaxColumns;
            while (cell.column >= table->columns()) table->appendColumns(1);
            const QTextTableCell target = table->cellAt(row, cell.column);
            m_cursor = overflow ? target.lastCursorPosition() : target.firstCursorPosition();
            m_blockUsed = overflow;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("tcPr"))
                    readCellProps(xml, cell);
                else
                    readBlock(xml, rels, placement);
            }
            if (!overflow) cells.push_back(cell);
            column += cell.span;
            while (table->columns() < std::min(column, kMaxColumns)) table->appendColumns(1);
        }
        m_inTable = nested;
    }
    if (!table) return;
    if (table->rows() > row + 1) table->removeRows(row + 1, table->rows() - row - 1);
    const bool merges = std::any_of(cells.begin(), cells.end(),
                                    [](const CellInfo& c) { return c.span > 1 || c.restarts; });
    if (merges) flushBookmarks();
    finishCells(*table, cells, borders);
    m_cursor.setPosition(table->lastPosition() + 1);
    m_blockUsed = false;
}

}  // namespace rtf::docx
