// The normal view at a zoom: drawn scaled, and points of the window mapped back to the text.

#include "fixture.h"

#include <QImage>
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

}  // namespace
}  // namespace ter::testing
