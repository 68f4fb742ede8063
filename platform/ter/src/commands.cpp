#include "commands.h"

#include "notes_pane.h"
#include "operations.h"
#include "page_view.h"
#include "window.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace ter {

namespace {

using Rule = bool (*)(TerWindow&);
using Action = bool (*)(TerWindow&);

bool always(TerWindow&) {
    return true;
}
bool never(TerWindow&) {
    return false;
}
bool editable(TerWindow& w) {
    return w.editable();
}
bool hasSelection(TerWindow& w) {
    return w.cursor().hasSelection();
}
bool canCut(TerWindow& w) {
    return w.editable() && hasSelection(w);
}
bool canPasteHere(TerWindow& w) {
    return w.editable() && canPaste();
}
bool inTable(TerWindow& w) {
    return currentTable(w) != nullptr;
}
bool editableInTable(TerWindow& w) {
    return w.editable() && inTable(w);
}
bool editableBody(TerWindow& w) {
    return w.editable() && w.target() == Target::Body && !inTable(w);
}
bool hasText(TerWindow& w) {
    return w.map().terLength() > 0;
}
bool canUndo(TerWindow& w) {
    return w.editable() && w.document()->isUndoAvailable();
}
bool canRedo(TerWindow& w) {
    return w.editable() && w.document()->isRedoAvailable();
}
bool changeAtCaretResolvable(TerWindow& w) {
    std::vector<ChangeSpan> changes = trackedChanges(*w.document());
    return !w.tracksChanges() && w.editable() && changeAtCaret(w, changes);
}
// Accepting or rejecting every change works while changes are tracked, too: resolving them is
// not an edit that tracking records.
bool anyChangeResolvable(TerWindow& w) {
    return w.editable() && !trackedChanges(*w.document()).empty();
}

template <UINT Bits>
bool styleOn(TerWindow& w) {
    return (caretStyle(w) & Bits) == Bits;
}
template <UINT Bits>
bool toggleStyle(TerWindow& w) {
    return setCharStyle(w, Bits, !styleOn<Bits>(w));
}
template <UINT Flag>
bool alignmentIs(TerWindow& w) {
    const UINT flags = paraFlags(w.cursor().block(), false, false) & kParaAlignMask;
    return flags == Flag;
}
template <UINT Flag>
bool align(TerWindow& w) {
    return setParaFlags(w, Flag, true);
}
template <int Command>
bool optionOn(TerWindow& w) {
    return w.options().isOn(Command);
}
template <int Command>
bool toggleOption(TerWindow& w) {
    w.options().switchOn(Command, !w.options().isOn(Command));
    return true;
}
template <QTextCursor::MoveOperation Move>
bool moveCaret(TerWindow& w) {
    w.edit()->moveCursor(Move);
    return true;
}

bool selectAll(TerWindow& w) {
    QTextCursor cursor(w.document());
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    w.setCursor(cursor);
    return true;
}
bool cut(TerWindow& w) {
    QTextCursor cursor = w.cursor();
    // A selection that may not go is refused before anything is copied.
    if (w.selectionTouchesProtected(cursor) || w.askedSelection().cutsTable(cursor))
        return w.deleteSelectionChecked(cursor);
    w.edit()->copy();
    return w.deleteSelectionChecked(cursor);
}
bool copy(TerWindow& w) {
    w.edit()->copy();
    return true;
}
bool pasteRich(TerWindow& w) {
    return paste(w, false);
}
bool undo(TerWindow& w) {
    w.document()->undo();
    return true;
}
bool redo(TerWindow& w) {
    w.document()->redo();
    return true;
}
bool indent(TerWindow& w) {
    return changeIndent(w, 720, 0, 0);
}
bool unindent(TerWindow& w) {
    return changeIndent(w, -720, 0, 0);
}
bool headerFooterOn(TerWindow& w) {
    return w.headerFooterMode();
}
bool toggleHeaderFooter(TerWindow& w) {
    w.setHeaderFooterMode(!w.headerFooterMode());
    return true;
}
bool insertRowAbove(TerWindow& w) {
    return insertTableRows(w, false);
}
bool insertColumnLeft(TerWindow& w) {
    return insertTableCols(w, false, 1);
}
bool pageNumber(TerWindow& w) {
    return insertPageField(w, 1);
}
bool pageCount(TerWindow& w) {
    return insertPageField(w, 2);
}
bool footnotesShown(TerWindow& w) {
    return w.footnotesShown();
}
bool toggleFootnotes(TerWindow& w) {
    w.setFootnotesShown(!w.footnotesShown());
    return true;
}
bool endnotesShown(TerWindow& w) {
    return w.endnotesShown();
}
bool toggleEndnotes(TerWindow& w) {
    w.setEndnotesShown(!w.endnotesShown());
    return true;
}
bool pageMode(TerWindow& w) {
    return w.pageMode();
}
bool togglePageMode(TerWindow& w) {
    w.setPageMode(!w.pageMode());
    return true;
}
bool spellLive(TerWindow& w) {
    return w.liveSpelling();
}
bool toggleSpellLive(TerWindow& w) {
    w.setLiveSpelling(!w.liveSpelling());
    return true;
}
bool tracking(TerWindow& w) {
    return w.tracksChanges();
}
bool toggleTracking(TerWindow& w) {
    w.setTrackChanges(!w.tracksChanges());
    return true;
}
bool repaginate(TerWindow& w) {
    w.invalidate();
    w.repaintNow();
    return true;
}
bool acceptChange(TerWindow& w) {
    return resolveChangeAtCaret(w, true);
}
bool rejectChange(TerWindow& w) {
    return resolveChangeAtCaret(w, false);
}
bool acceptAll(TerWindow& w) {
    return resolveAllChanges(w, true);
}
bool rejectAll(TerWindow& w) {
    return resolveAllChanges(w, false);
}
// A command that only reports a state through its enabled rule: running it does nothing, and
// says so.
bool stateOnly(TerWindow&) {
    return false;
}

struct Command {
    int number;
    Rule enabled;
    Rule checked;
    Action run;
};

// Every numbered command of the control, once.
const Command kCommands[] = {
    {ID_LINE_BEGIN, always, never, moveCaret<QTextCursor::StartOfLine>},
    {ID_LINE_END, always, never, moveCaret<QTextCursor::EndOfLine>},
    {ID_DOC_BEGIN, always, never, moveCaret<QTextCursor::Start>},
    {ID_DOC_END, always, never, moveCaret<QTextCursor::End>},
    {ID_SELECT_ALL, hasText, never, selectAll},
    {ID_CUT, canCut, never, cut},
    {ID_COPY, hasSelection, never, copy},
    {ID_PASTE, canPasteHere, never, pasteRich},
    {ID_PASTE_SPECIAL, canPasteHere, never, pasteSpecial},
    {ID_INSERT_PICTURE, editable, never, insertPictureAsked},
    {ID_EMBEDDED_OBJECTS, always, optionOn<ID_EMBEDDED_OBJECTS>, toggleOption<ID_EMBEDDED_OBJECTS>},
    {ID_FILE_COMMANDS, always, optionOn<ID_FILE_COMMANDS>, toggleOption<ID_FILE_COMMANDS>},
    {ID_UNDO, canUndo, never, undo},
    {ID_REDO, canRedo, never, redo},
    {ID_PRINT, always, never, printPages},
    {ID_PRINT_PREVIEW, always, never, previewPages},
    {ID_BOLD, editable, styleOn<kStyleBold>, toggleStyle<kStyleBold>},
    {ID_UNDERLINE, editable, styleOn<kStyleUnderline>, toggleStyle<kStyleUnderline>},
    {ID_ITALIC, editable, styleOn<kStyleItalic>, toggleStyle<kStyleItalic>},
    {ID_STRIKE, editable, styleOn<kStyleStrike>, toggleStyle<kStyleStrike>},
    {ID_SENSITIVE, editable, styleOn<kStyleSensitive>, toggleStyle<kStyleSensitive>},
    {ID_CENTER, editable, alignmentIs<kParaCentre>, align<kParaCentre>},
    {ID_RIGHT_JUSTIFY, editable, alignmentIs<kParaRight>, align<kParaRight>},
    {ID_JUSTIFY, editable, alignmentIs<kParaJustify>, align<kParaJustify>},
    {ID_LEFT_JUSTIFY, editable, alignmentIs<kParaLeft>, align<kParaLeft>},
    {ID_INDENT, editable, never, indent},
    {ID_UNINDENT, editable, never, unindent},
    {ID_PAGE_BREAK, editableBody, never, insertPageBreak},
    {ID_SHOW_HIDDEN, always, optionOn<ID_SHOW_HIDDEN>, toggleOption<ID_SHOW_HIDDEN>},
    {ID_FIELD_NAMES, always, optionOn<ID_FIELD_NAMES>, toggleOption<ID_FIELD_NAMES>},
    {ID_WORD_WRAP, always, optionOn<ID_WORD_WRAP>, toggleOption<ID_WORD_WRAP>},
    {ID_SMART_QUOTES, always, optionOn<ID_SMART_QUOTES>, toggleOption<ID_SMART_QUOTES>},
    {ID_EDIT_HDR_FTR, always, headerFooterOn, toggleHeaderFooter},
    {ID_INSERT_ROW, editableInTable, never, insertRowAbove},
    {ID_INSERT_COLUMN, editableInTable, never, insertColumnLeft},
    {ID_SPLIT_CELL, editableInTable, never, splitCell},
    {ID_MERGE_CELLS, editableInTable, never, mergeCells},
    {ID_IN_TABLE, inTable, never, stateOnly},
    {ID_PAGE_NUMBER, editable, never, pageNumber},
    {ID_PAGE_COUNT, editable, never, pageCount},
    {ID_FOOTNOTE_VIEW, always, footnotesShown, toggleFootnotes},
    {ID_ENDNOTE_VIEW, always, endnotesShown, toggleEndnotes},
    {ID_SPELL_CHECK, hasText, never, runSpellCheck},
    {ID_PAGE_MODE, always, pageMode, togglePageMode},
    {ID_SPELL_LIVE, always, spellLive, toggleSpellLive},
    {ID_TRACK_CHANGES, editable, tracking, toggleTracking},
    {ID_REPAGINATE, always, never, repaginate},
    {ID_ACCEPT_CHANGE, changeAtCaretResolvable, never, acceptChange},
    {ID_REJECT_CHANGE, changeAtCaretResolvable, never, rejectChange},
    {ID_ACCEPT_ALL, anyChangeResolvable, never, acceptAll},
    {ID_REJECT_ALL, anyChangeResolvable, never, rejectAll},
};

const Command* find(int number) {
    const auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                                 [number](const Command& c) { return c.number == number; });
    return it == std::end(kCommands) ? nullptr : it;
}

}  // namespace

bool commandKnown(int command) {
    return find(command) != nullptr;
}

bool commandEnabled(TerWindow& window, int command) {
    const Command* entry = find(command);
    return entry && entry->enabled(window);
}

bool commandChecked(TerWindow& window, int command) {
    const Command* entry = find(command);
    return entry && entry->checked(window);
}

bool runCommand(TerWindow& window, int command) {
    const Command* entry = find(command);
    if (!entry || !entry->enabled(window)) return false;
    const bool changed = entry->run(window);
    window.invalidate();
    window.repaintNow();
    return changed;
}

int commandCount() {
    return static_cast<int>(std::size(kCommands));
}

}  // namespace ter
