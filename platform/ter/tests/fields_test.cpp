#include "fixture.h"

#include <functional>

namespace ter::testing {
namespace {

using Fields = TerTest;

// "ab" + field (name 10, text 6) + "cd": the field spans 18 positions.
class FieldLine : public TerTest {
protected:
    void SetUp() override {
        TerTest::SetUp();
        type("ab");
        ASSERT_TRUE(TerInsertField(hwnd, "QNV:0000002A", "<Mes>", FALSE));
        const long start = GetTerCursorAbsPos(hwnd);
        ASSERT_EQ(start, 2);  // the caret stays at the field
        ASSERT_TRUE(SetTerCursorAbsPos(hwnd, start + 12 + 5 + 2));
        type("cd");
    }
};

TEST_F(FieldLine, OccupiesNamePlusTextPlusTwoPositions) {
    EXPECT_EQ(GetTerTextLength(hwnd), 2 + 12 + 5 + 2 + 2);
    EXPECT_EQ(GetTerCursorAbsPos(hwnd), 23);
    // Every position inside the extent reads the field; the one after it does not.
    for (long position = 2; position < 21; ++position)
        EXPECT_EQ(fieldItem(position, FIELD_NAME), "QNV:0000002A") << position;
    EXPECT_EQ(fieldItem(1, FIELD_NAME), "");
    EXPECT_EQ(fieldItem(21, FIELD_NAME), "");
    EXPECT_EQ(fieldItem(2, FIELD_TEXT), "<Mes>");
}

TEST_F(FieldLine, SelectingItsExtentSelectsExactlyTheField) {
    ASSERT_TRUE(TerSelectRange(hwnd, 2, kAbsoluteColumn, 21, kAbsoluteColumn, FALSE));
    EXPECT_EQ(selectedText(), "<Mes>");
    ASSERT_TRUE(TerDeleteSelection(hwnd, FALSE));
    EXPECT_EQ(allText(), "abcd");
}

TEST_F(FieldLine, CaretCannotStandInsideAField) {
    ASSERT_TRUE(SetTerCursorAbsPos(hwnd, 9));
    EXPECT_EQ(GetTerCursorAbsPos(hwnd), 2);
    type("X");  // typed before the field, not into it
    EXPECT_EQ(allText(), "abX<Mes>cd");
    EXPECT_EQ(fieldItem(3, FIELD_TEXT), "<Mes>");
}

TEST_F(FieldLine, TextTypedRightAfterItStaysOutsideIt) {
    ASSERT_TRUE(SetTerCursorAbsPos(hwnd, 21));
    type("Z");
    EXPECT_EQ(fieldItem(2, FIELD_TEXT), "<Mes>");
    EXPECT_EQ(fieldItem(21, FIELD_NAME), "");
}

// The shade marks the field alone: text typed after it, in its paragraph or in a new one begun
// right after it, is plain.
TEST_F(FieldLine, TextTypedAfterItTakesNoShade) {
    const auto background = [this](long position) {
        long line = 0;
        int col = 0;
        EXPECT_TRUE(TerPosToLineCol(hwnd, position, &line, &col));
        COLORREF text = 0, back = 0;
        EXPECT_TRUE(GetTerFontColors(hwnd, GetTerFontId(hwnd, line, col), &text, &back));
        return back;
    };
    const COLORREF shade = background(2);
    EXPECT_NE(background(21), shade);
    ASSERT_TRUE(SetTerCursorAbsPos(hwnd, 21));
    type("\r\n");
    const long start = GetTerCursorAbsPos(hwnd);
    type("Cliente");
    EXPECT_NE(background(start), shade);
}

TEST_F(FieldLine, LineAndColumnCountTheFieldsExtent) {
    long line = -1;
    int col = -1;
    ASSERT_TRUE(TerPosToLineCol(hwnd, 21, &line, &col));
    EXPECT_EQ(line, 0);
    EXPECT_EQ(col, 21);
    char name[100] = {};
    EXPECT_EQ(GetTerFieldTextAt(hwnd, 0, 20, FIELD_NAME, name, sizeof name), 12);
    EXPECT_EQ(GetTerFieldTextAt(hwnd, 0, 21, FIELD_NAME, name, sizeof name), 0);
}

TEST_F(FieldLine, DeleteRemovesTheWholeField) {
    ASSERT_TRUE(TerFindField(hwnd, FIND_FIRST, "QNV:", 0, 0));
    ASSERT_TRUE(TerDeleteField(hwnd, FALSE));
    EXPECT_EQ(allText(), "abcd");
    EXPECT_FALSE(TerFindField(hwnd, FIND_FIRST, "", 0, 0));
    EXPECT_FALSE(TerDeleteField(hwnd, FALSE));
}

// Two fields side by side, the first selected whole as the template engine does before it
// replaces it: the field at the caret is that one, not the one its selection ends against.
TEST_F(Fields, ASelectedFieldIsTheFieldAtTheCaret) {
    ASSERT_TRUE(TerInsertField(hwnd, "QNV:00000001", "<Nombre>", FALSE));
    ASSERT_TRUE(SetTerCursorAbsPos(hwnd, 12 + 8 + 2));
    ASSERT_TRUE(TerInsertField(hwnd, "QNV:00000002", "<Apellido>", FALSE));
    ASSERT_TRUE(TerSelectRange(hwnd, 0, kAbsoluteColumn, 22, kAbsoluteColumn, FALSE));
    EXPECT_EQ(fieldItem(kCurrentPosition, FIELD_NAME), "QNV:00000001");
    ASSERT_TRUE(TerDeleteField(hwnd, FALSE));
    EXPECT_EQ(allText(), "<Apellido>");
}

TEST_F(Fields, FindByPrefixFirstAndNext) {
    const struct {
        const char* name;
        const char* text;
    } kFields[] = {{"CND:0001INI", "<Si>"}, {"QNV:00000001", "<A>"}, {"CND:0001FIN", "<Fin>"}};
    for (const auto& field : kFields) {
        ASSERT_TRUE(TerInsertField(hwnd, field.name, field.text, FALSE));
        SetTerCursorAbsPos(hwnd, GetTerCursorAbsPos(hwnd) + long(strlen(field.name)) +
                                     long(strlen(field.text)) + 2);
        type(" ");
    }
    ASSERT_TRUE(TerFindField(hwnd, FIND_FIRST, "CND:", 0, 0));
    EXPECT_EQ(fieldItem(kCurrentPosition, FIELD_NAME), "CND:0001INI");
    ASSERT_TRUE(TerFindField(hwnd, FIND_NEXT, "CND:", 0, 0));
    EXPECT_EQ(fieldItem(kCurrentPosition, FIELD_NAME), "CND:0001FIN");
    EXPECT_FALSE(TerFindField(hwnd, FIND_NEXT, "CND:", 0, 0));
    ASSERT_TRUE(TerFindField(hwnd, FIND_FIRST, "", 0, 0));
    EXPECT_EQ(fieldItem(kCurrentPosition, FIELD_TEXT), "<Si>");
    ASSERT_TRUE(TerFindField(hwnd, FIND_NEXT, "", 0, 0));
    EXPECT_EQ(fieldItem(kCurrentPosition, FIELD_TEXT), "<A>");
    EXPECT_FALSE(TerFindField(hwnd, FIND_FIRST, "CMP:", 0, 0));
}

TEST_F(Fields, DocumentInformationModeDoesNotMoveTheCaret) {
    EXPECT_FALSE(TerFindField(hwnd, FIND_DOC_INFO, "", 0, 0));
    type("texto ");
    ASSERT_TRUE(TerInsertField(hwnd, "CMP:00000065", "<Fecha>", FALSE));
    SetTerCursorAbsPos(hwnd, 1);
    EXPECT_TRUE(TerFindField(hwnd, FIND_DOC_INFO, "", 0, 0));
    EXPECT_EQ(GetTerCursorAbsPos(hwnd), 1);
}

TEST_F(Fields, EmptyTextAndLongTextLengths) {
    ASSERT_TRUE(TerInsertField(hwnd, "CMP:00000001", "", FALSE));
    EXPECT_EQ(GetTerTextLength(hwnd), 12 + 0 + 2);
    EXPECT_EQ(fieldItem(0, FIELD_TEXT), "");
    EXPECT_EQ(fieldItem(0, FIELD_NAME), "CMP:00000001");
    SetTerCursorAbsPos(hwnd, 14);
    const QString longText(3000, QLatin1Char('x'));
    ASSERT_TRUE(TerInsertField(hwnd, "CMP:00000002", longText, FALSE));
    char buffer[2046] = {};
    // The length is the whole text's, so that a caller sees it did not fit.
    EXPECT_EQ(GetTerFieldText(hwnd, kCurrentPosition, FIELD_TEXT, buffer, sizeof buffer), 3000);
    EXPECT_EQ(strlen(buffer), 2045u);
    EXPECT_EQ(GetTerFieldText(hwnd, kCurrentPosition, 5, buffer, sizeof buffer), 0);
}

TEST_F(Fields, ReadOnlyRefusesInsertion) {
    SetTerReadOnly(hwnd, TRUE);
    EXPECT_FALSE(TerInsertField(hwnd, "CMP:00000001", "<x>", FALSE));
    EXPECT_EQ(GetTerTextLength(hwnd), 0);
}

// Every position as line, column and the field it falls in, as the caller sees them.
std::string positionSpace(HWND hwnd) {
    std::string out = std::to_string(GetTerTextLength(hwnd)) + ":";
    char name[100];
    for (long position = 0; position <= GetTerTextLength(hwnd); ++position) {
        long line = -1;
        int col = -1;
        TerPosToLineCol(hwnd, position, &line, &col);
        name[0] = '\0';
        GetTerFieldText(hwnd, position, FIELD_NAME, name, sizeof name);
        out += " " + std::to_string(line) + "/" + std::to_string(col) + name;
    }
    return out;
}

// The position space follows each edit without being read again from the whole document; a
// fresh reading after the edit (TerReformat) must give the same answers.
TEST_F(Fields, PositionsFollowEveryKindOfEdit) {
    for (int i = 0; i < 3; ++i) {
        type("linea ");
        ASSERT_TRUE(TerInsertField(hwnd, QString("QNV:%1").arg(i), "<v>", FALSE));
        ASSERT_TRUE(SetTerCursorAbsPos(hwnd, GetTerCursorAbsPos(hwnd) + 5 + 3 + 2));
        type(" fin\r\n");
    }
    const struct {
        const char* edit;
        std::function<void(HWND)> apply;
    } kEdits[] = {
        {"text before a field",
         [](HWND h) { SetTerCursorAbsPos(h, 2), TerInsertText(h, "xy", FALSE); }},
        {"field replaced by its value",
         [](HWND h) {
             TerFindField(h, FIND_FIRST, "QNV:1", 0, 0);
             TerDeleteField(h, FALSE);
             TerInsertText(h, "valor", FALSE);
         }},
        {"paragraph split before a field",
         [](HWND h) { SetTerCursorAbsPos(h, 1), TerInsertText(h, "\r\n", FALSE); }},
        {"field inserted",
         [](HWND h) { SetTerCursorAbsPos(h, 0), TerInsertField(h, "QNV:9", "<nuevo>", FALSE); }},
        {"paragraphs and a field deleted together",
         [](HWND h) {
             TerSelectRange(h, 3, kAbsoluteColumn, 30, kAbsoluteColumn, FALSE);
             TerDeleteSelection(h, FALSE);
         }},
        {"format over a field",
         [](HWND h) {
             TerSelectRange(h, 0, kAbsoluteColumn, kEndOfText, kAbsoluteColumn, FALSE);
             SetTerCharStyle(h, 2, TRUE, FALSE);
             TerDeselect(h, FALSE);
         }},
        {"undo", [](HWND h) { TerRunCommand(h, ID_UNDO), TerRunCommand(h, ID_UNDO); }},
        {"everything deleted",
         [](HWND h) {
             TerSelectRange(h, 0, kAbsoluteColumn, kEndOfText, kAbsoluteColumn, FALSE);
             TerDeleteSelection(h, FALSE);
         }},
    };
    for (const auto& e : kEdits) {
        e.apply(hwnd);
        const std::string followed = positionSpace(hwnd);
        TerReformat(hwnd, FALSE);
        EXPECT_EQ(followed, positionSpace(hwnd)) << e.edit;
    }
}

TEST(FieldHandles, DeadHandleFails) {
    EXPECT_FALSE(TerInsertField(nullptr, "a", "b", FALSE));
    EXPECT_EQ(GetTerFieldText(nullptr, 0, FIELD_NAME, nullptr, 0), 0);
    HWND dead = CreateTerWindow(kTerClassName, 0, nullptr, 1);
    DestroyTerWindow(dead);
    EXPECT_FALSE(TerFindField(dead, FIND_FIRST, "", 0, 0));
}

}  // namespace
}  // namespace ter::testing
