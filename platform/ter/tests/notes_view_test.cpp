// The footnote view of the normal view: a pane below the text lists the notes while it is on.

#include "fixture.h"

#include <QApplication>
#include <QListWidget>

namespace ter::testing {
namespace {

// "Texto" with a footnote "1", then " y " with an endnote "i".
class NotesView : public TerTest {
protected:
    void SetUp() override {
        TerTest::SetUp();
        type("Texto");
        ASSERT_TRUE(TerInsertFootnote(hwnd, "1", "Nota al pie", 0x10, kFootnote, FALSE));
        type(" y ");
        ASSERT_TRUE(TerInsertFootnote(hwnd, "i", "Nota final", 0x10, kEndnote, FALSE));
    }
    QListWidget* pane() { return TerWidget(hwnd)->findChild<QListWidget*>("notas"); }
    QStringList listed() {
        QStringList items;
        for (int i = 0; i < pane()->count(); ++i) items << pane()->item(i)->text();
        return items;
    }
    // What the editor's "Notas al pie" menu item does and how it reads its check mark.
    void toggleAsTheEditorDoes() {
        TerRunCommand(hwnd, ID_FOOTNOTE_VIEW);
        TerRunCommand(hwnd, ID_ENDNOTE_VIEW);
    }
    bool shownAsTheEditorReadsIt() {
        return GetTerCommandCheck(hwnd, ID_FOOTNOTE_VIEW) == kCommandChecked ||
               GetTerCommandCheck(hwnd, ID_ENDNOTE_VIEW) == kCommandChecked;
    }
};

TEST_F(NotesView, TheEditorsToggleShowsAndHidesTheNotesBelowTheText) {
    ASSERT_NE(pane(), nullptr);
    EXPECT_TRUE(pane()->isHidden());
    EXPECT_FALSE(shownAsTheEditorReadsIt());
    toggleAsTheEditorDoes();
    EXPECT_TRUE(shownAsTheEditorReadsIt());
    EXPECT_FALSE(pane()->isHidden());
    EXPECT_EQ(listed(), (QStringList{"1 Nota al pie", "i Nota final"}));
    toggleAsTheEditorDoes();
    EXPECT_FALSE(shownAsTheEditorReadsIt());
    EXPECT_TRUE(pane()->isHidden());
    EXPECT_EQ(allText(), "Texto1 y i");  // the text shows the marks only, either way
}

TEST_F(NotesView, EachKindHasItsOwnSwitchAndTheListFollowsTheText) {
    ASSERT_TRUE(TerRunCommand(hwnd, ID_FOOTNOTE_VIEW));
    EXPECT_EQ(listed(), QStringList{"1 Nota al pie"});
    TerMoveToBoundary(hwnd, 0, BOUNDARY_START, FALSE);
    ASSERT_TRUE(TerInsertFootnote(hwnd, "*", "Primera", 0x10, kFootnote, FALSE));
    QApplication::processEvents();
    EXPECT_EQ(listed(), (QStringList{"* Primera", "1 Nota al pie"}));
    ASSERT_TRUE(TerRunCommand(hwnd, ID_FOOTNOTE_VIEW));
    ASSERT_TRUE(TerRunCommand(hwnd, ID_ENDNOTE_VIEW));
    EXPECT_EQ(listed(), QStringList{"i Nota final"});
}

}  // namespace
}  // namespace ter::testing
