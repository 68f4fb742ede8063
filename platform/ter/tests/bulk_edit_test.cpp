// A run of edits from the host without repaint, as an elaboration replaces every field: the view
// is laid out once at the end, and then shows exactly what the same edits made with repaint show.

#include "fixture.h"

#include "text_map.h"
#include "window.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ter::testing {
namespace {

constexpr int kFields = 120;

// Values of every shape a field may resolve to: short, longer than a line, several paragraphs,
// empty.
QString valueOf(int field) {
    switch (field % 4) {
        case 0:
            return "valor";
        case 1:
            return QString("un valor largo que no cabe en una sola línea de la vista ").repeated(3);
        case 2:
            return "primera línea\r\nsegunda línea";
        default:
            return "";
    }
}

HWND shownDocumentWithFields() {
    HWND hwnd = CreateTerWindow(kTerClassName, kTerWindowStyle, nullptr, kFirstPaneId);
    TerWidget(hwnd)->resize(600, 400);
    TerWidget(hwnd)->show();
    for (int i = 0; i < kFields; ++i) {
        TerInsertText(hwnd, "Texto antes del campo ", TRUE);
        TerInsertField(hwnd, QString("QNV:%1").arg(i, 8, 16, QChar('0')), "<Variable>", TRUE);
        SetTerCursorAbsPos(hwnd, GetTerCursorAbsPos(hwnd) + 12 + 10 + 2);
        if (i % 3 == 2) TerInsertText(hwnd, "\r\n", TRUE);
    }
    QApplication::processEvents();
    return hwnd;
}

struct EditRun {
    const char* name;
    BOOL repaint;   // of every edit
    bool paintOff;  // painting switched off around the run
};

// The template engine's walk: select each field from the caret, mark some, replace it.
void replaceEveryField(HWND hwnd, const EditRun& run, bool* deferred) {
    if (run.paintOff) TerEnablePaint(hwnd, FALSE);
    TerMoveToBoundary(hwnd, 0, 0, run.repaint);
    char name[100];
    int index = 0;
    for (int mode = FIND_FIRST; TerFindField(hwnd, mode, "", 0, 0); mode = FIND_NEXT) {
        const long length =
            GetTerFieldText(hwnd, kCurrentPosition, FIELD_NAME, name, sizeof name) + 10 + 2;
        long start = 0;
        int column = kAbsoluteColumn;
        GetTerCursorPos(hwnd, &start, &column);
        TerSelectRange(hwnd, start, kAbsoluteColumn, start + length, kAbsoluteColumn, run.repaint);
        TerRepaint(hwnd, FALSE);
        if (index % 5 == 0) SetTerCharStyle(hwnd, kStyleSensitive, TRUE, run.repaint);
        const QString value = valueOf(index++);
        if (value.isEmpty())
            TerDeleteSelection(hwnd, run.repaint);
        else
            TerInsertText(hwnd, value, run.repaint);
        TerReformat(hwnd, FALSE);
        *deferred = *deferred || hwnd->layoutDeferred();
    }
    if (run.paintOff) TerEnablePaint(hwnd, TRUE);
    TerReformat(hwnd, TRUE);
    TerRepaint(hwnd, TRUE);
    TerMoveToBoundary(hwnd, 0, 0, FALSE);
    TerEndUpdate(hwnd);
}

// Everything the view and the queries show of a document, in values the test can print.
using Rect = std::array<double, 4>;

Rect rectOf(const QRectF& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

struct Shown {
    std::string text;
    Rect size;
    std::vector<Rect> blocks;
    Rect caret;
    Rect caretInside;
    int scroll = 0;
    int pages = 0;
    std::vector<int> linePages;
    std::vector<std::pair<long, int>> pointed;
};

Shown shownOf(HWND hwnd) {
    Shown shown;
    shown.text = hwnd->map().terText().toStdString();
    QTextDocument* document = hwnd->edit()->document();
    shown.size = rectOf(QRectF(QPointF(), document->documentLayout()->documentSize()));
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        shown.blocks.push_back(rectOf(document->documentLayout()->blockBoundingRect(block)));
    shown.caret = rectOf(hwnd->edit()->cursorRect());
    shown.pages = TerGetPageCount(hwnd);
    for (long line = 0; line < GetTerDocValue(hwnd, DOC_LINES); ++line)
        shown.linePages.push_back(GetTerLinePage(hwnd, line));
    for (int y = 5; y < 400; y += 45) {
        long line = -1;
        int col = -1;
        TerPointToLineCol(hwnd, 1, 100, y, &line, &col);
        shown.pointed.emplace_back(line, col);
    }
    SetTerCursorAbsPos(hwnd, GetTerTextLength(hwnd) / 2);
    TerRevealCursor(hwnd);
    shown.caretInside = rectOf(hwnd->edit()->cursorRect());
    shown.scroll = hwnd->edit()->verticalScrollBar()->value();
    return shown;
}

void expectSame(const Shown& actual, const Shown& expected, const char* run) {
    SCOPED_TRACE(run);
    EXPECT_EQ(actual.text, expected.text);
    EXPECT_EQ(actual.size, expected.size);
    EXPECT_EQ(actual.blocks, expected.blocks);
    EXPECT_EQ(actual.caret, expected.caret);
    EXPECT_EQ(actual.caretInside, expected.caretInside);
    EXPECT_EQ(actual.scroll, expected.scroll);
    EXPECT_EQ(actual.pages, expected.pages);
    EXPECT_EQ(actual.linePages, expected.linePages);
    EXPECT_EQ(actual.pointed, expected.pointed);
}

TEST(BulkEdit, ViewAfterARunWithoutRepaintIsTheViewOfTheSameRunWithRepaint) {
    ASSERT_TRUE(TerRegisterClass());
    const EditRun live{"con repintado", TRUE, false};
    const EditRun kRuns[] = {{"sin repintado", FALSE, false},
                             {"con la pintura apagada", TRUE, true}};

    std::unique_ptr<TerWindow> reference(shownDocumentWithFields());
    bool deferred = false;
    replaceEveryField(reference.get(), live, &deferred);
    EXPECT_FALSE(deferred) << "edits with repaint are laid out as they come";
    const Shown expected = shownOf(reference.get());
    ASSERT_GT(expected.pages, 1);

    for (const EditRun& run : kRuns) {
        std::unique_ptr<TerWindow> window(shownDocumentWithFields());
        deferred = false;
        replaceEveryField(window.get(), run, &deferred);
        EXPECT_TRUE(deferred) << run.name;
        EXPECT_FALSE(window->layoutDeferred()) << run.name;
        expectSame(shownOf(window.get()), expected, run.name);
        // The position map followed every change without being read again.
        EXPECT_EQ(window->map().terText(), TextMap(*window->body()).terText()) << run.name;
    }
}

// The first event that draws or uses the view lays out what a run of edits left waiting, with
// the caret where the host put it.
TEST(BulkEdit, ThePaintOfTheViewLaysOutWhatWaits) {
    ASSERT_TRUE(TerRegisterClass());
    std::unique_ptr<TerWindow> window(shownDocumentWithFields());
    TerMoveToBoundary(window.get(), 0, 0, FALSE);
    ASSERT_TRUE(TerInsertText(window.get(), "Ini", FALSE));
    EXPECT_FALSE(window->layoutDeferred()) << "one edit is laid out as it comes";
    ASSERT_TRUE(TerInsertText(window.get(), "cio ", FALSE));
    ASSERT_TRUE(window->layoutDeferred());
    TerWidget(window.get())->repaint();
    EXPECT_FALSE(window->layoutDeferred());
    EXPECT_EQ(window->edit()->textCursor().position(), 7);
    EXPECT_GT(window->edit()->document()->documentLayout()->documentSize().height(), 0);
}

}  // namespace
}  // namespace ter::testing
