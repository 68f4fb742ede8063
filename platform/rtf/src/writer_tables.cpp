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

void Writer::writeRowDefinition(QTextTable* table, int r) {
    const QList<int> widths = columnWidths(table);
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
}

// The row's definition comes before its cells at depth 1; a nested row (\itap 2 and more) ends
// its cells with \nestcell and has its definition and \nestrow after them, with what readers
// without nested tables show in their place.
void Writer::writeTable(QTextTable* table, int depth) {
    const int outerDepth = m_tableDepth;
    m_tableDepth = depth;
    const bool nested = depth > 1;
    for (int r = 0; r < table->rows(); ++r) {
        if (!nested) {
            writeRowDefinition(table, r);
            raw("\n");
        }
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            const char* cellEnd = nested ? "nestcell" : "cell";
            if (cell.row() != r || cell.column() != c) {
                word("pard");
                word("intbl");
                if (nested) word("itap", depth);
                word(cellEnd);
                continue;
            }
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                if (auto* inner = qobject_cast<QTextTable*>(it.currentFrame())) {
                    writeTable(inner, depth + 1);
                    continue;
                }
                const QTextBlock block = it.currentBlock();
                if (!block.isValid()) continue;
                auto next = it;
                ++next;
                writeParagraph(block, next.atEnd() ? cellEnd : "par", true);
            }
        }
        if (nested) {
            raw("{\\*");
            word("nesttableprops");
            writeRowDefinition(table, r);
            word("nestrow");
            raw("}{");
            word("nonesttables");
            word("par");
            raw("}");
        } else {
            word("row");
        }
        raw("\n");
    }
    m_tableDepth = outerDepth;
}

}  // namespace rtf
