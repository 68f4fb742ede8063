#include "fixture.h"

#include <QImage>
#include <QTemporaryDir>

#include <cstring>
#include <string>

namespace ter::testing {
namespace {

using Objects = TerTest;

TEST_F(Objects, PicturesFromFilesWithTheirSize) {
    QTemporaryDir dir;
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString file = dir.filePath("azul.png");
    ASSERT_TRUE(image.save(file));
    const int picture = TerInsertPictureFile(hwnd, file, 1, 0, FALSE);
    ASSERT_EQ(picture, 1);
    RECT rect{};
    ASSERT_TRUE(GetTerPictureInfo(hwnd, picture, &rect));
    EXPECT_EQ(rect.right - rect.left, 200);
    EXPECT_EQ(rect.bottom - rect.top, 100);
    EXPECT_EQ(TerScreenToTwipsX(hwnd, 200), 3000);
    EXPECT_EQ(TerScreenToTwipsY(hwnd, 100), 1500);
    ASSERT_TRUE(SetTerPictureSize(hwnd, picture, 160, 80));
    ASSERT_TRUE(GetTerPictureInfo(hwnd, picture, &rect));
    EXPECT_EQ(rect.right - rect.left, 160);
    // The new size is the one saved.
    ASSERT_TRUE(loadRtf(hwnd, saveRtf(hwnd)));
    ASSERT_TRUE(GetTerPictureInfo(hwnd, picture, &rect));
    EXPECT_EQ(rect.right - rect.left, 160);
    EXPECT_EQ(rect.bottom - rect.top, 80);
    EXPECT_FALSE(GetTerPictureInfo(hwnd, picture + 1, &rect));
    EXPECT_EQ(TerInsertPictureFile(hwnd, dir.filePath("no.png"), 1, 0, FALSE), 0);
    EXPECT_EQ(GetTerTextLength(hwnd), 1);
}

// Names fill the caller's buffer only as far as the size it gives, cut and terminated; a buffer
// of no size is refused and left as it was.
TEST_F(Objects, NamesStayWithinTheCallersBuffer) {
    type("texto");
    TerSelectRange(hwnd, 0, kAbsoluteColumn, kEndOfText, kAbsoluteColumn, FALSE);
    ASSERT_TRUE(SetTerFont(hwnd, "Courier New", FALSE));
    const int font = GetTerFontId(hwnd, 0, 1);
    ASSERT_TRUE(TerInsertBookmark(hwnd, 0, 0, QString(300, QLatin1Char('m'))));
    struct Case {
        int size;
        bool filled;
        const char* face;
        std::size_t nameLength;
    };
    const Case cases[] = {
        {kTerBookmarkNameSize, true, "Courier New", 255},
        {5, true, "Cour", 4},
        {1, true, "", 0},
        {0, false, "", 0},
    };
    for (const Case& c : cases) {
        std::string face(300, '#');
        std::string name(300, '#');
        EXPECT_EQ(GetFontInfo(hwnd, font, face.data(), nullptr, nullptr, c.size), c.filled)
            << c.size;
        EXPECT_EQ(GetTerBookmark(hwnd, 0, name.data(), c.size), c.filled ? 1 : 0) << c.size;
        const std::size_t used = static_cast<std::size_t>(c.filled ? c.size : 0);
        EXPECT_EQ(face.find_first_not_of('#', used), std::string::npos) << c.size;
        EXPECT_EQ(name.find_first_not_of('#', used), std::string::npos) << c.size;
        if (!c.filled) continue;
        EXPECT_STREQ(face.c_str(), c.face) << c.size;
        EXPECT_EQ(std::strlen(name.c_str()), c.nameLength) << c.size;
    }
    char face[kTerFaceNameSize];
    ASSERT_TRUE(GetFontInfo(hwnd, font, face, nullptr, nullptr));
    EXPECT_STREQ(face, "Courier New");
}

TEST_F(Objects, BookmarksByNameFollowTheText) {
    type("inicio\r\nfinal");
    ASSERT_TRUE(TerInsertBookmark(hwnd, 0, 0, "_top"));
    ASSERT_TRUE(TerInsertBookmark(hwnd, 1, 2, "nal"));
    EXPECT_EQ(GetTerBookmark(hwnd, -1), 2);
    char name[256];
    ASSERT_TRUE(GetTerBookmark(hwnd, 1, name));
    EXPECT_STREQ(name, "nal");
    TerMoveToBoundary(hwnd, 0, BOUNDARY_START, FALSE);
    type("xx");  // the marks move with the text
    ASSERT_TRUE(TerGoToBookmark(hwnd, "nal", FALSE));
    EXPECT_EQ(GetTerCursorAbsPos(hwnd), 2 + 7 + 2);
    ASSERT_TRUE(TerDeleteBookmark(hwnd, "nal"));
    EXPECT_FALSE(TerGoToBookmark(hwnd, "nal", FALSE));
    EXPECT_EQ(GetTerBookmark(hwnd, -1), 1);
    SetTerCursorAbsPos(hwnd, 3);
    ASSERT_TRUE(TerInsertBookmarkAtCursor(hwnd, "aqui"));
    EXPECT_EQ(GetTerBookmark(hwnd, -1), 2);
}

TEST_F(Objects, FramesWithTheirPlaceInTwips) {
    EXPECT_EQ(GetTerDocValue(hwnd, DOC_FRAMES), 1);  // the body alone
    ASSERT_EQ(TerInsertFrame(hwnd, -1, -1, -1, -1, FALSE), 1);
    type("en marco");
    EXPECT_EQ(GetTerDocValue(hwnd, DOC_FRAMES), 2);
    int x = -1, y = -1, w = 0, h = 0;
    ASSERT_TRUE(GetTerFramePos(hwnd, 1, &x, &y, &w, &h));
    EXPECT_EQ(x, 0);
    ASSERT_TRUE(SetTerFramePos(hwnd, 1, 720, y, w, h));
    GetTerFramePos(hwnd, 1, &x, &y, &w, &h);
    EXPECT_EQ(x, 720);
    EXPECT_FALSE(GetTerFramePos(hwnd, 2, &x, &y, &w, &h));
    long line = 0;
    int col = 0;
    GetTerCursorPos(hwnd, &line, &col);
    EXPECT_EQ(GetTerLineValue(hwnd, line, LINE_FRAME), 1);
    EXPECT_EQ(GetTerLineValue(hwnd, 0, LINE_FRAME), 0);
}

TEST_F(Objects, FootnoteMarkStaysInTheText) {
    type("Texto");
    ASSERT_TRUE(TerInsertFootnote(hwnd, "1", "Nota al pie", 0x10, kFootnote, FALSE));
    type(" sigue");
    EXPECT_EQ(allText(), "Texto1 sigue");
}

TEST_F(Objects, FontItemListIsClearedFromTheThirdEntry) {
    type("a");
    TerSelectRange(hwnd, 0, kAbsoluteColumn, 1, kAbsoluteColumn, FALSE);
    for (int size : {10, 14, 18}) {
        SetTerPointSize(hwnd, size, FALSE);
        GetTerFontId(hwnd, 0, 0);
    }
    const int count = GetTerItemList(hwnd);
    ASSERT_GE(count, 3);
    for (int i = 2; i < count; ++i) EXPECT_TRUE(TerClearItem(hwnd, i, 0));
    EXPECT_FALSE(TerClearItem(hwnd, 1, 0));
    int points = 0;
    EXPECT_TRUE(GetFontInfo(hwnd, GetTerFontId(hwnd, 0, 0), nullptr, &points, nullptr));
    EXPECT_EQ(points, 18);
}

}  // namespace
}  // namespace ter::testing
