#include <QTextTable>

#include "terdoc/properties.h"
#include "writer_impl.h"

namespace rtf {

namespace {

constexpr int kDefaultTableWidth = 8640;  // twips across the columns of a table without widths

QList<int> columnWidths(const QTextTable* table) {
    QList<int> widths;
    for (const QVariant& w : table->format().property(terdoc::kColumnWidthsProperty).toList())
        widths.append(w.toInt());
    const int columns = table->columns();
    while (widths.size() < columns) widths.append(kDefaultTableWidth / columns);
    return widths;
}

}  // namespace

void Writer::writeTable(QTextTable* table) {
    const QList<int> widths = columnWidths(table);
    for (int r = 0; r < table->rows(); ++r) {
        word("trowd");
        int right = 0;
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            const bool origin = cell.row() == r && cell.column() == c;
            if (cell.row() < r) word("clvmrg");
            if (origin && cell.rowSpan() > 1) word("clvmgf");
            if (cell.column() < c) word("clmrg");
            if (origin && cell.columnSpan() > 1) word("clmgf");
            const QTextTableCellFormat format = cell.format().toTableCellFormat();
            if (format.verticalAlignment() == QTextCharFormat::AlignMiddle) word("clvertalc");
            if (format.verticalAlignment() == QTextCharFormat::AlignBottom) word("clvertalb");
            const QVariantList borders = format.property(terdoc::kCellBordersProperty).toList();
            static constexpr const char* kSides[] = {"clbrdrt", "clbrdrb", "clbrdrl", "clbrdrr"};
            for (int side = 0; side < 4 && side < borders.size(); ++side) {
                if (!borders[side].toInt()) continue;
                word(kSides[side]);
                word("brdrs");
                word("brdrw", borders[side].toInt());
            }
            right += widths[c];
            word("cellx", right);
        }
        raw("\n");
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (cell.row() != r || cell.column() != c) {
                word("pard");
                word("intbl");
                word("cell");
                continue;
            }
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                const QTextBlock block = it.currentBlock();
                if (!block.isValid()) continue;  // tables inside cells are not kept
                auto next = it;
                ++next;
                writeParagraph(block, next.atEnd() ? "cell" : "par", true);
            }
        }
        word("row");
        raw("\n");
    }
}

}  // namespace rtf
