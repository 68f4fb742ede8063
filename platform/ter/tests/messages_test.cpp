// The control's own refusals and questions, in the texts the host gave it.

#include "fixture.h"

#include "testsupport/responder.h"

#include <QTest>
#include <QTextEdit>

#include <functional>

namespace ter::testing {
namespace {

// "abc" protected, then "def", then a 2 × 2 table; every message shows its own number.
class Refusals : public TerTest {
protected:
    void SetUp() override {
        TerTest::SetUp();
        for (int number : {MSG_BAD_SELECTION, MSG_SELECTION_PROTECTED, MSG_CANNOT_DELETE_PROTECTED,
                           MSG_DELETE_FRAME})
            ASSERT_TRUE(SetTerMessageText(hwnd, number, QString("mensaje %1").arg(number)));
        type("abcdef\r\n");
        TerSelectRange(hwnd, 0, kAbsoluteColumn, 3, kAbsoluteColumn, FALSE);
        ASSERT_TRUE(SetTerCharStyle(hwnd, kStyleProtected, TRUE, FALSE));
        TerDeselect(hwnd, FALSE);
        TerMoveToBoundary(hwnd, 0, BOUNDARY_END, FALSE);
        ASSERT_EQ(TerInsertTable(hwnd, 2, 2, FALSE), 1);
    }
    QTextEdit* surface() { return TerWidget(hwnd)->findChild<QTextEdit*>(); }
};

TEST_F(Refusals, EachRefusalShowsItsOwnText) {
    const struct {
        const char* what;
        std::function<void(HWND, QTextEdit*)> attempt;
        int message;
    } kCases[] = {
        {"Delete key on protected text",
         [](HWND h, QTextEdit* edit) {
             SetTerCursorAbsPos(h, 1);
             QTest::keyClick(edit, Qt::Key_Delete);
         },
         MSG_CANNOT_DELETE_PROTECTED},
        {"typing over a selection with protected text",
         [](HWND h, QTextEdit* edit) {
             TerSelectRange(h, 2, kAbsoluteColumn, 5, kAbsoluteColumn, FALSE);
             QTest::keyClicks(edit, "x");
         },
         MSG_SELECTION_PROTECTED},
        {"merging cells without a block of cells",
         [](HWND h, QTextEdit*) {
             SetTerCursorAbsPos(h, 8);  // the first cell
             TerRunCommand(h, ID_MERGE_CELLS);
         },
         MSG_BAD_SELECTION},
    };
    for (const auto& c : kCases) {
        const std::string before = allText();
        testsupport::ScriptedResponder responder;
        responder.answerMessage(framework::IDOK);
        c.attempt(hwnd, surface());
        EXPECT_EQ(responder.messageTexts(), QStringList{QString("mensaje %1").arg(c.message)})
            << c.what;
        EXPECT_EQ(allText(), before) << c.what;
    }
}

TEST_F(Refusals, DeletingAFrameIsAskedFirst) {
    TerMoveToBoundary(hwnd, 0, BOUNDARY_END, FALSE);
    ASSERT_EQ(TerInsertFrame(hwnd, -1, -1, -1, -1, FALSE), 1);
    type("en marco");
    TerMoveToBoundary(hwnd, 0, BOUNDARY_END, FALSE);
    type("fin");
    for (int answer : {framework::IDNO, framework::IDYES}) {
        testsupport::ScriptedResponder responder;
        responder.answerMessage(answer);
        TerSelectRange(hwnd, 0, kAbsoluteColumn, kEndOfText, kAbsoluteColumn, FALSE);
        // The protected text stays out of the selection.
        TerSelectRange(hwnd, 3, kAbsoluteColumn, kEndOfText, kAbsoluteColumn, FALSE);
        EXPECT_EQ(TerDeleteSelection(hwnd, FALSE), answer == framework::IDYES);
        EXPECT_EQ(responder.messageTexts(), QStringList{"mensaje 153"});
        EXPECT_EQ(GetTerDocValue(hwnd, DOC_FRAMES), answer == framework::IDYES ? 1 : 2);
    }
}

}  // namespace
}  // namespace ter::testing
