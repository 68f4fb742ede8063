#include <QImage>
#include <QTextBlock>
#include <QTextTable>
#include <algorithm>
#include <set>

#include "docx_reader.h"
#include "rtf/docx.h"
#include "terdoc/properties.h"

namespace rtf::docx {

void DocxReader::readTable(QXmlStreamReader& xml, const Relations& rels, unsigned placement) {
    if (m_depth > 0 && qobject_cast<QTextTable*>(m_cursor.currentFrame())) {
        readContainer(xml, rels, placement);  // a table inside a cell: its paragraphs only
        return;
    }
    QVariantList widths;
    struct Cell {
        int row, column, span;
        bool continues, restarts;
        int valign;
    };
    std::vector<Cell> cells;
    QTextTable* table = nullptr;
    int row = -1;
    // At the end of a used paragraph the table goes in after it; in an empty one Qt would keep
    // that paragraph in front of the table.
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QLatin1String("tblGrid")) {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("gridCol") && widths.size() < 63)
                    widths.append(std::max(0, intAttr(xml, "w")));
                skip(xml);
            }
            continue;
        }
        if (name != QLatin1String("tr")) {
            skip(xml);
            continue;
        }
        if (!table) {
            QTextTableFormat format;
            format.setBorder(0);
            format.setCellPadding(0);
            format.setCellSpacing(0);
            format.setProperty(kColumnWidthsProperty, widths);
            table = m_cursor.insertTable(1, std::max<int>(1, int(widths.size())), format);
        } else if (row + 1 >= table->rows()) {
            table->appendRows(std::min(table->rows(), 512));
        }
        ++row;
        int column = 0;
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("tc")) {
                skip(xml);
                continue;
            }
            Cell cell{row, column, 1, false, false, 0};
            if (column >= table->columns()) table->appendColumns(1);
            m_cursor = table->cellAt(row, column).firstCursorPosition();
            m_blockUsed = false;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("tcPr")) {
                    while (xml.readNextStartElement()) {
                        const auto p = xml.name();
                        if (p == QLatin1String("gridSpan"))
                            cell.span = std::clamp(intAttr(xml, "val", 1), 1, 63);
                        if (p == QLatin1String("vMerge")) {
                            cell.restarts = attr(xml, "val") == QLatin1String("restart");
                            cell.continues = !cell.restarts;
                        }
                        if (p == QLatin1String("vAlign"))
                            cell.valign = attr(xml, "val") == "center"   ? 1
                                          : attr(xml, "val") == "bottom" ? 2
                                                                         : 0;
                        skip(xml);
                    }
                } else if (xml.name() == QLatin1String("p")) {
                    ++m_depth;
                    readParagraph(xml, rels, placement);
                    --m_depth;
                } else if (xml.name() == QLatin1String("tbl")) {
                    ++m_depth;
                    readContainer(xml, rels, placement);
                    --m_depth;
                } else {
                    skip(xml);
                }
            }
            cells.push_back(cell);
            column += cell.span;
            while (column > table->columns() && table->columns() < 63) table->appendColumns(1);
        }
    }
    if (!table) return;
    if (table->rows() > row + 1) table->removeRows(row + 1, table->rows() - row - 1);
    for (const Cell& c : cells) {
        if (c.valign && c.column < table->columns()) {
            QTextTableCell cell = table->cellAt(c.row, c.column);
            QTextTableCellFormat f = cell.format().toTableCellFormat();
            f.setVerticalAlignment(c.valign == 1 ? QTextCharFormat::AlignMiddle
                                                 : QTextCharFormat::AlignBottom);
            cell.setFormat(f);
        }
    }
    std::set<std::pair<int, int>> continuing;
    for (const Cell& c : cells)
        if (c.continues) continuing.insert({c.row, c.column});
    for (const Cell& c : cells) {
        if (c.continues) continue;
        int down = 1;
        if (c.restarts)
            while (continuing.count({c.row + down, c.column})) ++down;
        const int span = std::min(c.span, table->columns() - c.column);
        if ((span > 1 || down > 1) && c.column < table->columns())
            table->mergeCells(c.row, c.column, down, span);
    }
    m_cursor.setPosition(table->lastPosition() + 1);
    m_blockUsed = false;
}

}  // namespace rtf::docx
