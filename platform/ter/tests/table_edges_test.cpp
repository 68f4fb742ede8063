// Deleting a selection at a table's edge: part of a table with text outside it is refused,
// whole cells and whole tables go as before.

#include "fixture.h"

#include "testsupport/responder.h"

#include <QTest>
#include <QTextEdit>

#include <functional>

namespace ter::testing {
namespace {

// "antes", a 2 × 2 table "uno" "dos" / "tres" "cuatro", then "despues".
class TableEdges : public TerTest {
protected:
    void SetUp() override {
        TerTest::SetUp();
        ASSERT_TRUE(SetTerMessageText(hwnd, MSG_CANNOT_DELETE_SELECTION, "mensaje 84"));
        type("antes\r\n");
        ASSERT_EQ(TerInsertTable(hwnd, 2, 2, FALSE), 1);
        const char* cells[] = {"uno", "dos", "tres", "cuatro"};
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(TerGoToCell(hwnd, kCurrentTable, i / 2, i % 2, FALSE));
            type(cells[i]);
        }
        TerMoveToBoundary(hwnd, 0, BOUNDARY_END, FALSE);
        type("despues");
    }
    QTextEdit* surface() { return TerWidget(hwnd)->findChild<QTextEdit*>(); }
};

// Positions: "antes" 0..4, the cells "uno" 7, "dos" 11, "tres" 15, "cuatro" 20, "despues" 27.
void select(HWND h, long from, long to) {
    ASSERT_TRUE(TerSelectRange(h, from, kAbsoluteColumn, to, kAbsoluteColumn, FALSE));
}

// A point of the normal view at an absolute position.
QPoint pointAt(HWND h, QTextEdit* edit, long position) {
    SetTerCursorAbsPos(h, position);
    TerRepaint(h, TRUE);  // the caret reaches the surface
    return edit->cursorRect().center();
}

struct Attempt {
    const char* what;
    std::function<void(HWND, QTextEdit*)> run;
};

TEST_F(TableEdges, PartOfATableWithTextOutsideItIsNotDeleted) {
    const Attempt kCases[] = {
        {"TerDeleteSelection into a cell",
         [](HWND h, QTextEdit*) {
             select(h, 2, 12);
             EXPECT_FALSE(TerDeleteSelection(h, FALSE));
         }},
        {"TerDeleteSelection out of a cell",
         [](HWND h, QTextEdit*) {
             select(h, 16, 31);
             EXPECT_FALSE(TerDeleteSelection(h, FALSE));
         }},
        {"TerDeleteSelection backwards into a cell",
         [](HWND h, QTextEdit*) {
             select(h, 31, 16);
             EXPECT_FALSE(TerDeleteSelection(h, FALSE));
         }},
        {"Delete key",
         [](HWND h, QTextEdit* edit) {
             select(h, 2, 12);
             QTest::keyClick(edit, Qt::Key_Delete);
         }},
        {"typing over the selection",
         [](HWND h, QTextEdit* edit) {
             select(h, 2, 12);
             QTest::keyClicks(edit, "x");
         }},
        {"cut",
         [](HWND h, QTextEdit*) {
             select(h, 2, 12);
             EXPECT_FALSE(TerRunCommand(h, ID_CUT));
         }},
        {"Shift+Up from the text below into the last row, then Backspace",
         [](HWND h, QTextEdit* edit) {
             SetTerCursorAbsPos(h, 29);
             QTest::keyClick(edit, Qt::Key_Up, Qt::ShiftModifier);
             QTest::keyClick(edit, Qt::Key_Backspace);
         }},
        {"mouse drag from the text above into a cell",
         [](HWND h, QTextEdit* edit) {
             const QPoint from = pointAt(h, edit, 2);
             const QPoint to = pointAt(h, edit, 12);
             QTest::mousePress(edit->viewport(), Qt::LeftButton, {}, from);
             QTest::mouseMove(edit->viewport(), to);
             QTest::mouseRelease(edit->viewport(), Qt::LeftButton, {}, to);
             QTest::keyClick(edit, Qt::Key_Delete);
         }},
        {"Shift+click from the text below into a cell",
         [](HWND h, QTextEdit* edit) {
             const QPoint to = pointAt(h, edit, 16);
             SetTerCursorAbsPos(h, 31);
             QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::ShiftModifier, to);
             QTest::keyClick(edit, Qt::Key_Delete);
         }},
    };
    TerWidget(hwnd)->show();
    const std::string before = allText();
    for (const Attempt& c : kCases) {
        testsupport::ScriptedResponder responder;
        responder.answerMessage(framework::IDOK);
        c.run(hwnd, surface());
        EXPECT_EQ(responder.messageTexts(), QStringList{"mensaje 84"}) << c.what;
        EXPECT_EQ(allText(), before) << c.what;
    }
}

TEST_F(TableEdges, WholeCellsAndWholeTablesGoAsBefore) {
    const struct {
        const char* what;
        std::function<void(HWND, QTextEdit*)> run;
        long lengthAfter;  // of 34
    } kCases[] = {
        {"all the cells of the table",
         [](HWND h, QTextEdit*) {
             select(h, 7, 26);
             EXPECT_TRUE(TerDeleteSelection(h, FALSE));
         },
         34 - 16},
        {"the table with text on both sides",
         [](HWND h, QTextEdit*) {
             select(h, 2, 31);
             EXPECT_TRUE(TerDeleteSelection(h, FALSE));
         },
         5},
        {"Delete key on the table with text on both sides",
         [](HWND h, QTextEdit* edit) {
             select(h, 31, 2);
             QTest::keyClick(edit, Qt::Key_Delete);
         },
         5},
    };
    for (const auto& c : kCases) {
        TearDown();
        SetUp();
        testsupport::ScriptedResponder responder;  // no message may be shown
        c.run(hwnd, surface());
        EXPECT_EQ(GetTerTextLength(hwnd), c.lengthAfter) << c.what;
        EXPECT_NE(allText().find("an"), std::string::npos) << c.what;
        EXPECT_EQ(allText().find("uno"), std::string::npos) << c.what;
    }
}

// Backspace after a table or at the start of a cell, and Delete before a table or at the end of
// a cell, would take the whole table or two cells' text with the character beside them: nothing
// happens.
TEST_F(TableEdges, AKeyBesideATableLeavesTheTable) {
    const std::string before = allText();
    testsupport::ScriptedResponder responder;
    for (const long at : {27L, 7L, 11L}) {
        SetTerCursorAbsPos(hwnd, at);
        QTest::keyClick(surface(), Qt::Key_Backspace);
        EXPECT_EQ(allText(), before) << "Backspace at " << at;
    }
    for (const long at : {6L, 26L, 10L}) {
        SetTerCursorAbsPos(hwnd, at);
        QTest::keyClick(surface(), Qt::Key_Delete);
        EXPECT_EQ(allText(), before) << "Delete at " << at;
    }
    SetTerCursorAbsPos(hwnd, 29);
    QTest::keyClick(surface(), Qt::Key_Backspace);  // inside the text it deletes as ever
    EXPECT_EQ(GetTerTextLength(hwnd), 33);
}

}  // namespace
}  // namespace ter::testing
