#pragma once
// Operations shared by the entry points and the numbered commands.

#include "base/windows_types.h"

#include <QTextCharFormat>

#include <vector>

class QTextBlock;
class QTextDocument;
class QTextTable;

namespace ter {

class TerWindow;

// Character styles.
UINT styleBitsOf(const QTextCharFormat& format);
void applyStyleBits(QTextCharFormat& format, UINT bits, bool on);
bool setCharStyle(TerWindow& window, UINT bits, bool on);
UINT caretStyle(TerWindow& window);

// Paragraphs.
UINT paraFlags(const QTextBlock& block, bool header, bool footer);
bool setParaFlags(TerWindow& window, UINT flags, bool on);
bool changeIndent(TerWindow& window, int deltaLeft, int deltaRight, int deltaFirst);
bool insertPageBreak(TerWindow& window);

// Tables.
QTextTable* currentTable(TerWindow& window);
bool insertTableRows(TerWindow& window, bool after);
bool insertTableCols(TerWindow& window, bool after, int count);
bool splitCell(TerWindow& window);
bool mergeCells(TerWindow& window);

// Fields that show the page number (1) or the number of pages (2).
bool insertPageField(TerWindow& window, int kind);

// Pictures: asks for a file and inserts the picture at the caret; false when none was inserted.
bool insertPictureAsked(TerWindow& window);

// Output through the host's printer set-up: false when nothing was printed or shown.
bool printPages(TerWindow& window);
bool previewPages(TerWindow& window);

// Clipboard.
bool canPaste();
bool paste(TerWindow& window, bool plainText);
bool pasteSpecial(TerWindow& window);

// Tracked changes.
struct ChangeSpan {
    int start;
    int end;
    bool insertion;
};
std::vector<ChangeSpan> trackedChanges(const QTextDocument& document);
const ChangeSpan* changeAtCaret(TerWindow& window, std::vector<ChangeSpan>& changes);
bool resolveChangeAtCaret(TerWindow& window, bool accept);
bool resolveAllChanges(TerWindow& window, bool accept);  // asks, counts
bool goToChange(TerWindow& window, bool forward);

// Spelling.
bool runSpellCheck(TerWindow& window);
// A header or footer made after the switch was set is underlined as the others are.
void followLiveSpelling(const TerWindow& window, QTextDocument& document);

}  // namespace ter
