#include "terdoc/placement.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <vector>

#include "terdoc/document.h"
#include "terdoc/formats.h"
#include "terdoc/properties.h"

namespace terdoc {

namespace {

// The top-level paragraphs of the first section.
std::vector<QTextBlock> firstSection(QTextDocument& text) {
    std::vector<QTextBlock> blocks;
    for (auto it = text.rootFrame()->begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        if (!block.isValid()) continue;
        if (block.blockNumber() > 0 && startsSection(block)) break;
        blocks.push_back(block);
    }
    return blocks;
}

void setPlacement(QTextBlockFormat& format, unsigned placement) {
    ParagraphAttributes a = paragraphAttributes(format);
    a.placement = placement;
    setParagraphAttributes(format, a);
}

}  // namespace

void extractPlacement(Document& document, unsigned placement, QTextDocument& target) {
    QTextDocument& text = document.text();
    target.clear();
    QTextCursor out(&target);
    const QTextBlock firstBlock = text.begin();
    const QTextBlockFormat setupHolder = firstBlock.blockFormat();
    std::vector<std::pair<int, int>> ranges;  // start, length with the paragraph end
    bool first = true;
    for (const QTextBlock& block : firstSection(text)) {
        const ParagraphAttributes attributes = paragraphAttributes(block.blockFormat());
        if (attributes.placement != placement || attributes.variant != kHeaderDefault) continue;
        QTextBlockFormat format = block.blockFormat();
        setPlacement(format, 0);
        if (first)
            out.setBlockFormat(format);
        else
            out.insertBlock(format, block.charFormat());
        out.setBlockCharFormat(block.charFormat());
        first = false;
        QTextCursor selection(block);
        selection.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        if (selection.hasSelection()) out.insertFragment(selection.selection());
        ranges.emplace_back(block.position(), block.length());
    }
    if (ranges.empty()) return;
    QTextCursor edit(&text);
    edit.beginEditBlock();
    for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) {
        edit.setPosition(it->first);
        const bool last = it->first + it->second >= text.characterCount();
        if (last && it->first > 0) edit.setPosition(it->first - 1);
        edit.setPosition(last ? it->first + it->second - 1 : it->first + it->second,
                         QTextCursor::KeepAnchor);
        edit.removeSelectedText();
    }
    // The section's set-up rode on its first paragraph; it goes to the new first one.
    QTextCursor start(&text);
    QTextBlockFormat format = start.blockFormat();
    setPageSetup(format, pageSetupOf(setupHolder));
    format.clearProperty(kSectionBreakProperty);
    start.setBlockFormat(format);
    edit.endEditBlock();
}

void insertPlacement(Document& document, unsigned placement, const QTextDocument& source) {
    if (source.isEmpty()) return;
    QTextDocument& text = document.text();
    QTextCursor cursor(&text);
    cursor.beginEditBlock();
    const QTextBlockFormat setupHolder = text.begin().blockFormat();
    // A paragraph break at the start leaves an empty first paragraph to fill.
    for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
        cursor.insertBlock(cursor.blockFormat(), cursor.charFormat());
        cursor.movePosition(QTextCursor::PreviousBlock);
        QTextBlockFormat format = block.blockFormat();
        setPlacement(format, placement);
        cursor.setBlockFormat(format);
        cursor.setBlockCharFormat(block.charFormat());
        QTextCursor selection(block);
        selection.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        if (selection.hasSelection()) cursor.insertFragment(selection.selection());
        cursor.movePosition(QTextCursor::NextBlock);
    }
    QTextCursor start(&text);
    QTextBlockFormat format = start.blockFormat();
    setPageSetup(format, pageSetupOf(setupHolder));
    start.setBlockFormat(format);
    cursor.endEditBlock();
}

}  // namespace terdoc
