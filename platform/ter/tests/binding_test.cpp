/*
 * Drives a control through its entry points and through simulated keys and clicks, then checks
 * what the host was told and what the document holds. The fixture registers a callback that
 * appends every notification to one global list, which the tests read after acting. Most look at
 * the last entry, since one action may send several.
 */
#include "fixture.h"

#include "testsupport/responder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTextEdit>

#include <cstddef>
#include <vector>

namespace ter::testing {
namespace {

// The link's text and target are copied out because lParam points to a record that exists only
// during the callback; it must not be followed afterwards.
struct Notification {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    std::string text, target;
};
// The callback is a free function without access to the fixture, so the list is global and SetUp
// has to empty it.
std::vector<Notification> g_received;

LRESULT host(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    Notification n{message, wParam, lParam, {}, {}};
    if (message == TER_LINK_ACTIVATED) {
        const auto* record = reinterpret_cast<const TerLinkRecord*>(lParam);
        n.text = record->text;
        n.target = record->target;
    }
    g_received.push_back(n);
    return 1;
}

class Binding : public TerTest {
protected:
    void SetUp() override {
        TerTest::SetUp();
        g_received.clear();
        ASSERT_TRUE(SetTerCallback(hwnd, host));
        // Shown because setCursor hands its caret over by itself only in a visible window.
        TerWidget(hwnd)->show();
    }
    // Found as a child widget, which skips edit() and its call to ensureLaidOut: the surface has
    // to bring itself up to date when events reach it.
    QTextEdit* surface() { return TerWidget(hwnd)->findChild<QTextEdit*>(); }
};

// The host reads the record by byte offsets: 4 bytes come before the text, and 4 + 1002 = 1006
// leaves no padding before the target.
static_assert(offsetof(TerLinkRecord, text) == 4);
static_assert(offsetof(TerLinkRecord, target) == 1006);
static_assert(sizeof(TerLinkRecord::text) == 1002);

TEST_F(Binding, UserDataStaysWithTheWindow) {
    int view = 0;
    EXPECT_EQ(GetTerUserData(hwnd), nullptr);
    ASSERT_TRUE(SetTerUserData(hwnd, &view));
    EXPECT_EQ(GetTerUserData(hwnd), &view);
    EXPECT_EQ(GetTerUserData(nullptr), nullptr);
    EXPECT_EQ(CreateTerWindow("Otra", 0, nullptr, 1), nullptr);
}

TEST_F(Binding, TypingSendsTheEditChangeWithTheWindowId) {
    QTest::keyClicks(surface(), "ab");
    ASSERT_FALSE(g_received.empty());
    const Notification& n = g_received.back();
    EXPECT_EQ(n.message, WM_COMMAND);
    EXPECT_EQ(LOWORD(n.wParam), kFirstPaneId);
    EXPECT_EQ(HIWORD(n.wParam), EN_CHANGE);
    EXPECT_TRUE(GetTerModified(hwnd));
    // The flag stays set until it is cleared through this call; sending the notification does not
    // reset it.
    SetTerModified(hwnd, FALSE);
    EXPECT_FALSE(GetTerModified(hwnd));
    EXPECT_EQ(allText(), "ab");
}

TEST_F(Binding, EntryPointsDoNotSendTheEditChange) {
    // Such an edit still sets the modified flag through the document's signals, but the host hears
    // only what notifyChange sends.
    type("texto");
    EXPECT_TRUE(g_received.empty());
}

TEST_F(Binding, DoubleClickReportsClientCoordinates) {
    type("palabra");
    QTest::mouseDClick(surface()->viewport(), Qt::LeftButton, {}, QPoint(12, 7));
    ASSERT_FALSE(g_received.empty());
    const Notification& n = g_received.back();
    EXPECT_EQ(n.message, TER_MOUSE);
    EXPECT_EQ(n.wParam, kMouseDoubleClick);
    // The click is in the viewport's pixels, while the host must get the control's, with x in the
    // low word and y in the high one.
    const QPoint point = client(surface()->viewport(), QPoint(12, 7));
    EXPECT_EQ(LOWORD(n.lParam), point.x());
    EXPECT_EQ(HIWORD(n.lParam), point.y());
}

TEST_F(Binding, RightClickReportsKindSix) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(30, 40), QPoint(30, 40));
    QApplication::sendEvent(surface()->viewport(), &event);
    ASSERT_FALSE(g_received.empty());
    EXPECT_EQ(g_received.back().wParam, kMouseRightClick);
    EXPECT_EQ(HIWORD(g_received.back().lParam), client(surface()->viewport(), {30, 40}).y());
    EXPECT_FALSE(TerOwnsRightClick(hwnd));
}

TEST_F(Binding, ControlClickOnALinkSendsItsTextAndTarget) {
    ASSERT_TRUE(TerInsertLink(hwnd, "sitio", "http://ejemplo.org/", 0, FALSE));
    // Position 2 lies within the five letters of the link, so the caret's rectangle gives a point
    // on the link to click.
    SetTerCursorAbsPos(hwnd, 2);
    char text[kLinkBufferSize], target[kLinkBufferSize];
    ASSERT_TRUE(GetTerLinkInfo(hwnd, text, target, 0));
    EXPECT_STREQ(text, "sitio");
    EXPECT_STREQ(target, "http://ejemplo.org/");
    const QRect caret = surface()->cursorRect();
    QTest::mouseClick(surface()->viewport(), Qt::LeftButton, Qt::ControlModifier, caret.center());
    ASSERT_FALSE(g_received.empty());
    EXPECT_EQ(g_received.back().message, TER_LINK_ACTIVATED);
    EXPECT_EQ(g_received.back().text, "sitio");
    EXPECT_EQ(g_received.back().target, "http://ejemplo.org/");
    // Address and text are changed one at a time, and the final check shows that neither call
    // undid the other.
    ASSERT_TRUE(SetTerLinkAddress(hwnd, "#inicio"));
    ASSERT_TRUE(SetTerLinkText(hwnd, "arriba", FALSE));
    GetTerLinkInfo(hwnd, text, target, 0);
    EXPECT_STREQ(text, "arriba");
    EXPECT_STREQ(target, "#inicio");
    // Text typed at the end does not lengthen the link, so the caret is then outside it: the query
    // fails and empties the text buffer.
    TerMoveToBoundary(hwnd, 0, BOUNDARY_END, FALSE);
    type(" fin");
    EXPECT_FALSE(GetTerLinkInfo(hwnd, text, target, 0));
    EXPECT_STREQ(text, "");
}

TEST_F(Binding, TheControlsTextsCanBeReplaced) {
    EXPECT_EQ(GetTerMessageText(hwnd, MSG_DELETED_BY), "Borrado por: ");
    EXPECT_EQ(GetTerMessageText(hwnd, MSG_SPELL_COUNTS),
              "Palabras Revisadas: %d, Palabras Incorrectas: %d");
    ASSERT_TRUE(SetTerMessageText(hwnd, MSG_CANNOT_DELETE_PROTECTED, "Texto protegido"));
    EXPECT_FALSE(SetTerMessageText(hwnd, 5000, "x"));
    type("abc");
    TerSelectRange(hwnd, 0, kAbsoluteColumn, 3, kAbsoluteColumn, FALSE);
    SetTerCharStyle(hwnd, kStyleProtected, TRUE, FALSE);
    TerDeselect(hwnd, FALSE);
    SetTerCursorAbsPos(hwnd, 2);
    testsupport::ScriptedResponder responder;
    // Prepared before the key is pressed, because the refusal shows its message box while the key
    // is being handled.
    responder.answerMessage(framework::IDOK);
    QTest::keyClick(surface(), Qt::Key_Backspace);
    EXPECT_EQ(responder.messageTexts(), QStringList{"Texto protegido"});
    EXPECT_EQ(allText(), "abc");
}

TEST_F(Binding, BackspaceDeletesAFieldWhole) {
    type("a");
    TerInsertField(hwnd, "CMP:00000001", "<Campo>", FALSE);
    // Host positions count the field's name and text, though the document holds the field as one
    // character: 1 for "a", 12 for the name, 7 for the text and 2 more give 22, from where one
    // Backspace removes it all.
    SetTerCursorAbsPos(hwnd, 1 + 12 + 7 + 2);
    QTest::keyClick(surface(), Qt::Key_Backspace);
    EXPECT_EQ(allText(), "a");
    EXPECT_FALSE(TerFindField(hwnd, FIND_FIRST, "", 0, 0));
}

TEST_F(Binding, AutocorrectionReplacesATypedWord) {
    // A word replaced by itself must come out unchanged. The space typed after each word is kept
    // behind the replacement.
    ASSERT_TRUE(TerAddAutoCorrect(hwnd, "a", "a"));
    ASSERT_TRUE(TerAddAutoCorrect(hwnd, "qn", "QNEditor"));
    QTest::keyClicks(surface(), "a qn ");
    EXPECT_EQ(allText(), "a QNEditor ");
}

TEST_F(Binding, ZoomRangeAndQuery) {
    EXPECT_EQ(SetTerZoom(hwnd, kZoomQuery), 100);
    const struct {
        int percent, result, after;
    } kCases[] = {{10, 10, 10}, {500, 500, 500}, {9, 0, 500}, {501, 0, 500}, {95, 95, 95}};
    for (const auto& c : kCases) {
        EXPECT_EQ(SetTerZoom(hwnd, c.percent), c.result) << c.percent;
        EXPECT_EQ(SetTerZoom(hwnd, kZoomQuery), c.after) << c.percent;
    }
}

TEST_F(Binding, DocumentInformationItems) {
    for (int item : {INFO_TITLE, INFO_AUTHOR, INFO_COMPANY, INFO_COMMENT, INFO_DOC_COMMENTS})
        EXPECT_EQ(GetTerDocInfo(hwnd, item, nullptr, 0), 0) << item;
    ASSERT_TRUE(SetTerDocInfo(hwnd, INFO_AUTHOR, "José Pérez"));
    ASSERT_TRUE(SetTerDocInfo(hwnd, INFO_COMMENT, "[QNE]datos"));
    EXPECT_FALSE(SetTerDocInfo(hwnd, 3, "x"));
    // A null buffer asks for the length alone, without the terminating zero, hence the extra byte
    // in the buffer below. It counts Windows-1252 bytes: 4 + 1 + 5 = 10, with one byte for each
    // accented letter.
    const int length = GetTerDocInfo(hwnd, INFO_AUTHOR, nullptr, 0);
    EXPECT_EQ(length, 10);
    std::string author(static_cast<std::size_t>(length) + 1, '\0');
    EXPECT_EQ(GetTerDocInfo(hwnd, INFO_AUTHOR, author.data(), length + 1), 10);
    EXPECT_EQ(author.c_str(), std::string("Jos\xE9 P\xE9rez"));  // Windows-1252
    char comment[64];
    GetTerDocInfo(hwnd, INFO_COMMENT, comment, sizeof comment);
    EXPECT_STREQ(comment, "[QNE]datos");
}

TEST_F(Binding, StateRecordAndVersion) {
    type("uno\r\ndos");
    TerState state;
    ASSERT_TRUE(GetTerState(hwnd, &state));
    EXPECT_EQ(state.pageCount, 1);
    EXPECT_EQ(state.currentLine, 1);
    EXPECT_EQ(state.currentPage, 1);
    EXPECT_EQ(GetTerLinePage(hwnd, 1), 1);
    EXPECT_EQ(GetTerPageFirstLine(hwnd, 1), 0);
    EXPECT_FALSE(GetTerVersion().isEmpty());
}

}  // namespace
}  // namespace ter::testing
