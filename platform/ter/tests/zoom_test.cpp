// The normal view at a zoom: drawn scaled, and points of the window mapped back to the text.

#include "fixture.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>

namespace ter::testing {
namespace {

// The horizontal extent of the dark pixels of a rendering.
int inkWidth(const QImage& image) {
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                first = std::min(first, x), last = std::max(last, x);
    return last - first;
}

using Zoom = TerTest;

TEST_F(Zoom, NormalViewIsDrawnAndPointedAtTheZoom) {
    type("WWWWWWWWWW");
    TerMoveToBoundary(hwnd, 0, BOUNDARY_START, FALSE);
    QWidget* window = TerWidget(hwnd);
    window->show();
    auto* edit = window->findChild<QTextEdit*>();
    QTextCursor caret(edit->document());
    caret.setPosition(5);
    const QPoint atFive = edit->cursorRect(caret).center() + QPoint(2, 0);  // on the sixth W
    const int wide = inkWidth(edit->viewport()->grab().toImage());
    ASSERT_GT(wide, 0);
    ASSERT_EQ(SetTerZoom(hwnd, 200), 200);
    EXPECT_EQ(SetTerZoom(hwnd, kZoomQuery), 200);
    EXPECT_NEAR(inkWidth(edit->viewport()->grab().toImage()), 2 * wide, wide / 10);
    long line = -1;
    int col = -1;
    ASSERT_TRUE(TerPointToLineCol(hwnd, 1, 2 * atFive.x(), 2 * atFive.y(), &line, &col));
    EXPECT_EQ(line, 0);
    EXPECT_EQ(col, 5);
    ASSERT_EQ(SetTerZoom(hwnd, 100), 100);
    EXPECT_EQ(inkWidth(edit->viewport()->grab().toImage()), wide);
}

// The normal view draws a paragraph's border as the pages do, at any zoom: a dark row across
// most of the viewport below the text, and none without the border.
TEST_F(Zoom, NormalViewDrawsParagraphBorders) {
    QWidget* window = TerWidget(hwnd);
    window->resize(600, 300);
    window->show();
    auto* edit = window->findChild<QTextEdit*>();
    // The rows of the viewport whose pixels are dark across more than half its width.
    const auto rules = [edit] {
        const QImage image = edit->viewport()->grab().toImage();
        int rows = 0;
        for (int y = 0; y < image.height(); ++y) {
            int dark = 0;
            for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
            rows += dark > image.width() / 2;
        }
        return rows;
    };
    const struct {
        const char* rtf;
        int zoom;
        bool rule;
    } kCases[] = {
        {R"({\rtf1\ansi\pard\brdrb\brdrs Texto\par\pard Fin\par})", 100, true},
        {R"({\rtf1\ansi\pard\brdrb\brdrs Texto\par\pard Fin\par})", 200, true},
        {R"({\rtf1\ansi\pard Texto\par\pard Fin\par})", 100, false},
    };
    for (const auto& c : kCases) {
        ASSERT_TRUE(loadRtf(hwnd, c.rtf));
        ASSERT_EQ(SetTerZoom(hwnd, c.zoom), c.zoom);
        EXPECT_EQ(rules() > 0, c.rule) << c.rtf << " at " << c.zoom;
    }
}

// A text with a blue picture 200 × 100 after it, shown in a window.
class ZoomedPicture : public TerTest {
protected:
    void SetUp() override {
        TerTest::SetUp();
        TerWidget(hwnd)->show();
        type("Texto antes ");
        QImage blue(200, 100, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        const QString file = dir.filePath("azul.png");
        ASSERT_TRUE(blue.save(file));
        picture = TerInsertPictureFile(hwnd, file, 1, 0, FALSE);
        ASSERT_EQ(picture, 1);
    }
    // The view the user sees: the normal view's viewport or the page view.
    QWidget* shownView() {
        if (GetTerCommandCheck(hwnd, ID_PAGE_MODE) == kCommandChecked) return pageView();
        return TerWidget(hwnd)->findChild<QTextEdit*>()->viewport();
    }
    QRect pictureRect() {
        RECT rect{};
        EXPECT_TRUE(GetTerPictureInfo(hwnd, picture, &rect));
        return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
    }
    QTemporaryDir dir;
    int picture = 0;
};

bool isBlue(const QImage& image, QPoint point) {
    return image.rect().contains(point) && image.pixel(point) == qRgb(0, 0, 255);
}

TEST_F(ZoomedPicture, InfoGivesThePictureAsDrawnInEitherView) {
    for (const bool page : {false, true}) {
        if (page) {
            ASSERT_TRUE(TerRunCommand(hwnd, ID_PAGE_MODE));
        }
        SetTerZoom(hwnd, 100);
        const QSize atFull = pictureRect().size();
        EXPECT_EQ(atFull, QSize(200, 100)) << page;
        SetTerZoom(hwnd, 200);
        const QRect shown = pictureRect();
        EXPECT_EQ(shown.size(), 2 * atFull) << page;
        const QImage image = shownView()->grab().toImage();
        // Blue inside the corners of the rectangle, not just outside them.
        for (const QPoint inside :
             {shown.topLeft() + QPoint(2, 2), shown.bottomRight() - QPoint(2, 2)}) {
            EXPECT_TRUE(isBlue(image, inside)) << page << " " << inside.x() << "," << inside.y();
        }
        for (const QPoint outside :
             {shown.topLeft() - QPoint(3, 3), shown.bottomRight() + QPoint(3, 3)}) {
            EXPECT_FALSE(isBlue(image, outside))
                << page << " " << outside.x() << "," << outside.y();
        }
    }
}

TEST_F(ZoomedPicture, ASizeDraggedAtAZoomIsKeptInTwips) {
    SetTerZoom(hwnd, 200);
    // What the view does with a picture the user dragged to 320 × 160 screen pixels.
    ASSERT_TRUE(SetTerPictureSize(hwnd, picture, 320, 160));
    EXPECT_EQ(pictureRect().size(), QSize(320, 160));
    EXPECT_EQ(TerScreenToTwipsX(hwnd, 320), 2400);  // 160 pixels at 100 %, 15 twips each
    EXPECT_EQ(TerScreenToTwipsY(hwnd, 160), 1200);
    ASSERT_TRUE(loadRtf(hwnd, saveRtf(hwnd)));
    SetTerZoom(hwnd, 100);
    EXPECT_EQ(pictureRect().size(), QSize(160, 80));
    EXPECT_EQ(TerScreenToTwipsX(hwnd, 160), 2400);
}

// Records the parts of the viewport that are repainted.
class PaintRecorder : public QObject {
public:
    QRegion painted;
    bool covered(const QRect& rect) const { return QRegion(rect).subtracted(painted).isEmpty(); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

TEST_F(Zoom, ACaretMoveRepaintsTheOldAndTheNewCaret) {
    type("WWWWWWWWWW");
    QWidget* window = TerWidget(hwnd);
    window->show();
    auto* edit = window->findChild<QTextEdit*>();
    ASSERT_EQ(SetTerZoom(hwnd, 150), 150);
    QApplication::processEvents();
    // The caret at 100 % stands at cursorRect; the viewport shows it at 1.5 times that.
    const auto caretAt = [&](int position) {
        QTextCursor caret(edit->document());
        caret.setPosition(position);
        const QRect r = edit->cursorRect(caret);
        return QRect(r.x() * 3 / 2, r.y() * 3 / 2 + 1, 1, r.height() * 3 / 2 - 2);
    };
    SetTerCursorAbsPos(hwnd, 8);
    QApplication::processEvents();
    PaintRecorder recorder;
    edit->viewport()->installEventFilter(&recorder);
    SetTerCursorAbsPos(hwnd, 2);
    QApplication::processEvents();
    EXPECT_TRUE(recorder.covered(caretAt(8))) << "old caret";
    EXPECT_TRUE(recorder.covered(caretAt(2))) << "new caret";
}

TEST_F(Zoom, ALongTextScrollsToItsEndWithTheCaretInView) {
    QWidget* window = TerWidget(hwnd);
    window->show();
    auto* edit = window->findChild<QTextEdit*>();
    QScrollBar* bar = edit->verticalScrollBar();
    ASSERT_EQ(SetTerZoom(hwnd, 200), 200);
    for (int i = 0; i < 60; ++i) type("linea\r\n");
    QApplication::processEvents();
    // cursorRect is in layout units less the scroll; the viewport shows it twice as large.
    const auto caretInView = [&] {
        const QRect r = edit->cursorRect();
        return edit->viewport()->rect().contains(QRect(2 * r.topLeft(), 2 * r.size()));
    };
    EXPECT_TRUE(caretInView()) << "after typing";
    bar->setValue(0);
    bar->setValue(bar->maximum());
    EXPECT_TRUE(caretInView()) << "at the end of the scroll range";
    // A scroll by a little moves everything shown by twice as much: all of it is drawn again.
    QApplication::processEvents();
    PaintRecorder recorder;
    edit->viewport()->installEventFilter(&recorder);
    bar->setValue(bar->value() - 20);
    QApplication::processEvents();
    EXPECT_TRUE(recorder.covered(edit->viewport()->rect())) << "after a short scroll";
}

}  // namespace
}  // namespace ter::testing
