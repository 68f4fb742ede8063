#include "fixture.h"

namespace ter::testing {
namespace {

class Formatting : public TerTest {
protected:
    void SetUp() override {
        TerTest::SetUp();
        type("texto de prueba");
        TerSelectRange(hwnd, 0, kAbsoluteColumn, 5, kAbsoluteColumn, FALSE);
    }
    UINT styleAt(long position) {
        long line = 0;
        int col = 0;
        TerPosToLineCol(hwnd, position, &line, &col);
        UINT style = 0;
        int points = 0;
        char face[36] = {};
        EXPECT_TRUE(GetFontInfo(hwnd, GetTerFontId(hwnd, line, col), face, &points, &style));
        return style;
    }
};

TEST_F(Formatting, StyleBitsGoOnAndOffOneByOne) {
    for (UINT bit : {kStyleUnderline, kStyleBold, kStyleItalic, kStyleStrike, kStyleSensitive,
                     kStyleProtected}) {
        ASSERT_TRUE(SetTerCharStyle(hwnd, bit, TRUE, FALSE));
        EXPECT_EQ(styleAt(0) & bit, bit) << bit;
        EXPECT_EQ(styleAt(7) & bit, 0u) << bit;
    }
    ASSERT_TRUE(SetTerCharStyle(hwnd, kStyleBold, FALSE, FALSE));
    EXPECT_EQ(styleAt(2),
              kStyleUnderline | kStyleItalic | kStyleStrike | kStyleSensitive | kStyleProtected);
    ASSERT_TRUE(SetTerCharStyle(hwnd, kStyleAll, FALSE, FALSE));
    EXPECT_EQ(styleAt(2), 0u);
}

TEST_F(Formatting, FontSizeAndColoursOfAFontId) {
    ASSERT_TRUE(SetTerFont(hwnd, "Courier New", FALSE));
    ASSERT_TRUE(SetTerPointSize(hwnd, 18, FALSE));
    ASSERT_TRUE(SetTerTextColor(hwnd, RGB(200, 0, 0), FALSE));
    ASSERT_TRUE(SetTerBkColor(hwnd, RGB(255, 255, 0), FALSE));
    const int id = GetTerFontId(hwnd, 0, 1);
    char face[36] = {};
    int points = 0;
    UINT style = 0;
    ASSERT_TRUE(GetFontInfo(hwnd, id, face, &points, &style));
    EXPECT_STREQ(face, "Courier New");
    EXPECT_EQ(points, 18);
    COLORREF text = 0, background = 0;
    ASSERT_TRUE(GetTerFontColors(hwnd, id, &text, &background));
    EXPECT_EQ(text, RGB(200, 0, 0));
    EXPECT_EQ(background, RGB(255, 255, 0));
    // The rest keeps the new document's default, Arial 12.
    ASSERT_TRUE(GetFontInfo(hwnd, GetTerFontId(hwnd, 0, 9), face, &points, &style));
    EXPECT_STREQ(face, "Arial");
    EXPECT_EQ(points, 12);
    EXPECT_FALSE(GetFontInfo(hwnd, 9999, face, &points, &style));
    EXPECT_TRUE(GetFontInfo(hwnd, kCurrentFont, face, &points, &style));
}

TEST_F(Formatting, CaseChangeKeepsTheFormat) {
    SetTerCharStyle(hwnd, kStyleBold, TRUE, FALSE);
    ASSERT_TRUE(TerChangeCase(hwnd, TRUE, FALSE));
    EXPECT_EQ(allText(), "TEXTO de prueba");
    EXPECT_EQ(styleAt(1) & kStyleBold, kStyleBold);
    TerDeselect(hwnd, FALSE);
    EXPECT_FALSE(TerChangeCase(hwnd, FALSE, FALSE));
}

TEST_F(Formatting, ParagraphAlignmentFlags) {
    const struct {
        UINT flag;
        int command;
    } kCases[] = {{kParaCentre, ID_CENTER},
                  {kParaRight, ID_RIGHT_JUSTIFY},
                  {kParaJustify, ID_JUSTIFY},
                  {kParaLeft, ID_LEFT_JUSTIFY}};
    for (const auto& c : kCases) {
        ASSERT_TRUE(SetTerParaFmt(hwnd, c.flag, TRUE, FALSE));
        UINT flags = 0;
        ASSERT_TRUE(TerGetParaInfo(hwnd, 0, &flags));
        EXPECT_EQ(flags & kParaAlignMask, c.flag);
        EXPECT_EQ(GetTerCommandCheck(hwnd, c.command), kCommandChecked) << c.command;
    }
    ASSERT_TRUE(TerRunCommand(hwnd, ID_CENTER));
    UINT flags = 0;
    TerGetParaInfo(hwnd, 0, &flags);
    EXPECT_EQ(flags & kParaAlignMask, kParaCentre);
}

TEST_F(Formatting, ParagraphBorders) {
    ASSERT_TRUE(SetTerParaFmt(hwnd, kParaBorderTop | kParaBorderLeft, TRUE, FALSE));
    UINT flags = 0;
    TerGetParaInfo(hwnd, 0, &flags);
    EXPECT_EQ(flags & kParaBorderAll, kParaBorderTop | kParaBorderLeft);
    ASSERT_TRUE(SetTerParaFmt(hwnd, kParaBorderAll, FALSE, FALSE));
    TerGetParaInfo(hwnd, 0, &flags);
    EXPECT_EQ(flags & kParaBorderAll, 0u);
    EXPECT_EQ(flags & kParaHeaderFooter, 0u);
}

TEST_F(Formatting, SpacingAndIndentsInTwips) {
    ASSERT_TRUE(TerSetParaSpacing2(hwnd, 120, 240, 0, kSpacingOneAndHalf, FALSE));
    ASSERT_TRUE(SetTerParaIndent(hwnd, 720, 360, -360));
    int left, right, first, before, after, exact, percent;
    UINT flags;
    ASSERT_TRUE(
        TerGetParaInfo4(hwnd, 0, &left, &right, &first, &before, &after, &exact, &flags, &percent));
    EXPECT_EQ(left, 720);
    EXPECT_EQ(right, 360);
    EXPECT_EQ(first, -360);
    EXPECT_EQ(before, 120);
    EXPECT_EQ(after, 240);
    EXPECT_EQ(exact, 0);
    EXPECT_EQ(percent, kSpacingOneAndHalf);
    // -1 and -9999 keep what is there.
    ASSERT_TRUE(TerSetParaSpacing2(hwnd, kKeep, kKeep, kKeepExact, kSpacingDouble, FALSE));
    ASSERT_TRUE(SetTerParaSpacing(hwnd, kKeep, 60, 300, FALSE));
    ASSERT_TRUE(TerChangeParaIndent(hwnd, 720, 0, 0, FALSE));
    TerGetParaInfo4(hwnd, 0, &left, &right, &first, &before, &after, &exact, &flags, &percent);
    EXPECT_EQ(before, 120);
    EXPECT_EQ(after, 60);
    EXPECT_EQ(exact, 300);
    EXPECT_EQ(percent, kSpacingDouble);
    EXPECT_EQ(left, 1440);
}

TEST_F(Formatting, BulletsOnAndOff) {
    EXPECT_EQ(GetTerListInfo(hwnd, 0, -1), 0);
    ASSERT_TRUE(SetTerBullets(hwnd, TRUE, 23, 1, 1, "", "", QString(QChar(2)), FALSE));
    EXPECT_GT(GetTerListInfo(hwnd, 0, -1), 0);
    EXPECT_GT(GetTerBulletInfo(hwnd, 0, -1), 0);
    ASSERT_TRUE(SetTerBullets(hwnd, FALSE, 23, 1, 1, "", "", "", FALSE));
    EXPECT_EQ(GetTerListInfo(hwnd, 0, -1), 0);
}

}  // namespace
}  // namespace ter::testing
