#include "fixture.h"

#include "testsupport/responder.h"

namespace ter::testing {
namespace {

// Three paragraphs: "uno" (0..3), "dos dos" (4..11), "" (12).
class Positions : public TerTest {
protected:
    void SetUp() override {
        TerTest::SetUp();
        type("uno\r\ndos dos\r\n");
    }
};

TEST_F(Positions, AbsoluteAndLineColumnAgree) {
    const struct {
        long position;
        long line;
        int col;
    } kCases[] = {{0, 0, 0}, {3, 0, 3}, {4, 1, 0}, {11, 1, 7}, {12, 2, 0}};
    for (const auto& c : kCases) {
        long line = -1;
        int col = -1;
        ASSERT_TRUE(TerPosToLineCol(hwnd, c.position, &line, &col));
        EXPECT_EQ(line, c.line) << c.position;
        EXPECT_EQ(col, c.col) << c.position;
        EXPECT_EQ(TerLineColToPos(hwnd, c.line, c.col), c.position);
    }
    EXPECT_EQ(TerLineColToPos(hwnd, 3, 0), -1);
    EXPECT_EQ(GetTerDocValue(hwnd, DOC_LINES), 3);
}

TEST_F(Positions, CaretByLineColumnAndByAbsolutePosition) {
    ASSERT_TRUE(SetTerCursorPos(hwnd, 1, 4, FALSE));
    EXPECT_EQ(GetTerCursorAbsPos(hwnd), 8);
    long line = 0;
    int col = kAbsoluteColumn;  // asks for the absolute position in line
    ASSERT_TRUE(GetTerCursorPos(hwnd, &line, &col));
    EXPECT_EQ(line, 8);
    ASSERT_TRUE(SetTerCursorPos(hwnd, 2, kAbsoluteColumn, FALSE));
    col = 0;
    ASSERT_TRUE(GetTerCursorPos(hwnd, &line, &col));
    EXPECT_EQ(line, 0);
    EXPECT_EQ(col, 2);
}

TEST_F(Positions, SelectionsByLineColumnAndAbsolute) {
    ASSERT_TRUE(TerSelectRange(hwnd, 1, 0, 1, 3, FALSE));
    EXPECT_EQ(selectedText(), "dos");
    long l1, l2;
    int c1, c2;
    ASSERT_TRUE(GetTerSelection(hwnd, &l1, &c1, &l2, &c2));
    EXPECT_EQ(l1, 1);
    EXPECT_EQ(c1, 0);
    EXPECT_EQ(l2, 1);
    EXPECT_EQ(c2, 3);
    ASSERT_TRUE(TerSelectRange(hwnd, 2, kAbsoluteColumn, 5, kAbsoluteColumn, FALSE));
    EXPECT_EQ(selectedText(), "o\r\nd");
    // The whole text; the selected-text length counts one more than the text.
    TerSelectRange(hwnd, 0, kAbsoluteColumn, kEndOfText, kAbsoluteColumn, FALSE);
    long length = 0;
    HGLOBAL block = GetTerSelectedText(hwnd, &length);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(length, long(strlen("uno\r\ndos dos\r\n")) + 1);
    GlobalFree(block);
    TerDeselect(hwnd, FALSE);
    EXPECT_FALSE(GetTerSelection(hwnd, &l1, &c1, &l2, &c2));
    EXPECT_EQ(GetTerSelectedText(hwnd, &length), nullptr);
}

TEST_F(Positions, CaretAtLineMinusOneCollapsesToTheSelectionStart) {
    TerSelectRange(hwnd, 5, kAbsoluteColumn, 6, kAbsoluteColumn, FALSE);
    ASSERT_TRUE(SetTerCursorPos(hwnd, -1, 0, FALSE));
    EXPECT_EQ(GetTerCursorAbsPos(hwnd), 5);
    long l1, l2;
    int c1, c2;
    EXPECT_FALSE(GetTerSelection(hwnd, &l1, &c1, &l2, &c2));
}

TEST_F(Positions, BoundariesAndLineCommands) {
    ASSERT_TRUE(TerMoveToBoundary(hwnd, 0, BOUNDARY_END, FALSE));
    EXPECT_EQ(GetTerCursorAbsPos(hwnd), 12);
    ASSERT_TRUE(TerMoveToBoundary(hwnd, 0, BOUNDARY_START, FALSE));
    EXPECT_EQ(GetTerCursorAbsPos(hwnd), 0);
    EXPECT_FALSE(TerMoveToBoundary(hwnd, 1, BOUNDARY_START, FALSE));
    SetTerCursorAbsPos(hwnd, 6);
    ASSERT_TRUE(TerRunCommand(hwnd, ID_LINE_END));
    EXPECT_EQ(GetTerCursorAbsPos(hwnd), 11);
    ASSERT_TRUE(TerRunCommand(hwnd, ID_LINE_BEGIN));
    EXPECT_EQ(GetTerCursorAbsPos(hwnd), 4);
    ASSERT_TRUE(TerRunCommand(hwnd, ID_DOC_END));
    EXPECT_EQ(GetTerCursorAbsPos(hwnd), 12);
    ASSERT_TRUE(TerRunCommand(hwnd, ID_DOC_BEGIN));
    EXPECT_EQ(GetTerCursorAbsPos(hwnd), 0);
}

TEST_F(Positions, InsertedLineBreaksBecomeParagraphs) {
    TerMoveToBoundary(hwnd, 0, BOUNDARY_END, FALSE);
    type("a\rb\r\nc");
    EXPECT_EQ(GetTerDocValue(hwnd, DOC_LINES), 5);
    EXPECT_EQ(allText(), "uno\r\ndos dos\r\na\r\nb\r\nc");
}

TEST_F(Positions, ProtectedTextCannotBeDeleted) {
    TerSelectRange(hwnd, 0, kAbsoluteColumn, 3, kAbsoluteColumn, FALSE);
    ASSERT_TRUE(SetTerCharStyle(hwnd, kStyleProtected, TRUE, FALSE));
    SetTerMessageText(hwnd, MSG_SELECTION_PROTECTED, "protegido");
    testsupport::ScriptedResponder responder;
    responder.answerMessage(framework::IDOK);
    TerSelectRange(hwnd, 1, kAbsoluteColumn, 6, kAbsoluteColumn, FALSE);
    EXPECT_FALSE(TerDeleteSelection(hwnd, FALSE));
    EXPECT_EQ(responder.messageTexts(), QStringList{"protegido"});
    EXPECT_EQ(allText(), "uno\r\ndos dos\r\n");
    // Unprotected text next to it goes.
    TerSelectRange(hwnd, 4, kAbsoluteColumn, 8, kAbsoluteColumn, FALSE);
    EXPECT_TRUE(TerDeleteSelection(hwnd, FALSE));
    EXPECT_EQ(allText(), "uno\r\ndos\r\n");
}

}  // namespace
}  // namespace ter::testing
