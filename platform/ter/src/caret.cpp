// Caret, selection, positions and plain text.

#include "page_layout.h"
#include "page_view.h"
#include "section_headers.h"
#include "sections.h"
#include "window.h"

#include "base/cp1252.h"
#include "ter/ter.h"
#include "terdoc/objects.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

#include <cstring>

namespace ter {

namespace {

void place(TerWindow& window, int anchor, int position, BOOL repaint) {
    QTextCursor cursor(window.document());
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    window.setCursor(cursor);
    window.askedSelection().remember(window.cursor(), anchor, position);
    if (repaint) window.repaintNow();
}

void toLineCol(TerWindow& window, long position, long* line, int* col) {
    const TextMap& map = window.map();
    const int l = map.lineOf(position);
    if (line) *line = l;
    if (col) *col = static_cast<int>(position - map.lineStart(l));
}

// Lines past the body's stand for the page header's paragraphs and then the page footer's.
bool marginLine(TerWindow& window, long line, Target* target, int* block) {
    if (window.target() != Target::Body) return false;
    const int body = window.body()->blockCount();
    const int header = window.header()->blockCount();
    if (line < body) return false;
    *target = line - body < header ? Target::Header : Target::Footer;
    *block = static_cast<int>(*target == Target::Header ? line - body : line - body - header);
    return true;
}

}  // namespace

namespace {

// Qt marks where each cell of a table begins and where a frame ends; as plain text a table is
// what other programs make of one: a tab between the cells of a row, a line end after each row.
constexpr char16_t kBeginningOfFrame = 0xFDD0;
constexpr char16_t kEndOfFrame = 0xFDD1;

QString tableMark(QTextDocument* document, int position, QChar mark) {
    QTextCursor probe(document);
    const bool end = mark == QChar(kEndOfFrame);
    probe.setPosition(end ? position : position + 1);
    const QTextTable* table = probe.currentTable();
    if (!table) return {};
    if (end) return QStringLiteral("\r\n");
    const QTextTableCell cell = table->cellAt(position + 1);
    if (cell.column() > 0) return QStringLiteral("\t");
    return cell.row() > 0 ? QStringLiteral("\r\n") : QString();
}

// The text between the cursor's ends, read as plainSelectedText reads it.
QString plainText(TerWindow& window, const QTextCursor& cursor) {
    QString text = cursor.selectedText();
    const int start = cursor.selectionStart();
    // From the end, so that what was replaced does not move what is still to come. Fields read
    // as their visible text; footnote anchors as nothing.
    const auto& fields = window.map().fields();
    auto field = fields.rbegin();
    for (int i = static_cast<int>(text.size()) - 1; i >= 0; --i) {
        const QChar c = text.at(i);
        if (c == QChar(kBeginningOfFrame) || c == QChar(kEndOfFrame)) {
            text.replace(i, 1, tableMark(cursor.document(), start + i, c));
            continue;
        }
        while (field != fields.rend() && field->qtStart > start + i) ++field;
        if (field != fields.rend() && field->qtStart == start + i) text.replace(i, 1, field->text);
    }
    text.remove(terdoc::kObjectChar);
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return text;
}

}  // namespace

QString plainSelectedText(TerWindow& window) {
    const QTextCursor cursor = window.cursor();
    if (!cursor.hasComplexSelection() || !cursor.currentTable()) return plainText(window, cursor);
    // A block of cells, row by row.
    int row = 0, rows = 0, col = 0, cols = 0;
    cursor.selectedTableCells(&row, &rows, &col, &cols);
    const QTextTable& table = *cursor.currentTable();
    QStringList lines;
    for (int r = row; r < row + rows; ++r) {
        QStringList cells;
        for (int c = col; c < col + cols; ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            if (cell.row() != r || cell.column() != c) continue;  // merged into the one before
            QTextCursor content = cell.firstCursorPosition();
            content.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            cells << plainText(window, content);
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QStringLiteral("\r\n"));
}

long GetTerCursorAbsPos(HWND hwnd) {
    TerWindow* window = control(hwnd);
    if (!window) return -1;
    return window->map().toTer(window->cursor().position());
}

BOOL SetTerCursorAbsPos(HWND hwnd, long position) {
    TerWindow* window = control(hwnd);
    if (!window || position < 0) return FALSE;
    const int qt = window->map().toQt(position);
    place(*window, qt, qt, FALSE);
    return TRUE;
}

BOOL GetTerCursorPos(HWND hwnd, long* line, int* col) {
    TerWindow* window = control(hwnd);
    if (!window || !line) return FALSE;
    const long position = window->map().toTer(window->cursor().position());
    if (col && *col == kAbsoluteColumn) {
        *line = position;
        return TRUE;
    }
    toLineCol(*window, position, line, col);
    return TRUE;
}

BOOL SetTerCursorPos(HWND hwnd, long line, int col, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    if (col == kAbsoluteColumn) {
        if (!SetTerCursorAbsPos(hwnd, line)) return FALSE;
        if (repaint) window->repaintNow();
        return TRUE;
    }
    if (line < 0) {
        // Line -1: the caret's own place; a selection collapses to its beginning.
        const int start = window->cursor().selectionStart();
        const long position = window->map().toTer(start) + col;
        const int qt = window->map().toQt(position);
        place(*window, qt, qt, repaint);
        return TRUE;
    }
    Target target = Target::Body;
    int block = 0;
    if (marginLine(*window, line, &target, &block)) {
        if (!window->headerFooterMode()) return FALSE;
        window->setTarget(target);
        line = block;
    }
    const long position = TerLineColToPos(hwnd, line, col);
    if (position < 0) return FALSE;
    const int qt = window->map().toQt(position);
    place(*window, qt, qt, repaint);
    return TRUE;
}

BOOL TerPosToLineCol(HWND hwnd, long position, long* line, int* col) {
    TerWindow* window = control(hwnd);
    if (!window || position < 0) return FALSE;
    toLineCol(*window, std::min(position, window->map().terLength()), line, col);
    return TRUE;
}

long TerLineColToPos(HWND hwnd, long line, int col) {
    TerWindow* window = control(hwnd);
    if (!window) return -1;
    const TextMap& map = window->map();
    if (line < 0 || line >= map.lineCount() || col < 0) return -1;
    return map.lineStart(static_cast<int>(line)) + std::min<long>(col, map.lineLength(line));
}

BOOL TerPointToLineCol(HWND hwnd, int, int x, int y, long* line, int* col) {
    TerWindow* window = control(hwnd);
    if (!window || !line || !col) return FALSE;
    if (!window->pageMode()) {
        TextEdit* edit = window->edit();
        const int qt = edit->positionAt(window->fromClient(*edit->viewport(), QPoint(x, y)));
        toLineCol(*window, window->map().toTer(qt), line, col);
        return TRUE;
    }
    PageView* view = window->findChild<PageView*>();
    int page = 0;
    QPointF paper;
    if (!view || !view->pageAt(window->fromClient(*view, QPoint(x, y)), &page, &paper))
        return FALSE;
    int qt = 0;
    const PageRegion region = window->layout().hit(page, paper, &qt);
    if (region == PageRegion::Margin) return FALSE;
    // The lines past the body's stand for this page's header and footer from now on.
    if (region != PageRegion::Body) editMarginsOfPage(*window, page);
    if (region == PageRegion::Body) {
        const TextMap body(*window->body());
        toLineCol(*window, body.toTer(qt), line, col);
        return TRUE;
    }
    const QTextDocument* margin =
        region == PageRegion::Header ? window->header() : window->footer();
    const QTextBlock block = margin->findBlock(qt);
    *line = window->body()->blockCount() + block.blockNumber() +
            (region == PageRegion::Footer ? window->header()->blockCount() : 0);
    *col = qt - block.position();
    return TRUE;
}

BOOL TerMoveToBoundary(HWND hwnd, int unit, int end, BOOL repaint) {
    // The units are the document's sections.
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    const std::vector<Section> sections = sectionsOf(*window);
    if (unit < 0 || unit >= static_cast<int>(sections.size())) return FALSE;
    if (window->target() != Target::Body) window->setTarget(Target::Body);
    const QTextDocument& body = *window->body();
    const size_t next = static_cast<size_t>(unit) + 1;
    const int qt = !end ? body.findBlockByNumber(sections[unit].firstBlock).position()
                   : next < sections.size()
                       ? body.findBlockByNumber(sections[next].firstBlock).position() - 1
                       : body.characterCount() - 1;
    place(*window, qt, qt, repaint);
    return TRUE;
}

BOOL TerRefreshCursor(HWND hwnd, BOOL full) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    if (full) window->repaintNow();
    return TRUE;
}

BOOL TerRevealCursor(HWND hwnd) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    window->edit()->ensureCursorVisible();
    return TRUE;
}

BOOL TerUpdateSelection(HWND hwnd) {
    return control(hwnd) ? TRUE : FALSE;
}

BOOL GetTerSelection(HWND hwnd, long* line1, int* col1, long* line2, int* col2) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    const QTextCursor cursor = window->cursor();
    if (!cursor.hasSelection()) return FALSE;
    const TextMap& map = window->map();
    toLineCol(*window, map.toTer(cursor.selectionStart()), line1, col1);
    const FieldSpan* field = map.fieldAtQt(cursor.selectionEnd() - 1);
    const long end = field && field->qtEnd == cursor.selectionEnd()
                         ? field->terEnd
                         : map.toTer(cursor.selectionEnd());
    toLineCol(*window, end, line2, col2);
    return TRUE;
}

BOOL TerSelectRange(HWND hwnd, long line1, int col1, long line2, int col2, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    const TextMap& map = window->map();
    long from = line1;
    long to = line2;
    if (col1 != kAbsoluteColumn) {
        from = TerLineColToPos(hwnd, line1, col1);
        to = TerLineColToPos(hwnd, line2, col2);
        if (from < 0 || to < 0) return FALSE;
    }
    if (from < 0 || to < 0) return FALSE;
    from = std::min(from, map.terLength());
    to = std::min(to, map.terLength());
    // A field partly covered is covered whole.
    int anchor = map.toQt(from);
    bool inside = false;
    int position = map.toQt(to, &inside);
    if (inside) position = map.fieldAtQt(position)->qtEnd;
    place(*window, anchor, position, repaint);
    return TRUE;
}

BOOL TerDeselect(HWND hwnd, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window) return FALSE;
    QTextCursor cursor = window->cursor();
    cursor.clearSelection();
    window->setCursor(cursor);
    if (repaint) window->repaintNow();
    return TRUE;
}

BOOL TerDeleteSelection(HWND hwnd, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window || !window->editable()) return FALSE;
    window->hostEdit(repaint);
    QTextCursor cursor = window->cursor();
    if (!window->deleteSelectionChecked(cursor)) return FALSE;
    window->setCursor(cursor);
    if (repaint) window->repaintNow();
    return TRUE;
}

HGLOBAL GetTerSelectedText(HWND hwnd, long* length) {
    if (length) *length = 0;
    TerWindow* window = control(hwnd);
    if (!window || !window->cursor().hasSelection()) return nullptr;
    const QByteArray bytes = cp1252::encode(plainSelectedText(*window));
    HGLOBAL block = GlobalAlloc(static_cast<std::size_t>(bytes.size()) + 1);
    char* data = static_cast<char*>(GlobalLock(block));
    if (!data) return GlobalFree(block);
    std::memcpy(data, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    data[bytes.size()] = '\0';
    GlobalUnlock(block);
    if (length) *length = static_cast<long>(bytes.size()) + 1;
    return block;
}

BOOL TerInsertText(HWND hwnd, const QString& text, BOOL repaint) {
    TerWindow* window = control(hwnd);
    if (!window || !window->editable()) return FALSE;
    window->hostEdit(repaint);
    QTextCursor cursor = window->cursor();
    if (cursor.hasSelection() && !window->deleteSelectionChecked(cursor)) return FALSE;
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = normalised.split(QLatin1Char('\n'));
    cursor.beginEditBlock();
    for (int i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) cursor.insertBlock();
        if (!paragraphs[i].isEmpty()) window->insertPlainText(cursor, paragraphs[i]);
    }
    cursor.endEditBlock();
    window->setCursor(cursor);
    if (repaint) window->repaintNow();
    return TRUE;
}

long GetTerTextLength(HWND hwnd) {
    TerWindow* window = control(hwnd);
    return window ? window->map().terLength() : 0;
}

int GetTerLinePage(HWND hwnd, long line) {
    TerWindow* window = control(hwnd);
    if (!window) return 0;
    return window->layout().pageOfBlock(static_cast<int>(line)) + 1;
}

long GetTerPageFirstLine(HWND hwnd, int page) {
    TerWindow* window = control(hwnd);
    if (!window) return 0;
    return window->layout().firstBlockOfPage(std::max(0, page - 1));
}

int GetTerDisplayColumn(HWND hwnd, long line, int col) {
    // Fields show their text only: the displayed column counts what is seen.
    TerWindow* window = control(hwnd);
    if (!window) return 0;
    const long position = TerLineColToPos(hwnd, line, std::max(0, col - 1));
    if (position < 0) return col;
    const QTextBlock block = window->document()->findBlockByNumber(static_cast<int>(line));
    return window->map().toQt(position) - block.position() + 1;
}

}  // namespace ter
