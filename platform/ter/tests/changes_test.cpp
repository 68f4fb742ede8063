#include "fixture.h"

#include "testsupport/responder.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTextEdit>
#include <QToolTip>

namespace ter::testing {
namespace {

// "Hola " written before tracking; "mundo" inserted and "la" deleted while tracking.
class Changes : public TerTest {
protected:
    void SetUp() override {
        TerTest::SetUp();
        type("Hola ");
        ASSERT_TRUE(TerRunCommand(hwnd, ID_TRACK_CHANGES));
        type("mundo");
        TerSelectRange(hwnd, 2, kAbsoluteColumn, 4, kAbsoluteColumn, FALSE);
        ASSERT_TRUE(TerDeleteSelection(hwnd, FALSE));
        ASSERT_TRUE(TerRunCommand(hwnd, ID_TRACK_CHANGES));
    }
};

TEST_F(Changes, TrackedDeletionsStayUntilResolved) {
    EXPECT_EQ(allText(), "Hola mundo");
    EXPECT_EQ(GetTerCommandEnable(hwnd, ID_ACCEPT_ALL), kCommandEnabled);
    TerRunCommand(hwnd, ID_TRACK_CHANGES);
    EXPECT_EQ(GetTerCommandEnable(hwnd, ID_ACCEPT_ALL), kCommandEnabled);  // also while tracking
    EXPECT_NE(GetTerCommandEnable(hwnd, ID_ACCEPT_CHANGE), kCommandEnabled);
}

// While tracking, accepting everything resolves the changes and records none of its own.
TEST_F(Changes, AcceptAllWhileTrackingLeavesNoChange) {
    testsupport::ScriptedResponder responder;
    ASSERT_TRUE(TerRunCommand(hwnd, ID_TRACK_CHANGES));
    responder.answerMessage(framework::IDYES);
    responder.answerMessage(framework::IDOK);
    ASSERT_TRUE(TerRunCommand(hwnd, ID_ACCEPT_ALL));
    EXPECT_EQ(allText(), "Ho mundo");
    EXPECT_NE(GetTerCommandEnable(hwnd, ID_ACCEPT_ALL), kCommandEnabled);
}

TEST_F(Changes, StepsThroughChangesAndAcceptsOrRejectsAtTheCaret) {
    testsupport::ScriptedResponder responder;
    TerMoveToBoundary(hwnd, 0, BOUNDARY_START, FALSE);
    ASSERT_TRUE(TerGoToChange(hwnd, TRUE, FALSE));
    EXPECT_EQ(selectedText(), "la");
    ASSERT_TRUE(TerRunCommand(hwnd, ID_REJECT_CHANGE));  // the deletion is undone
    ASSERT_TRUE(TerGoToChange(hwnd, TRUE, FALSE));
    EXPECT_EQ(selectedText(), "mundo");
    ASSERT_TRUE(TerRunCommand(hwnd, ID_ACCEPT_CHANGE));
    EXPECT_EQ(allText(), "Hola mundo");
    EXPECT_NE(GetTerCommandEnable(hwnd, ID_ACCEPT_ALL), kCommandEnabled);
    responder.answerMessage(framework::IDOK);
    EXPECT_FALSE(TerGoToChange(hwnd, FALSE, FALSE));
    EXPECT_EQ(responder.messageTexts(),
              QStringList{"No hay más cambios.\n\n(Intente en la dirección contraria)"});
}

TEST_F(Changes, AcceptAllAsksAndCounts) {
    testsupport::ScriptedResponder responder;
    responder.answerMessage(framework::IDNO);
    EXPECT_FALSE(TerRunCommand(hwnd, ID_ACCEPT_ALL));
    EXPECT_EQ(allText(), "Hola mundo");
    responder.answerMessage(framework::IDYES);
    responder.answerMessage(framework::IDOK);
    ASSERT_TRUE(TerRunCommand(hwnd, ID_ACCEPT_ALL));
    EXPECT_EQ(allText(), "Ho mundo");
    EXPECT_EQ(responder.messageTexts().last(), "Total de cambios aceptados: 2");
}

TEST_F(Changes, RejectAllRestoresTheOriginal) {
    testsupport::ScriptedResponder responder;
    responder.answerMessage(framework::IDYES);
    responder.answerMessage(framework::IDOK);
    ASSERT_TRUE(TerRunCommand(hwnd, ID_REJECT_ALL));
    EXPECT_EQ(allText(), "Hola ");
    EXPECT_EQ(responder.messageTexts().first(),
              "¿Está seguro que desea rechazar todos los cambios?");
}

// Hovering a change names who made it, in the texts the host gave the control.
TEST_F(Changes, TooltipNamesTheKindOfChange) {
    SetTerMessageText(hwnd, MSG_INSERTED_BY, "Añadido por: ");
    QWidget* window = TerWidget(hwnd);
    window->show();
    auto* edit = window->findChild<QTextEdit*>();
    const struct {
        int position;  // of the character hovered
        QString tip;
    } kCases[] = {{2, "Borrado por: "}, {6, "Añadido por: "}};
    for (const auto& c : kCases) {
        QTextCursor cursor(edit->document());
        cursor.setPosition(c.position);
        const QPoint point = edit->cursorRect(cursor).center() + QPoint(2, 0);
        QHelpEvent event(QEvent::ToolTip, point, edit->viewport()->mapToGlobal(point));
        QApplication::sendEvent(edit->viewport(), &event);
        EXPECT_EQ(QToolTip::text().left(c.tip.size()), c.tip) << c.position;
    }
}

}  // namespace
}  // namespace ter::testing
