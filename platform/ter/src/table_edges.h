#pragma once
// Selections at a table's edge. A cursor whose selection has one end in a table and the other
// outside it takes in the whole table (QTextCursor moves the end that is in the table out to the
// table's edge), so a deletion would take all of it. The ends as they were asked for are
// remembered where a selection is made, and tell a part of a table from the whole of one.

#include <QTextCursor>

class QKeyEvent;
class QTextDocument;

namespace ter {

// How a selection from `anchor` to `position` stands to the tables of a document: with both
// ends outside a table or both inside it, it covers none of it (or whole cells, which the
// cursor keeps); with one end in a table it covers all of it or part of it.
enum class TableCover { None, Whole, Part };
TableCover tableCover(const QTextDocument& document, int anchor, int position);

// Whether moving the caret one step from `caret` goes into or out of a table, or from one cell
// to another, so that the character beside it cannot be deleted without taking the table or the
// text of both cells.
bool stepCrossesTable(const QTextCursor& caret, QTextCursor::MoveOperation move);

class AskedSelection {
public:
    // `result` is the cursor that asking for a selection from `anchor` to `position` gave.
    void remember(const QTextCursor& result, int anchor, int position);
    // After a key that the text edit handled: a key that extends the selection moves the end as
    // it was asked for, not the end the cursor widened.
    void followKey(const QTextCursor& before, const QTextCursor& after, const QKeyEvent& key);
    // The selection's anchor as it was asked for, where the cursor may have moved it.
    int askedAnchor(const QTextCursor& cursor) const {
        return holds(cursor) ? m_anchor : cursor.anchor();
    }
    // Whether the selection of `cursor`, as it was asked for, covers part of a table and text
    // outside it.
    bool cutsTable(const QTextCursor& cursor) const;

private:
    bool holds(const QTextCursor& cursor) const;
    int askedPosition(const QTextCursor& cursor) const {
        return holds(cursor) ? m_position : cursor.position();
    }

    const QTextDocument* m_document = nullptr;
    int m_revision = -1;
    int m_anchor = 0;  // as asked
    int m_position = 0;
    int m_seenAnchor = 0;  // as the cursor took them
    int m_seenPosition = 0;
};

}  // namespace ter
