#include "table_edges.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

namespace ter {

namespace {

// The keys that extend a selection, with the move that each makes.
struct SelectingKey {
    QKeySequence::StandardKey key;
    QTextCursor::MoveOperation move;
};
constexpr SelectingKey kSelectingKeys[] = {
    {QKeySequence::SelectNextChar, QTextCursor::NextCharacter},
    {QKeySequence::SelectPreviousChar, QTextCursor::PreviousCharacter},
    {QKeySequence::SelectNextWord, QTextCursor::NextWord},
    {QKeySequence::SelectPreviousWord, QTextCursor::PreviousWord},
    {QKeySequence::SelectNextLine, QTextCursor::Down},
    {QKeySequence::SelectPreviousLine, QTextCursor::Up},
    {QKeySequence::SelectStartOfLine, QTextCursor::StartOfLine},
    {QKeySequence::SelectEndOfLine, QTextCursor::EndOfLine},
    {QKeySequence::SelectStartOfBlock, QTextCursor::StartOfBlock},
    {QKeySequence::SelectEndOfBlock, QTextCursor::EndOfBlock},
    {QKeySequence::SelectStartOfDocument, QTextCursor::Start},
    {QKeySequence::SelectEndOfDocument, QTextCursor::End},
};

template <typename Visit>
void forEachTable(const QTextFrame& frame, Visit visit) {
    for (const QTextFrame* child : frame.childFrames()) {
        if (const auto* table = qobject_cast<const QTextTable*>(child)) visit(*table);
        forEachTable(*child, visit);
    }
}

}  // namespace

TableCover tableCover(const QTextDocument& document, int anchor, int position) {
    const int start = std::min(anchor, position);
    const int end = std::max(anchor, position);
    TableCover cover = TableCover::None;
    forEachTable(*document.rootFrame(), [&](const QTextTable& table) {
        const auto inside = [&](int at) {
            return at >= table.firstPosition() && at <= table.lastPosition();
        };
        if (start == end || inside(start) == inside(end)) return;
        // The end in the table covers all of it only from the table's far edge.
        const bool whole =
            inside(start) ? start == table.firstPosition() : end == table.lastPosition();
        if (!whole)
            cover = TableCover::Part;
        else if (cover == TableCover::None)
            cover = TableCover::Whole;
    });
    return cover;
}

bool stepCrossesTable(const QTextCursor& caret, QTextCursor::MoveOperation move) {
    QTextCursor step(caret);
    step.clearSelection();
    step.movePosition(move);
    const QTextTable* table = caret.currentTable();
    if (table && table == step.currentTable() && table->cellAt(caret) != table->cellAt(step))
        return true;
    return tableCover(*caret.document(), caret.position(), step.position()) != TableCover::None;
}

void AskedSelection::remember(const QTextCursor& result, int anchor, int position) {
    m_document = result.document();
    m_revision = m_document ? m_document->revision() : -1;
    m_anchor = anchor;
    m_position = position;
    m_seenAnchor = result.anchor();
    m_seenPosition = result.position();
}

bool AskedSelection::holds(const QTextCursor& cursor) const {
    return cursor.document() == m_document && m_document && m_document->revision() == m_revision &&
           cursor.anchor() == m_seenAnchor && cursor.position() == m_seenPosition;
}

void AskedSelection::followKey(const QTextCursor& before, const QTextCursor& after,
                               const QKeyEvent& key) {
    const auto it = std::find_if(std::begin(kSelectingKeys), std::end(kSelectingKeys),
                                 [&](const SelectingKey& k) { return key.matches(k.key); });
    if (it == std::end(kSelectingKeys) || !after.hasSelection()) return;
    // The caret alone makes the same move from the end as asked, without widening.
    QTextCursor moved(before.document());
    moved.setPosition(askedPosition(before));
    moved.movePosition(it->move);
    remember(after, after.anchor(), moved.position());
}

bool AskedSelection::cutsTable(const QTextCursor& cursor) const {
    if (!cursor.hasSelection() || !cursor.document()) return false;
    // The cursor keeps its own anchor as it was asked for; only its position is moved.
    const int anchor = holds(cursor) ? m_anchor : cursor.anchor();
    return tableCover(*cursor.document(), anchor, askedPosition(cursor)) == TableCover::Part;
}

}  // namespace ter
