#pragma once
// The editing control's entry points. Positions are absolute character positions or line (the
// paragraph) and column; a field occupies name length + text length + 2 positions. Every entry
// point fails (0, FALSE or a negative position) on a handle that is not a live control.

#include "ter/constants.h"
#include "ter/types.h"

#include <QString>

namespace ter {

// ---- Window, binding, commands, state
BOOL TerRegisterClass();
// Creates a control window of a registered class (kTerClassName) with the style bits and the
// window identifier that the control uses for its edit-change notification.
HWND CreateTerWindow(const char* className, DWORD style, QWidget* parent, int id);
void DestroyTerWindow(HWND hwnd);
QWidget* TerWidget(HWND hwnd);  // the widget that a host puts in its layout
// The class's window procedure: runs WM_COMMAND numbered commands.
LRESULT TerWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
TerWindowProcType GetTerClassWindowProc();

DWORD SetTerFlags(HWND hwnd, BOOL set, DWORD flags);
DWORD SetTerFlags2(HWND hwnd, BOOL set, DWORD flags);
DWORD SetTerFlags3(HWND hwnd, BOOL set, DWORD flags);
DWORD SetTerFlags4(HWND hwnd, BOOL set, DWORD flags);
DWORD SetTerFlags5(HWND hwnd, BOOL set, DWORD flags);
BOOL SetTerCallback(HWND hwnd, TerCallbackProc proc);
BOOL SetTerUserData(HWND hwnd, void* data);
void* GetTerUserData(HWND hwnd);

int GetTerCommandEnable(HWND hwnd, int command);  // kCommandEnabled (0) when enabled
int GetTerCommandCheck(HWND hwnd, int command);   // kCommandChecked (8) when checked
int GetTerCommandState(HWND hwnd, int command);   // 1 on, 0 off
BOOL TerRunCommand(HWND hwnd, int command);
BOOL SetTerCommandFlag(HWND hwnd, int command, BOOL flag);
BOOL SetTerMessageText(HWND hwnd, int number, const QString& text);
QString GetTerMessageText(HWND hwnd, int number);
QString GetTerVersion();

struct TerState {
    int pageCount = 0;
    int currentPage = 0;  // from 1: the page the caret stands on (1 in a header or footer)
    int currentLine = 0;
    int currentColumn = 0;
    long textLength = 0;
    BOOL modified = FALSE;
    BOOL readOnly = FALSE;
};
BOOL GetTerState(HWND hwnd, TerState* state);
BOOL SetTerReadOnly(HWND hwnd, BOOL readOnly);
BOOL SetTerModified(HWND hwnd, BOOL modified);
BOOL GetTerModified(HWND hwnd);
BOOL TerAddAutoCorrect(HWND hwnd, const QString& word, const QString& replacement);
BOOL TerOwnsRightClick(HWND hwnd);
BOOL SetTerBackground(HWND hwnd, COLORREF colour, BOOL repaint);
int SetTerZoom(HWND hwnd, int percent);  // kZoomQuery gives the current zoom
BOOL TerRepaint(HWND hwnd, BOOL full);
BOOL TerReformat(HWND hwnd, BOOL repaint);
BOOL TerEnablePaint(HWND hwnd, BOOL enable);
BOOL TerEndUpdate(HWND hwnd);
int GetTerItemList(HWND hwnd);
BOOL TerClearItem(HWND hwnd, int index, int reserved);
long GetTerDocValue(HWND hwnd, int id);
long GetTerLineValue(HWND hwnd, long line, int id);
BOOL SetTerLanguage(HWND hwnd, int language);
int GetTerLanguage(HWND hwnd);
BOOL SetTerDefaultFont(HWND hwnd, const QString& face, int points);

// ---- Transfer and document information
BOOL SetTerSaveFormat(HWND hwnd, int format);
HGLOBAL TerSaveToMemory(HWND hwnd, long* length);
BOOL TerLoadFromMemory(HWND hwnd, HGLOBAL block, long length, const QString& name, BOOL repaint);
BOOL TerSaveToFile(HWND hwnd, const QString& file);
int GetTerDocInfo(HWND hwnd, int item, char* buffer, int size);  // length; buffer may be null
BOOL SetTerDocInfo(HWND hwnd, int item, const QString& text);

// ---- Fields
BOOL TerInsertField(HWND hwnd, const QString& name, const QString& text, BOOL repaint);
BOOL TerFindField(HWND hwnd, int mode, const QString& prefix, int reserved1, int reserved2);
// position: an absolute position, or kCurrentPosition for the caret.
inline constexpr long kCurrentPosition = -1;
int GetTerFieldText(HWND hwnd, long position, int item, char* buffer, int size);
int GetTerFieldTextAt(HWND hwnd, long line, int col, int item, char* buffer, int size);
BOOL TerDeleteField(HWND hwnd, BOOL repaint);

// ---- Caret, selection, positions, text
long GetTerCursorAbsPos(HWND hwnd);
BOOL SetTerCursorAbsPos(HWND hwnd, long position);
BOOL GetTerCursorPos(HWND hwnd, long* line, int* col);
BOOL SetTerCursorPos(HWND hwnd, long line, int col, BOOL repaint);
BOOL TerPosToLineCol(HWND hwnd, long position, long* line, int* col);
long TerLineColToPos(HWND hwnd, long line, int col);
BOOL TerPointToLineCol(HWND hwnd, int mode, int x, int y, long* line, int* col);
BOOL TerMoveToBoundary(HWND hwnd, int unit, int end, BOOL repaint);
BOOL TerRefreshCursor(HWND hwnd, BOOL full);
BOOL TerRevealCursor(HWND hwnd);
BOOL TerUpdateSelection(HWND hwnd);
BOOL GetTerSelection(HWND hwnd, long* line1, int* col1, long* line2, int* col2);
BOOL TerSelectRange(HWND hwnd, long line1, int col1, long line2, int col2, BOOL repaint);
BOOL TerDeselect(HWND hwnd, BOOL repaint);
BOOL TerDeleteSelection(HWND hwnd, BOOL repaint);
// The selection as NUL-terminated 8-bit text in a block the caller frees; length counts the NUL.
// Null (length 0) without a selection or when the block cannot be had.
HGLOBAL GetTerSelectedText(HWND hwnd, long* length);
BOOL TerInsertText(HWND hwnd, const QString& text, BOOL repaint);
long GetTerTextLength(HWND hwnd);
// Pages count from 1. A line's page is the one it begins on; a page's first line is the first
// that begins on it, or the one that runs on to it when none does, so that
// GetTerPageFirstLine(GetTerLinePage(line)) <= line.
int GetTerLinePage(HWND hwnd, long line);
long GetTerPageFirstLine(HWND hwnd, int page);
int GetTerDisplayColumn(HWND hwnd, long line, int col);

// ---- Character formatting
BOOL SetTerCharStyle(HWND hwnd, UINT bits, BOOL on, BOOL repaint);
BOOL SetTerFont(HWND hwnd, const QString& face, BOOL repaint);
BOOL SetTerPointSize(HWND hwnd, int points, BOOL repaint);
BOOL SetTerTextColor(HWND hwnd, COLORREF colour, BOOL repaint);
BOOL SetTerBkColor(HWND hwnd, COLORREF colour, BOOL repaint);
int GetTerInputFontId(HWND hwnd);
int GetTerFontId(HWND hwnd, long line, int col);
// A font's face name, NUL included, fills at most faceSize bytes (a longer name is cut); a
// buffer smaller than one byte is refused.
inline constexpr int kTerFaceNameSize = 32;
BOOL GetFontInfo(HWND hwnd, int fontId, char* face, int* points, UINT* style,
                 int faceSize = kTerFaceNameSize);
BOOL GetTerFontColors(HWND hwnd, int fontId, COLORREF* text, COLORREF* background);
BOOL TerChangeCase(HWND hwnd, BOOL upper, BOOL repaint);

// ---- Paragraph, lists
BOOL SetTerParaFmt(HWND hwnd, UINT flags, BOOL on, BOOL repaint);
BOOL TerGetParaInfo(HWND hwnd, long line, UINT* flags);
BOOL TerGetParaInfo4(HWND hwnd, long line, int* left, int* right, int* firstIndent, int* before,
                     int* after, int* exactSpacing, UINT* flags, int* spacingPercent);
BOOL TerSetParaSpacing2(HWND hwnd, int before, int after, int exact, int percent, BOOL repaint);
BOOL SetTerParaSpacing(HWND hwnd, int before, int after, int exact, BOOL repaint);
BOOL TerChangeParaIndent(HWND hwnd, int deltaLeft, int deltaRight, int deltaFirst, BOOL repaint);
BOOL SetTerParaIndent(HWND hwnd, int left, int right, int first);
// List and bullet of a paragraph (line -1: the caret's): 0 = none, otherwise its id.
int GetTerListInfo(HWND hwnd, int reserved, long line);
int GetTerBulletInfo(HWND hwnd, int reserved, long line);
BOOL SetTerBullets(HWND hwnd, BOOL on, int numbering, int level, int start, const QString& before,
                   const QString& after, const QString& bullet, BOOL repaint);

// ---- Tables
int TerInsertTable(HWND hwnd, int rows, int cols, BOOL repaint);
int TerInsertTableEx(HWND hwnd, int rows, int cols, int autofit, int reserved);
BOOL TerInsertTableCols(HWND hwnd, BOOL after, int count, BOOL repaint);
BOOL TerInsertTableRows(HWND hwnd, BOOL after, BOOL repaint);
BOOL TerGoToCell(HWND hwnd, int table, int row, int col, int reserved, BOOL repaint);
BOOL TerGoToCell(HWND hwnd, int table, int row, int col, BOOL repaint);
BOOL GetTerCellPos(HWND hwnd, int* row, int* col);
BOOL GetTerTableSize(HWND hwnd, int* rows, int* cols);
BOOL TerSelectTable(HWND hwnd, int table, BOOL repaint);
BOOL TerSelectColumn(HWND hwnd, BOOL repaint);
BOOL TerSelectRow(HWND hwnd, BOOL repaint);
BOOL TerSelectCell(HWND hwnd, BOOL repaint);
BOOL TerDeleteCells(HWND hwnd, int what, BOOL repaint);
BOOL TerSplitCell(HWND hwnd, BOOL repaint);
BOOL TerMergeCells(HWND hwnd, BOOL repaint);
BOOL SetTerCellVAlign(HWND hwnd, int scope, UINT align, BOOL repaint);
BOOL SetTerCellBorders(HWND hwnd, int scope, int top, int bottom, int left, int right,
                       BOOL repaint);
// cell: kCurrentCell, or a cell of the caret's table counted row by row from 0.
BOOL GetTerCellBorders(HWND hwnd, int cell, int* top, int* bottom, int* left, int* right);

// ---- Pictures and frames
int TerInsertPictureFile(HWND hwnd, const QString& file, BOOL embed, int align, BOOL repaint);
int TerPastePicture(HWND hwnd, int clipboardFormat, int r1, int r2, int r3, BOOL repaint);
BOOL GetTerPictureInfo(HWND hwnd, int picture, RECT* rect);
BOOL SetTerPictureSize(HWND hwnd, int picture, int width, int height);
int TerScreenToTwipsX(HWND hwnd, int value);
int TerScreenToTwipsY(HWND hwnd, int value);
int TerInsertFrame(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL GetTerFramePos(HWND hwnd, int frame, int* x, int* y, int* width, int* height);
BOOL SetTerFramePos(HWND hwnd, int frame, int x, int y, int width, int height);

// ---- Footnotes, links, bookmarks
BOOL TerInsertFootnote(HWND hwnd, const QString& mark, const QString& text, UINT style, int kind,
                       BOOL repaint);
BOOL GetTerLinkInfo(HWND hwnd, char* text, char* target, int reserved);
BOOL SetTerLinkAddress(HWND hwnd, const QString& target);
BOOL SetTerLinkText(HWND hwnd, const QString& text, BOOL repaint);
BOOL TerInsertLink(HWND hwnd, const QString& text, const QString& target, int reserved,
                   BOOL repaint);
// index -1: the count. A bookmark's name, NUL included, fills at most size bytes (a longer name
// is cut); a name buffer smaller than one byte is refused.
inline constexpr int kTerBookmarkNameSize = 256;
int GetTerBookmark(HWND hwnd, int index, char* name = nullptr, int size = kTerBookmarkNameSize);
BOOL TerInsertBookmark(HWND hwnd, long line, int col, const QString& name);
BOOL TerInsertBookmarkAtCursor(HWND hwnd, const QString& name);
BOOL TerDeleteBookmark(HWND hwnd, const QString& name);
BOOL TerGoToBookmark(HWND hwnd, const QString& name, BOOL repaint);

// ---- Sections, page, header and footer, printing, PDF
BOOL TerEditHeaderFooter(HWND hwnd, BOOL header, BOOL repaint);
BOOL TerEditHeaderFooter(HWND hwnd, int reserved, BOOL header, int reserved2, BOOL repaint);
int GetTerCurrentSection(HWND hwnd);
BOOL GetTerSectionPageSize(HWND hwnd, int section, int* width, int* height, int* orientation);
BOOL GetTerMargins(HWND hwnd, int section, int* left, int* right, int* top, int* bottom,
                   int* header, int* footer);
BOOL SetTerMargins(HWND hwnd, int section, int left, int right, int top, int bottom, int header,
                   int footer, BOOL repaint);
BOOL SetTerPaperSize(HWND hwnd, int paper, int section, BOOL repaint);
BOOL SetTerOrientation(HWND hwnd, int orientation, BOOL repaint);
int GetTerPageOrientation(HWND hwnd, int page);
BOOL GetTerPageNumbering(HWND hwnd, int section, int* format, int* restart, int* firstPage);
BOOL SetTerPageNumbering(HWND hwnd, int section, int format, BOOL restart, int firstPage);
int GetTerPageNumberState(HWND hwnd, int section);
int TerGetPageCount(HWND hwnd);
BOOL TerGoToPage(HWND hwnd, int page);
// Paper sizes of the Windows paper codes in twips; FALSE for a code without an entry.
BOOL TerPaperSize(int paper, int* width, int* height);

BOOL SetTerPrinter(HWND hwnd, const QString& device, const QString& driver, const QString& port,
                   const void* devmode = nullptr);
BOOL SetTerPrintMode(HWND hwnd, BOOL on);
BOOL TerPrintPage(HWND hwnd, HDC dc, const RECT& rect, int page, BOOL notRaster);
BOOL TerPrint(HWND hwnd, BOOL dialog);
BOOL TerPrintInProgress(HWND hwnd);

using HPDF = struct PdfJob*;
HPDF TerPdfBegin(const QString& file, const QString& title, const QString& author,
                 const QString& subject, const QString& keywords, const QString& creator,
                 const QString& producer, const QString& reserved, int flags);
BOOL TerPdfRender(HWND hwnd, HPDF pdf, int page);  // page -1: all pages
BOOL TerPdfEnd(HPDF pdf);

// ---- Search, tracked changes
long TerSearchText(HWND hwnd, const QString& text, const QString& replacement, UINT flags,
                   long from, long to);
long TerFindText(HWND hwnd, const QString& text, UINT flags, long from);
BOOL TerGoToChange(HWND hwnd, BOOL forward, BOOL repaint);

}  // namespace ter
