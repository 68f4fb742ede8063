#pragma once
// Numbers and constants of the editing control, each written once.

#include "base/windows_types.h"
#include "ter/types.h"

namespace ter {

// Window class, style and identifiers.
inline constexpr const char* kTerClassName = "Ter16Class";
inline constexpr DWORD kTerWindowStyle = 0x42D;
inline constexpr int kFirstPaneId = 59648;  // the view's own window identifier

// Messages and notifications.
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT EN_CHANGE = 0x0300;         // high word of wParam of the edit change
inline constexpr UINT TER_LINK_ACTIVATED = 2726;  // lParam: const TerLinkRecord*
inline constexpr UINT TER_MOUSE = 2731;           // wParam: kind; lParam: x low, y high word
inline constexpr WPARAM kMouseRightClick = 6;
inline constexpr WPARAM kMouseRightClickOwned = 8;
inline constexpr WPARAM kMouseDoubleClick = 9;

// Record of notification 2726: link text at offset 4, target at offset 1006.
inline constexpr int kLinkBufferSize = 1002;
struct TerLinkRecord {
    DWORD reserved;
    char text[kLinkBufferSize];
    char target[kLinkBufferSize];
};

// Results of the command queries.
inline constexpr int kCommandEnabled = 0;
inline constexpr int kCommandDisabled = 1;
inline constexpr int kCommandChecked = 8;

// Character style bits.
inline constexpr UINT kStyleUnderline = 0x1;
inline constexpr UINT kStyleBold = 0x2;
inline constexpr UINT kStyleItalic = 0x4;
inline constexpr UINT kStyleStrike = 0x8;
inline constexpr UINT kStyleSensitive = 0x40;
inline constexpr UINT kStyleProtected = 0x200;
inline constexpr UINT kStyleAll = 0xFFFF;

// Paragraph flags.
inline constexpr UINT kParaCentre = 0x001;
inline constexpr UINT kParaRight = 0x002;
inline constexpr UINT kParaLeft = 0x400;
inline constexpr UINT kParaJustify = 0x800;
inline constexpr UINT kParaAlignMask = 0xC03;
inline constexpr UINT kParaBorderTop = 0x10;
inline constexpr UINT kParaBorderBottom = 0x20;
inline constexpr UINT kParaBorderLeft = 0x40;
inline constexpr UINT kParaBorderRight = 0x80;
inline constexpr UINT kParaBorderAll = 0xF0;
inline constexpr UINT kParaHeader = 0x1000;
inline constexpr UINT kParaFooter = 0x2000;
inline constexpr UINT kParaHeaderFooter = 0x3000;

// Line spacing percent of TerSetParaSpacing2: single, one and a half, double.
inline constexpr int kSpacingSingle = 0;
inline constexpr int kSpacingOneAndHalf = 50;
inline constexpr int kSpacingDouble = 100;

// Search flags.
inline constexpr UINT kSearchParagraphMark = 0x2;  // "^p" stands for the paragraph mark
inline constexpr UINT kSearchMatchCase = 0x10;
inline constexpr UINT kSearchWholeWord = 0x20;
inline constexpr UINT kSearchBackward = 0x80;

// Transfer formats.
inline constexpr int SAVE_RTF = 3;
inline constexpr int SAVE_DEFAULT = 4;  // selected again after every transfer
inline constexpr int SAVE_HTML = 5;
inline constexpr int SAVE_DOCX = 7;

// Document-information items.
inline constexpr int INFO_TITLE = 0;
inline constexpr int INFO_AUTHOR = 2;
inline constexpr int INFO_COMPANY = 4;
inline constexpr int INFO_COMMENT = 8;
inline constexpr int INFO_DOC_COMMENTS = 9;

// Field items of GetTerFieldText and modes of TerFindField.
inline constexpr int FIELD_NAME = 6;
inline constexpr int FIELD_TEXT = 7;
inline constexpr int FIND_FIRST = 0;
inline constexpr int FIND_DOC_INFO = 1;  // from the start, without moving the caret
inline constexpr int FIND_NEXT = 2;

// Special arguments.
inline constexpr int kAllSections = -2;  // set: every section; get: the current one
inline constexpr int kCurrentTable = -1;
inline constexpr int kCurrentCell = -1;
inline constexpr int kCurrentFont = -9998;
inline constexpr int kAbsoluteColumn = -1;  // the line argument holds an absolute position
inline constexpr int kZoomQuery = -2;
inline constexpr int kKeep = -1;
inline constexpr int kKeepExact = -9999;
inline constexpr long kEndOfText = 0x0FFFFFFF;
inline constexpr int kMinZoom = 10;
inline constexpr int kMaxZoom = 500;

// Cell vertical alignment and scopes.
inline constexpr UINT kCellTop = 0x0;
inline constexpr UINT kCellCentre = 0x1000;
inline constexpr UINT kCellBottom = 0x2000;
inline constexpr int kScopeSelectedCells = 1;
inline constexpr int kScopeWholeTable = 4;
// TerDeleteCells: the selected cells (the whole table when all of it is selected), the columns
// or the rows of the selection.
inline constexpr int kDeleteCells = 1;
inline constexpr int kDeleteColumns = 2;
inline constexpr int kDeleteRows = 3;

// Document values of GetTerDocValue and line values of GetTerLineValue.
inline constexpr int DOC_LINES = 1;
inline constexpr int DOC_FRAMES = 6;
inline constexpr int DOC_UNITS = 15;
inline constexpr int LINE_FRAME = 7;

// Boundary units of TerMoveToBoundary.
inline constexpr int BOUNDARY_DOCUMENT = 0;
inline constexpr int BOUNDARY_START = 0;
inline constexpr int BOUNDARY_END = 1;

// Footnote kinds.
inline constexpr int kFootnote = 0;
inline constexpr int kEndnote = 1;

// Orientation.
inline constexpr int DMORIENT_PORTRAIT = 1;
inline constexpr int DMORIENT_LANDSCAPE = 2;
inline constexpr int kPaperUser = 256;

// Language of a new document: Spanish, modern sort.
inline constexpr int kLanguageSpanishModern = 0x0C0A;

// Numbered commands.
enum TerCommandId : int {
    ID_LINE_BEGIN = 610,
    ID_LINE_END = 611,
    ID_DOC_BEGIN = 612,
    ID_DOC_END = 613,
    ID_SELECT_ALL = 625,
    ID_CUT = 628,
    ID_COPY = 629,
    ID_PASTE = 630,
    ID_PASTE_SPECIAL = 631,
    ID_INSERT_PICTURE = 632,
    ID_EMBEDDED_OBJECTS = 633,
    ID_UNDO = 638,
    ID_PRINT = 643,
    ID_BOLD = 648,
    ID_UNDERLINE = 649,
    ID_ITALIC = 650,
    ID_STRIKE = 651,
    ID_CENTER = 657,
    ID_RIGHT_JUSTIFY = 658,
    ID_INDENT = 659,
    ID_FILE_COMMANDS = 662,
    ID_JUSTIFY = 663,
    ID_PAGE_BREAK = 670,
    ID_SHOW_HIDDEN = 676,
    ID_EDIT_HDR_FTR = 677,
    ID_FIELD_NAMES = 686,
    ID_SENSITIVE = 687,
    ID_INSERT_ROW = 695,
    ID_SPLIT_CELL = 696,
    ID_MERGE_CELLS = 697,
    ID_IN_TABLE = 701,
    ID_INSERT_COLUMN = 704,
    ID_WORD_WRAP = 710,
    ID_PRINT_PREVIEW = 717,
    ID_PAGE_NUMBER = 719,
    ID_FOOTNOTE_VIEW = 722,
    ID_SPELL_CHECK = 741,
    ID_PAGE_MODE = 744,
    ID_REDO = 747,
    ID_PAGE_COUNT = 752,
    ID_LEFT_JUSTIFY = 772,
    ID_SPELL_LIVE = 776,
    ID_ENDNOTE_VIEW = 778,
    ID_UNINDENT = 785,
    ID_TRACK_CHANGES = 796,
    ID_REPAGINATE = 800,
    ID_ACCEPT_CHANGE = 806,
    ID_ACCEPT_ALL = 807,
    ID_REJECT_CHANGE = 819,
    ID_REJECT_ALL = 820,
    ID_SMART_QUOTES = 821,
};

// The control's own message numbers, which SetTerMessageText replaces.
enum TerMessageId : int {
    MSG_PAGE_BREAK = 147,
    MSG_ROW_BREAK = 151,
    MSG_COLUMN_BREAK = 148,
    MSG_PAGE = 198,
    MSG_PAGE_HEADER = 149,
    MSG_PAGE_FOOTER = 150,
    MSG_BAD_SELECTION = 83,
    MSG_SELECTION_SPANS_HDR_FTR = 40,
    MSG_SELECTION_PROTECTED = 32,
    MSG_CANNOT_DELETE_PROTECTED = 123,
    MSG_CANNOT_DELETE_SELECTION = 84,
    MSG_CORRUPT_FONT_TABLE = 79,
    MSG_CORRUPT_FORMAT = 8,
    MSG_SPELL_COUNTS = 194,
    MSG_SPELL_DONE = 33,
    MSG_SPELL_IGNORE_ALL = 199,
    MSG_SPELL_ADD = 200,
    MSG_TOO_MANY_TABS = 114,
    MSG_TOC_DELETE = 165,
    MSG_INSERTED_BY = 217,
    MSG_DELETED_BY = 218,
    MSG_NO_MORE_CHANGES = 219,
    MSG_ACCEPT_ALL_CONFIRM = 220,
    MSG_ACCEPTED_TOTAL = 221,
    MSG_REJECT_ALL_CONFIRM = 229,
    MSG_REJECTED_TOTAL = 230,
    MSG_NO_UNDO_DELETE = 154,
    MSG_DELETE_FRAME = 153,
};

}  // namespace ter
