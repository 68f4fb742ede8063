// The page-layout view as the user sees it, rendered under the offscreen platform.

#include "page_view.h"
#include "fixture.h"
#include "page_layout.h"
#include "window.h"

#include <QImage>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimerEvent>

#include <functional>

namespace ter::testing {
namespace {

std::vector<std::tuple<UINT, WPARAM, LPARAM>> g_mouse;
LRESULT host(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == TER_MOUSE) g_mouse.emplace_back(message, wParam, lParam);
    return 0;
}

// A letter page with a header, a field, a table and a red picture.
class PageLayoutView : public TerTest {
protected:
    void SetUp() override {
        TerTest::SetUp();
        g_mouse.clear();
        SetTerCallback(hwnd, host);
        TerWidget(hwnd)->resize(900, 1200);
        TerWidget(hwnd)->show();
        ASSERT_TRUE(TerEditHeaderFooter(hwnd, TRUE, FALSE));
        type("Encabezado QN");
        ASSERT_TRUE(TerRunCommand(hwnd, ID_EDIT_HDR_FTR));  // back to the body
        type("Cliente: ");
        ASSERT_TRUE(TerInsertField(hwnd, "QNV:00000001", "<Nombre>", FALSE));
        SetTerCursorAbsPos(hwnd, GetTerTextLength(hwnd));
        type("\r\n");
        ASSERT_EQ(TerInsertTable(hwnd, 2, 2, FALSE), 1);
        type("Celda uno");
        TerGoToCell(hwnd, kCurrentTable, 1, 1, FALSE);
        type("Celda cuatro");
        TerMoveToBoundary(hwnd, 0, BOUNDARY_END, FALSE);
        QImage red(120, 60, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QString picture = dir.filePath("rojo.png");
        ASSERT_TRUE(red.save(picture));
        ASSERT_GT(TerInsertPictureFile(hwnd, picture, 1, 0, FALSE), 0);
        ASSERT_TRUE(TerRunCommand(hwnd, ID_PAGE_MODE));
        ASSERT_EQ(GetTerCommandCheck(hwnd, ID_PAGE_MODE), kCommandChecked);
    }
    // The paragraph flags of the line under the point of the last mouse notification, with its
    // line and column.
    UINT flagsAtLastMouse(long* line, int* col) {
        const LPARAM lParam = std::get<2>(g_mouse.back());
        UINT flags = 0;
        EXPECT_TRUE(TerPointToLineCol(hwnd, 1, LOWORD(lParam), HIWORD(lParam), line, col));
        EXPECT_TRUE(TerGetParaInfo4(hwnd, *line, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, &flags, nullptr));
        return flags;
    }
    QTemporaryDir dir;
};

// A window nobody sees (a document made through automation) lays out its pages when it is shown,
// not at every command that repaints.
TEST_F(TerTest, AHiddenWindowSizesItsPagesWhenShown) {
    ASSERT_TRUE(TerRunCommand(hwnd, ID_PAGE_MODE));
    for (int i = 0; i < 80; ++i) ASSERT_TRUE(TerInsertText(hwnd, "Un renglón más\r\n", TRUE));
    ASSERT_TRUE(TerRepaint(hwnd, TRUE));
    EXPECT_EQ(hwnd->builtLayout(), nullptr);

    QWidget* view = shownPageView();
    ASSERT_NE(hwnd->builtLayout(), nullptr);
    const int pages = hwnd->builtLayout()->pageCount();
    EXPECT_GT(pages, 1);
    EXPECT_GE(view->height(), static_cast<int>(hwnd->builtLayout()->heightBefore(pages)));
}

TEST_F(PageLayoutView, ShowsThePageAtItsPaperSizeWithItsContent) {
    QWidget* view = pageView();
    ASSERT_NE(view, nullptr);
    const QImage shot = view->grab().toImage();
    // The paper is the white area: letter at 96 pixels to the inch.
    QRect paper;
    int red = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            if (pixel == qRgb(255, 255, 255)) paper |= QRect(x, y, 1, 1);
            if (pixel == qRgb(255, 0, 0)) ++red;
        }
    }
    EXPECT_NEAR(paper.width(), 12240 / 15, 3);
    EXPECT_NEAR(paper.height(), 15840 / 15, 3);
    EXPECT_EQ(red, 120 * 60);
    auto inkBetween = [&](int top, int bottom) {
        int ink = 0;
        for (int y = paper.top() + top; y < paper.top() + bottom; ++y)
            for (int x = paper.left() + 113; x < paper.right() - 113; ++x)
                ink += qGray(shot.pixel(x, y)) < 100 && shot.pixel(x, y) != qRgb(255, 0, 0);
        return ink;
    };
    EXPECT_GT(inkBetween(47, 94), 50);    // the header, between its distance and the top margin
    EXPECT_GT(inkBetween(94, 200), 200);  // field line and table
    EXPECT_EQ(inkBetween(200, 1000), 0);  // below the picture the page is blank
    // The same page in PDF holds the texts that the screen shows.
    const QString file = dir.filePath("pagina.pdf");
    HPDF pdf = TerPdfBegin(file, "", "", "", "", "", "", "", 1);
    ASSERT_TRUE(TerPdfRender(hwnd, pdf, -1));
    ASSERT_TRUE(TerPdfEnd(pdf));
    QProcess text;
    text.start("pdftotext", {file, "-"});
    text.waitForFinished(10000);
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* expected : {"Encabezado QN", "Cliente: <Nombre>", "Celda uno", "Celda cuatro"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_FALSE(words.contains("QNV:"));
}

TEST_F(PageLayoutView, DoubleClickInTheHeaderLeadsTheCaretThere) {
    QWidget* view = pageView();
    ASSERT_NE(view, nullptr);
    const QPoint header(12 + 200, 12 + 60);  // inside the header text of page 1
    QTest::mouseDClick(view, Qt::LeftButton, {}, header);
    ASSERT_FALSE(g_mouse.empty());
    EXPECT_EQ(std::get<1>(g_mouse.back()), kMouseDoubleClick);
    long line = -1;
    int col = -1;
    UINT flags = flagsAtLastMouse(&line, &col);
    EXPECT_EQ(flags & kParaHeaderFooter, kParaHeader);
    // What the view does next: header and footer editing on, the caret to that point.
    EXPECT_EQ(GetTerCommandState(hwnd, ID_EDIT_HDR_FTR), 0);
    EXPECT_FALSE(SetTerCursorPos(hwnd, line, col, TRUE));
    ASSERT_TRUE(TerRunCommand(hwnd, ID_EDIT_HDR_FTR));
    ASSERT_TRUE(SetTerCursorPos(hwnd, line, 0, TRUE));
    type(">");
    EXPECT_EQ(allText(), ">Encabezado QN");
    // Back in the body, a point in the body text is body text.
    ASSERT_TRUE(TerRunCommand(hwnd, ID_EDIT_HDR_FTR));
    const QPoint body = client(view, {12 + 150, 12 + 100});
    ASSERT_TRUE(TerPointToLineCol(hwnd, 1, body.x(), body.y(), &line, &col));
    TerGetParaInfo4(hwnd, line, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &flags,
                    nullptr);
    EXPECT_EQ(flags & kParaHeaderFooter, 0u);
}

TEST_F(PageLayoutView, ZoomScalesThePage) {
    ASSERT_EQ(SetTerZoom(hwnd, 50), 50);
    QWidget* view = pageView();
    EXPECT_NEAR(view->minimumWidth(), (816 + 24) / 2, 2);
    ASSERT_TRUE(TerRunCommand(hwnd, ID_PAGE_MODE));
    EXPECT_EQ(GetTerCommandCheck(hwnd, ID_PAGE_MODE), 0);
}

}  // namespace
}  // namespace ter::testing

namespace ter::testing {
namespace {

// With the view scrolled to the second page, the host still gets points inside its window, and
// they lead back to what was clicked.
TEST_F(PageLayoutView, ScrolledViewReportsClientPoints) {
    for (int i = 0; i < 60; ++i) type("Línea de relleno\r\n");
    ASSERT_GT(TerGetPageCount(hwnd), 1);
    QWidget* view = shownPageView();
    auto* scroll = TerWidget(hwnd)->findChild<QScrollArea*>();
    const int secondPage = 12 + 15840 / 15;
    scroll->verticalScrollBar()->setValue(secondPage);
    QApplication::processEvents();
    QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(12 + 200, secondPage + 12 + 60));
    ASSERT_FALSE(g_mouse.empty());
    const LPARAM lParam = std::get<2>(g_mouse.back());
    EXPECT_TRUE(TerWidget(hwnd)->rect().contains(LOWORD(lParam), HIWORD(lParam)));
    long line = -1;
    int col = -1;
    EXPECT_EQ(flagsAtLastMouse(&line, &col) & kParaHeaderFooter, kParaHeader);
}

class FrameInPageView : public TerTest {};

// A point of the page view falls in a frame where the frame is drawn, not where it is anchored.
TEST_F(FrameInPageView, PointsOnAMovedFrameReachItsText) {
    type("Primer párrafo del cuerpo\r\nSegundo párrafo del cuerpo");
    TerSelectRange(hwnd, 0, kAbsoluteColumn, 0, kAbsoluteColumn, FALSE);
    ASSERT_EQ(TerInsertFrame(hwnd, -1, -1, -1, -1, FALSE), 1);
    type("Recuadro");
    ASSERT_TRUE(SetTerFramePos(hwnd, 1, 2880, 4320, 2880, 1440));
    ASSERT_TRUE(TerRunCommand(hwnd, ID_PAGE_MODE));
    QWidget* view = shownPageView();
    // The view's gap is 12 pixels; the margins are 1701 and 1417 twips; 15 twips to a pixel.
    const struct {
        int x, y;
        long frame;
    } kPoints[] = {
        {12 + 113 + 192 + 10, 12 + 94 + 288 + 5, 1},  // on the frame at its place
        {12 + 113 + 10, 12 + 94 + 5, 0},              // where it is anchored: body text
    };
    for (const auto& point : kPoints) {
        long line = -1;
        int col = -1;
        const QPoint at = client(view, {point.x, point.y});
        ASSERT_TRUE(TerPointToLineCol(hwnd, 1, at.x(), at.y(), &line, &col));
        EXPECT_EQ(GetTerLineValue(hwnd, line, LINE_FRAME), point.frame) << point.x;
    }
}

}  // namespace
}  // namespace ter::testing

namespace ter::testing {
namespace {

// The selection shows on the pages in the palette's highlight, in the body and in a header being
// edited, and only where it is.
TEST_F(PageLayoutView, SelectionIsDrawnInTheHighlight) {
    QPalette palette = TerWidget(hwnd)->palette();
    const QColor highlight(0, 170, 0);
    palette.setColor(QPalette::Highlight, highlight);
    TerWidget(hwnd)->setPalette(palette);
    QWidget* view = shownPageView();
    const auto highlighted = [&](int top, int bottom) {
        const QImage shot = view->grab().toImage();
        int count = 0;
        for (int y = 12 + top; y < 12 + bottom; ++y)
            for (int x = 0; x < shot.width(); ++x) count += shot.pixelColor(x, y) == highlight;
        return count;
    };
    struct Case {
        bool header;
        int top, bottom;  // the band of the page that shows it
    };
    for (const Case& c : {Case{false, 94, 120}, Case{true, 47, 94}}) {
        SCOPED_TRACE(c.header ? "header" : "body");
        if (c.header) {
            ASSERT_TRUE(TerEditHeaderFooter(hwnd, TRUE, TRUE));
        }
        EXPECT_EQ(highlighted(0, 1056), 0);
        ASSERT_TRUE(TerSelectRange(hwnd, 0, kAbsoluteColumn, 7, kAbsoluteColumn, TRUE));
        EXPECT_GT(highlighted(c.top, c.bottom), 200);
        EXPECT_EQ(highlighted(c.bottom, 1056) + highlighted(0, c.top), 0);
        TerDeselect(hwnd, TRUE);
    }
}

// The caret blinks while the view has the focus, is shown again by every key and click, so that it
// is seen while the user types, and is not drawn without the focus. The blink's timer event is
// sent as the timer would send it: no test waits on the clock.
TEST_F(PageLayoutView, CaretBlinksWhileTheViewHasTheFocus) {
    auto* view = dynamic_cast<PageView*>(shownPageView());
    ASSERT_NE(view, nullptr);
    QApplication::setActiveWindow(TerWidget(hwnd));
    view->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(view->hasFocus());
    EXPECT_TRUE(view->caretShown());
    ASSERT_NE(view->caretTimerId(), 0);
    const auto blink = [&] {
        QTimerEvent tick(view->caretTimerId());
        QCoreApplication::sendEvent(view, &tick);
    };
    blink();
    EXPECT_FALSE(view->caretShown());
    blink();
    EXPECT_TRUE(view->caretShown());
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"key", [&] { QTest::keyClick(view, Qt::Key_X); }},
        {"click", [&] { QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(200, 150)); }},
    };
    for (const Case& c : cases) {
        blink();
        ASSERT_FALSE(view->caretShown()) << c.what;
        c.act();
        EXPECT_TRUE(view->caretShown()) << c.what;
        EXPECT_NE(view->caretTimerId(), 0) << c.what;
    }
    view->clearFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->caretShown());
    EXPECT_EQ(view->caretTimerId(), 0);
}

}  // namespace
}  // namespace ter::testing
