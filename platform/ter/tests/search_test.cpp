#include "fixture.h"

namespace ter::testing {
namespace {

// "Uno dos\r\nuno DOS unos": 20 positions, the paragraph mark at 7.
class Search : public TerTest {
protected:
    void SetUp() override {
        TerTest::SetUp();
        type("Uno dos\r\nuno DOS unos");
    }
};

TEST_F(Search, FlagsDirectionAndRange) {
    constexpr UINT base = 0x142;
    const struct {
        const char* text;
        UINT flags;
        long from, to, expected;
    } kCases[] = {
        {"uno", base, 0, 0, 0},
        {"uno", base | kSearchMatchCase, 0, 0, 8},
        {"dos", base, 5, 0, 12},
        {"dos", base | kSearchMatchCase, 5, 0, -1},
        {"uno", base | kSearchWholeWord, 1, 0, 8},
        {"unos", base | kSearchWholeWord, 0, 0, 16},
        {"uno", base | kSearchBackward, 20, 0, 16},
        {"uno", base | kSearchBackward | kSearchWholeWord, 20, 0, 8},
        {"uno", base | kSearchBackward, 0, 0, -1},
        {"unos", base, 0, 18, -1},
        {"^p", kSearchParagraphMark, 0, 0, 7},
        {"^p", kSearchParagraphMark, 8, 0, -1},
        {"tres", base, 0, 0, -1},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(TerSearchText(hwnd, c.text, "", c.flags, c.from, c.to), c.expected)
            << c.text << " flags " << c.flags << " from " << c.from;
    }
    EXPECT_EQ(TerFindText(hwnd, "DOS", 3, 0), 4);
}

TEST_F(Search, FindsFieldTextAtControlPositions) {
    TerMoveToBoundary(hwnd, 0, BOUNDARY_END, FALSE);
    ASSERT_TRUE(TerInsertField(hwnd, "CMP:00000001", "<Fecha>", FALSE));
    SetTerCursorAbsPos(hwnd, GetTerTextLength(hwnd));
    type("Fecha");
    // The name's positions never match; the text inside the field does.
    const long field = TerSearchText(hwnd, "Fecha", "", 0x142, 0, 0);
    EXPECT_EQ(field, 20 + 1 + 12 + 1);
    EXPECT_EQ(fieldItem(field, FIELD_NAME), "CMP:00000001");
    const long after = TerSearchText(hwnd, "Fecha", "", 0x142, field + 1, 0);
    EXPECT_EQ(after, 20 + 12 + 7 + 2);
    EXPECT_EQ(TerSearchText(hwnd, "CMP", "", 0x142, 0, 0), -1);
}

}  // namespace
}  // namespace ter::testing
