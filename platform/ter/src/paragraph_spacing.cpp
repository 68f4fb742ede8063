#include "paragraph_spacing.h"

#include "terdoc/properties.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace ter {

namespace {

// The previous paragraph of the same flow: of the body, of one frame, or of one table cell.
bool followsInItsFlow(const QTextDocument& copy, const QTextBlock& previous,
                      const QTextBlock& block) {
    const QTextFrame* frame = copy.frameAt(block.position());
    if (copy.frameAt(previous.position()) != frame) return false;
    const auto* table = qobject_cast<const QTextTable*>(frame);
    return !table || table->cellAt(previous.position()) == table->cellAt(block.position());
}

}  // namespace

void addUpSpacing(QTextDocument& copy, const QTextBlock& first, const QTextBlock& last) {
    const bool undo = copy.isUndoRedoEnabled();
    copy.setUndoRedoEnabled(false);
    QTextCursor edit(&copy);
    edit.beginEditBlock();  // the layout follows once
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        const QTextBlock previous = block.previous();
        if (previous.isValid() && followsInItsFlow(copy, previous, block)) {
            const int after = previous.blockFormat().intProperty(terdoc::kSpaceAfterProperty);
            if (after > 0) {
                QTextBlockFormat format = block.blockFormat();
                const int before = format.intProperty(terdoc::kSpaceBeforeProperty);
                const double sum = terdoc::twipsToLayout(before + after);
                if (format.topMargin() != sum) {
                    format.setTopMargin(sum);
                    QTextCursor(block).setBlockFormat(format);
                }
            }
        }
        if (block == last) break;
    }
    edit.endEditBlock();
    copy.setUndoRedoEnabled(undo);
}

void addUpSpacing(QTextDocument& copy) {
    addUpSpacing(copy, copy.begin(), copy.lastBlock());
}

}  // namespace ter
