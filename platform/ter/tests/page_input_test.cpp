// Keys and mouse in the page-layout view, as a person uses them, under the offscreen platform.

#include "fixture.h"

#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

namespace ter::testing {
namespace {

std::vector<WPARAM> g_mouseKinds;
LRESULT host(HWND, UINT message, WPARAM wParam, LPARAM) {
    if (message == TER_MOUSE) g_mouseKinds.push_back(wParam);
    return 0;
}

// A shown control in the page view, as narrow as a window beside another: its hidden normal view
// wraps lines that a page holds whole.
class PageInput : public TerTest {
protected:
    void SetUp() override {
        TerTest::SetUp();
        g_mouseKinds.clear();
        SetTerCallback(hwnd, host);
        TerWidget(hwnd)->resize(320, 500);
        ASSERT_TRUE(TerRunCommand(hwnd, ID_PAGE_MODE));
        view = shownPageView();
        view->setFocus();
    }
    void write(const QString& text) {
        type(text);
        SetTerCursorAbsPos(hwnd, 0);
        QApplication::processEvents();
    }
    void key(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(view, Qt::Key(key), modifiers);
    }
    long caret() { return GetTerCursorAbsPos(hwnd); }
    std::pair<long, int> lineCol() {
        long line = -1;
        int col = 0;  // not kAbsoluteColumn
        EXPECT_TRUE(GetTerCursorPos(hwnd, &line, &col));
        return {line, col};
    }
    // The point of the page view in front of a character (line and column), found with the
    // control's own pointing.
    QPoint pointOf(long line, int col) {
        const double scale = SetTerZoom(hwnd, kZoomQuery) / 100.0;
        const int top = static_cast<int>(12 * scale + 1417 / 15.0 * scale);
        const int left = static_cast<int>(12 * scale + 1701 / 15.0 * scale);
        for (int y = top; y < view->height(); ++y) {
            for (int x = left - 5; x < left + 600 * scale; ++x) {
                const QPoint inClient = client(view, {x, y});
                long l = -1;
                int c = -1;
                if (!TerPointToLineCol(hwnd, 1, inClient.x(), inClient.y(), &l, &c)) continue;
                if (l > line) return {};
                if (l == line && c >= col) return {x, y + 2};
                if (l < line) break;
            }
        }
        return {};
    }
    QScrollBar* verticalBar() {
        return TerWidget(hwnd)->findChild<QScrollArea*>()->verticalScrollBar();
    }
    QWidget* view = nullptr;
};

// Where the first page's first line and the second page begin in the view at zoom 100.
constexpr int kFirstLineTop = 12 + 1417 / 15;
constexpr int kSecondPageTop = 24 + 15840 / 15;

const QString kLongLine =
    QStringLiteral("Una linea que la pagina muestra entera y la vista normal no");

// Home and End go to the ends of the line as the page shows it, at each zoom.
TEST_F(PageInput, HomeAndEndFollowThePagesLines) {
    const QString paragraph = QString(kLongLine + ' ').repeated(6).trimmed();
    for (const int zoom : {100, 150}) {
        SCOPED_TRACE(zoom);
        ASSERT_EQ(SetTerZoom(hwnd, zoom), zoom);
        TerSelectRange(hwnd, 0, kAbsoluteColumn, kEndOfText, kAbsoluteColumn, FALSE);
        write(kLongLine + "\r\n" + paragraph);
        key(Qt::Key_End);
        EXPECT_EQ(caret(), kLongLine.size());
        key(Qt::Key_Home);
        EXPECT_EQ(caret(), 0);
        key(Qt::Key_End, Qt::ShiftModifier);
        EXPECT_EQ(selectedText(), kLongLine.toStdString());
        // The second paragraph wraps on the page: End stops before the blank the line broke at,
        // Down from its start reaches the next line's start just after it.
        ASSERT_TRUE(SetTerCursorPos(hwnd, 1, 0, FALSE));
        key(Qt::Key_End);
        const auto [line, end] = lineCol();
        EXPECT_EQ(line, 1);
        EXPECT_GT(end, kLongLine.size());  // far more than the narrow normal view holds
        EXPECT_LT(end, paragraph.size());
        EXPECT_EQ(paragraph.at(end), ' ');
        key(Qt::Key_Home);
        key(Qt::Key_Down);
        EXPECT_EQ(lineCol(), std::make_pair(1L, end + 1));
        key(Qt::Key_Up);
        EXPECT_EQ(lineCol(), std::make_pair(1L, 0));
    }
}

// Up and Down keep the caret's x across a short line and move from page to page.
TEST_F(PageInput, UpAndDownKeepTheColumnAndCrossPages) {
    write("abcdefghijklmnop\r\nab\r\nabcdefghijklmnop");
    ASSERT_TRUE(SetTerCursorPos(hwnd, 0, 10, FALSE));
    key(Qt::Key_Down);
    EXPECT_EQ(lineCol(), std::make_pair(1L, 2));
    key(Qt::Key_Down);
    EXPECT_EQ(lineCol(), std::make_pair(2L, 10));
    key(Qt::Key_Up, Qt::ShiftModifier);
    key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(selectedText(), "klmnop\r\nab\r\nabcdefghij");
    key(Qt::Key_Up);  // on the first line already
    EXPECT_EQ(lineCol().first, 0);

    TerSelectRange(hwnd, 0, kAbsoluteColumn, kEndOfText, kAbsoluteColumn, FALSE);
    for (int i = 0; i < 70; ++i) type(QString("Renglón %1\r\n").arg(i));
    ASSERT_GT(TerGetPageCount(hwnd), 1);
    SetTerCursorAbsPos(hwnd, 0);
    for (int i = 0; i < 60; ++i) key(Qt::Key_Down);
    EXPECT_EQ(lineCol(), std::make_pair(60L, 0));
    EXPECT_GT(verticalBar()->value(), 0);  // the view follows the caret
    for (int i = 0; i < 60; ++i) key(Qt::Key_Up);
    EXPECT_EQ(lineCol(), std::make_pair(0L, 0));
    EXPECT_LT(verticalBar()->value(), kFirstLineTop);
}

// Page Down moves the caret and the view by the view's height; Ctrl+End shows the end.
TEST_F(PageInput, PageKeysMoveByTheViewsHeight) {
    for (int i = 0; i < 70; ++i) type(QString("Renglón %1\r\n").arg(i));
    SetTerCursorAbsPos(hwnd, 0);
    QApplication::processEvents();
    key(Qt::Key_PageDown);
    const long afterOne = lineCol().first;
    EXPECT_GT(afterOne, 10);  // 500 pixels of 16-pixel lines
    EXPECT_LT(afterOne, 40);
    EXPECT_GT(verticalBar()->value(), 0);
    key(Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_GT(lineCol().first, afterOne);
    EXPECT_FALSE(selectedText().empty());
    // Two pages up come back to the first view: where in it depends on where the page breaks.
    key(Qt::Key_PageUp);
    key(Qt::Key_PageUp);
    EXPECT_LT(lineCol().first, afterOne);
    EXPECT_EQ(verticalBar()->value(), 0);
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(caret(), GetTerTextLength(hwnd));
    EXPECT_GT(verticalBar()->value(), kSecondPageTop);
    key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(caret(), 0);
    EXPECT_LT(verticalBar()->value(), kFirstLineTop);
}

// Home and End in a header being edited, on the header's line as the page shows it.
TEST_F(PageInput, HomeAndEndInTheHeader) {
    write("Cuerpo");
    ASSERT_TRUE(TerEditHeaderFooter(hwnd, TRUE, TRUE));
    type(kLongLine);
    view->setFocus();
    key(Qt::Key_Home);
    EXPECT_EQ(lineCol().second, 0);
    key(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(selectedText(), kLongLine.toStdString());
}

// The host focuses the control: the keys reach the view that it shows, also after a switch.
TEST_F(PageInput, FocusGoesToTheShownView) {
    QWidget* normal = TerWidget(hwnd)->findChild<QTextEdit*>();
    for (const bool pageMode : {true, false, true}) {
        SCOPED_TRACE(pageMode);
        if (pageMode != (GetTerCommandCheck(hwnd, ID_PAGE_MODE) == kCommandChecked)) {
            ASSERT_TRUE(TerRunCommand(hwnd, ID_PAGE_MODE));
        }
        TerWidget(hwnd)->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), pageMode ? view : normal);
    }
    ASSERT_TRUE(TerRunCommand(hwnd, ID_PAGE_MODE));  // switched while focused
    EXPECT_EQ(QApplication::focusWidget(), normal);
}

// Tab types a tab where the caret is, in either view, and the focus stays in the text.
TEST_F(PageInput, TabTypesATab) {
    for (const bool pageMode : {true, false}) {
        SCOPED_TRACE(pageMode);
        if (!pageMode) {
            ASSERT_TRUE(TerRunCommand(hwnd, ID_PAGE_MODE));  // to the normal view
        }
        QWidget* focused = pageMode ? view : TerWidget(hwnd)->findChild<QTextEdit*>();
        focused->setFocus();
        TerSelectRange(hwnd, 0, kAbsoluteColumn, kEndOfText, kAbsoluteColumn, FALSE);
        QTest::keyClicks(focused, "a");
        QTest::keyClick(focused, Qt::Key_Tab);
        QTest::keyClicks(focused, "b");
        EXPECT_EQ(allText(), "a\tb");
        EXPECT_TRUE(focused->hasFocus());
    }
}

// Pressing and dragging selects what lies between; Shift+click extends the selection.
TEST_F(PageInput, DragAndShiftClickSelect) {
    TerWidget(hwnd)->resize(900, 700);
    write("uno dos tres cuatro\r\nsegunda linea del texto");
    const QPoint start = pointOf(0, 0);
    const QPoint tres = pointOf(0, 8);
    ASSERT_FALSE(start.isNull());
    ASSERT_FALSE(tres.isNull());
    QTest::mousePress(view, Qt::LeftButton, {}, start);
    QTest::mouseMove(view, tres);
    QTest::mouseRelease(view, Qt::LeftButton, {}, tres);
    EXPECT_EQ(selectedText(), "uno dos ");
    // Across paragraphs, and backwards.
    QTest::mousePress(view, Qt::LeftButton, {}, pointOf(1, 7));
    QTest::mouseMove(view, tres);
    QTest::mouseRelease(view, Qt::LeftButton, {}, tres);
    EXPECT_EQ(selectedText(), "tres cuatro\r\nsegunda");
    QTest::mouseClick(view, Qt::LeftButton, {}, start);
    EXPECT_EQ(selectedText(), "");
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, pointOf(0, 7));
    EXPECT_EQ(selectedText(), "uno dos");
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, pointOf(0, 3));
    EXPECT_EQ(selectedText(), "uno");
}

// A click off the text (a margin, the grey between pages) leaves no selection behind and puts
// the caret on the nearest line, so that what is typed next goes there.
TEST_F(PageInput, ClickOffTheTextGoesToTheNearestLine) {
    TerWidget(hwnd)->resize(900, 700);
    write("uno dos tres cuatro\r\nsegunda linea del texto");
    const int secondLine = pointOf(1, 0).y();
    struct Case {
        QPoint point;
        long line;
        int col;
    };
    for (const Case& c : {Case{{12 + 300, 12 + 30}, 0, -1}, Case{{12 + 20, secondLine}, 1, 0},
                          Case{{4, secondLine}, 1, 0}, Case{{12 + 113, 12 + 900}, 1, -1}}) {
        SCOPED_TRACE(c.point.y());
        TerSelectRange(hwnd, 0, kAbsoluteColumn, kEndOfText, kAbsoluteColumn, TRUE);
        QTest::mouseClick(view, Qt::LeftButton, {}, c.point);
        EXPECT_EQ(selectedText(), "");
        EXPECT_EQ(lineCol().first, c.line);
        if (c.col >= 0) {
            EXPECT_EQ(lineCol().second, c.col);
        }
    }
}

// A double click selects the word (and still tells the host), a third click the paragraph; a
// drag after a double click extends by words.
TEST_F(PageInput, DoubleAndTripleClickSelectWordAndParagraph) {
    TerWidget(hwnd)->resize(900, 700);
    write("uno dos tres cuatro\r\nsegunda linea del texto");
    const QPoint dos = pointOf(0, 5);
    QTest::mouseDClick(view, Qt::LeftButton, {}, dos);
    EXPECT_EQ(selectedText(), "dos");
    EXPECT_EQ(g_mouseKinds, std::vector<WPARAM>{kMouseDoubleClick});
    QTest::mouseClick(view, Qt::LeftButton, {}, dos);
    EXPECT_EQ(selectedText(), "uno dos tres cuatro");
    QTest::mouseClick(view, Qt::LeftButton, {}, pointOf(1, 2));  // a single click again
    EXPECT_EQ(selectedText(), "");

    QTest::mouseDClick(view, Qt::LeftButton, {}, dos);
    const QPoint cuatro = pointOf(0, 15);
    QTest::mouseMove(view, cuatro);
    QTest::mouseRelease(view, Qt::LeftButton, {}, cuatro);
    EXPECT_EQ(selectedText(), "dos tres cuatro");
}

// Dragging past the bottom of the view scrolls it and goes on selecting.
TEST_F(PageInput, DragPastTheEdgeScrolls) {
    for (int i = 0; i < 70; ++i) type(QString("Renglón %1\r\n").arg(i));
    SetTerCursorAbsPos(hwnd, 0);
    QApplication::processEvents();
    const QPoint start = pointOf(0, 0);
    QTest::mousePress(view, Qt::LeftButton, {}, start);
    auto* viewport = TerWidget(hwnd)->findChild<QScrollArea*>()->viewport();
    const QPoint below = view->mapFrom(viewport, QPoint(100, viewport->height() + 30));
    QTest::mouseMove(view, below);
    const int scrolled = verticalBar()->value();
    EXPECT_GT(scrolled, 0);
    QTRY_VERIFY(verticalBar()->value() > scrolled + 100);
    QTest::mouseRelease(view, Qt::LeftButton, {}, below);
    const int stopped = verticalBar()->value();
    QTest::qWait(100);
    EXPECT_EQ(verticalBar()->value(), stopped);
    long line = 0;
    int col = 0;
    long endLine = 0;
    int endCol = 0;
    ASSERT_TRUE(GetTerSelection(hwnd, &line, &col, &endLine, &endCol));
    EXPECT_EQ(line, 0);
    EXPECT_GT(endLine, 25);  // beyond what the view showed at first
}

// In a header being edited, a drag selects the header's text.
TEST_F(PageInput, DragInTheHeader) {
    TerWidget(hwnd)->resize(1300, 700);
    write("Cuerpo");
    ASSERT_TRUE(TerEditHeaderFooter(hwnd, TRUE, TRUE));
    type("Encabezado de prueba");
    for (const int zoom : {100, 150}) {
        SCOPED_TRACE(zoom);
        ASSERT_EQ(SetTerZoom(hwnd, zoom), zoom);
        QApplication::processEvents();
        const double scale = zoom / 100.0;
        const auto at = [scale](double x, double y) {
            return QPoint(int((12 + x) * scale), int((12 + y) * scale));
        };
        const QPoint from = at(113 + 1, 47 + 8);
        const QPoint to = at(113 + 300, 47 + 8);
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
        EXPECT_EQ(selectedText(), "Encabezado de prueba");
        QTest::mouseDClick(view, Qt::LeftButton, {}, at(113 + 4, 47 + 8));
        EXPECT_EQ(selectedText(), "Encabezado");
    }
}

}  // namespace
}  // namespace ter::testing
