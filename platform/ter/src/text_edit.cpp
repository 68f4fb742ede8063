#include "commands.h"
#include "messages.h"
#include "window.h"

#include "framework/interaction.h"
#include "terdoc/formats.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextTable>
#include <QToolTip>

#include <algorithm>
#include <iterator>

namespace ter {

namespace {

bool isProtected(const QTextCharFormat& format) {
    return terdoc::styleBits(format) & kStyleProtected;
}

// Typing is refused where the characters on both sides of the caret are protected, or where the
// selection holds protected text.
bool typingRefused(TerWindow& window, const QTextCursor& cursor) {
    if (cursor.hasSelection()) return window.selectionTouchesProtected(cursor);
    QTextCursor after(cursor);
    if (!after.movePosition(QTextCursor::NextCharacter)) return false;
    return cursor.position() > 0 && isProtected(cursor.charFormat()) &&
           isProtected(after.charFormat());
}

// What the surface draws or is used with. Other events (the input method's queries after every
// change among them) are answered from what is there, so that a run of edits stays unlaid.
bool needsLayout(const QEvent& event) {
    static constexpr QEvent::Type kTypes[] = {QEvent::Paint,     QEvent::ToolTip,
                                              QEvent::DragEnter, QEvent::DragMove,
                                              QEvent::Drop,      QEvent::InputMethod};
    if (event.isInputEvent()) return true;  // keys, mouse, wheel, context menu
    return std::find(std::begin(kTypes), std::end(kTypes), event.type()) != std::end(kTypes);
}

// A resize or show can come in the middle of an edit of the document (a scroll bar that comes or
// goes as the text grows): handing the caret over then would free a cursor the document is still
// adjusting, so it waits for the event loop.
bool needsLayoutSoon(const QEvent& event) {
    return event.type() == QEvent::Resize || event.type() == QEvent::Show;
}

const QString kWordDelimiters = QStringLiteral(" \t.,;:!?¡¿()");

// The word that ends at the caret, when a delimiter is being typed after it.
void applyAutoCorrect(TerWindow& window, QTextCursor& cursor) {
    if (window.autoCorrect().isEmpty()) return;
    QTextCursor word(cursor);
    const QString blockText = cursor.block().text();
    int start = cursor.positionInBlock();
    while (start > 0 && !kWordDelimiters.contains(blockText.at(start - 1))) --start;
    const QString typed = blockText.mid(start, cursor.positionInBlock() - start);
    const QString replacement = window.autoCorrect().replacementOf(typed);
    if (replacement.isNull()) return;
    word.setPosition(cursor.block().position() + start);
    word.setPosition(cursor.position(), QTextCursor::KeepAnchor);
    word.insertText(replacement);
    cursor = word;
}

}  // namespace

TextEdit::TextEdit(TerWindow& owner) : QTextEdit(&owner), m_owner(owner) {
    setAcceptRichText(false);
}

void TextEdit::keyPressEvent(QKeyEvent* event) {
    handleKey(event);
}

namespace {

// Tab and Shift+Tab in a table go to the next and the previous cell, as in other word
// processors; past the table's last or first cell the caret stays.
bool moveToNeighbourCell(QTextCursor& cursor, const QKeyEvent& event) {
    const bool back = event.key() == Qt::Key_Backtab ||
                      (event.key() == Qt::Key_Tab && (event.modifiers() & Qt::ShiftModifier));
    if ((event.key() != Qt::Key_Tab && !back) ||
        (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    QTextTable* table = cursor.currentTable();
    if (!table) return false;
    const QTextTableCell cell = table->cellAt(cursor);
    int row = cell.row();
    int column = back ? cell.column() - 1 : cell.column() + cell.columnSpan();
    if (column >= table->columns()) {
        ++row;
        column = 0;
    } else if (column < 0) {
        --row;
        column = table->columns() - 1;
    }
    if (row < 0 || row >= table->rows()) return true;
    const QTextTableCell next = table->cellAt(row, column);
    cursor = next.firstCursorPosition();
    return true;
}

}  // namespace

void TextEdit::handleKey(QKeyEvent* event) {
    struct Binding {
        QKeySequence::StandardKey key;
        int command;
    };
    static const Binding kBindings[] = {
        {QKeySequence::Cut, ID_CUT},     {QKeySequence::Copy, ID_COPY},
        {QKeySequence::Paste, ID_PASTE}, {QKeySequence::Undo, ID_UNDO},
        {QKeySequence::Redo, ID_REDO},   {QKeySequence::SelectAll, ID_SELECT_ALL}};
    for (const Binding& binding : kBindings) {
        if (event->matches(binding.key)) {
            runCommand(m_owner, binding.command);
            return;
        }
    }
    if (event->key() == Qt::Key_Insert &&
        !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
        setOverwriteMode(!overwriteMode());
        return;
    }
    QTextCursor cursor = textCursor();
    if (moveToNeighbourCell(cursor, *event)) {
        setTextCursor(cursor);
        m_owner.setCursor(cursor);
        return;
    }
    const bool backspace = event->key() == Qt::Key_Backspace;
    const bool del = event->key() == Qt::Key_Delete;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString text = event->text();
    // A tab is typed like any character, so that the rules of protected text and tracked
    // changes hold for it too.
    const bool tab = event->key() == Qt::Key_Tab &&
                     !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool typing =
        !text.isEmpty() && (text.at(0).isPrint() || (tab && text == QLatin1String("\t")));
    if (!backspace && !del && !enter && !typing) {
        QTextEdit::keyPressEvent(event);
        m_owner.askedSelection().followKey(cursor, textCursor(), *event);
        return;
    }
    if (!m_owner.editable()) return;
    if (backspace || del) {
        if (!cursor.hasSelection()) {
            const int probe = backspace ? cursor.position() - 1 : cursor.position();
            if (probe < 0) return;
            if (const FieldSpan* field = m_owner.map().fieldAtQt(probe)) {
                cursor.setPosition(field->qtStart);
                cursor.setPosition(field->qtEnd, QTextCursor::KeepAnchor);
            } else if (stepCrossesTable(cursor, backspace ? QTextCursor::PreviousCharacter
                                                          : QTextCursor::NextCharacter)) {
                return;  // the character beside a table's edge would take the table with it
            } else {
                cursor.movePosition(
                    backspace ? QTextCursor::PreviousCharacter : QTextCursor::NextCharacter,
                    QTextCursor::KeepAnchor);
            }
        }
        if (!m_owner.mayDelete(cursor, MSG_CANNOT_DELETE_PROTECTED)) return;
        m_owner.deleteRange(cursor);
    } else {
        if (typingRefused(m_owner, cursor)) {
            framework::AfxMessageBox(m_owner.message(MSG_SELECTION_PROTECTED),
                                     framework::MB_OK | framework::MB_ICONEXCLAMATION);
            return;
        }
        if (cursor.hasSelection() && !m_owner.deleteSelectionChecked(cursor)) return;
        if (enter) {
            cursor.insertBlock();
        } else {
            if (kWordDelimiters.contains(text.at(0))) applyAutoCorrect(m_owner, cursor);
            if (overwriteMode() && !cursor.atBlockEnd())
                cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
            m_owner.insertPlainText(cursor, text);
        }
    }
    setTextCursor(cursor);
    m_owner.notifyChange();
}

void TextEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QMouseEvent mapped = unzoomed(*event);
    QTextEdit::mouseDoubleClickEvent(&mapped);
    m_owner.mouseNotification(kMouseDoubleClick, *viewport(), event->position().toPoint());
}

void TextEdit::mousePressEvent(QMouseEvent* event) {
    QMouseEvent mapped = unzoomed(*event);
    QTextEdit::mousePressEvent(&mapped);
    if (zoomed()) viewport()->update();
    if (event->modifiers() & Qt::ShiftModifier)
        rememberPointedSelection(event->position().toPoint());
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier))
        m_owner.activateLinkAt(positionAt(event->position().toPoint()));
}

bool TextEdit::event(QEvent* event) {
    if (needsLayout(*event)) m_owner.ensureLaidOut();
    if (needsLayoutSoon(*event)) m_owner.ensureLaidOutSoon();
    return QTextEdit::event(event);
}

bool TextEdit::viewportEvent(QEvent* event) {
    if (needsLayout(*event)) m_owner.ensureLaidOut();
    if (needsLayoutSoon(*event)) m_owner.ensureLaidOutSoon();
    if (event->type() != QEvent::ToolTip) return QTextEdit::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = m_owner.changeTip(positionAt(help->pos()));
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip, viewport());
    return true;
}

void TextEdit::contextMenuEvent(QContextMenuEvent* event) {
    m_owner.mouseNotification(kMouseRightClick, *viewport(), event->pos());
}

}  // namespace ter
