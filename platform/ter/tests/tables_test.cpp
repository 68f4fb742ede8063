#include "fixture.h"

#include "page_view.h"

#include <QTest>
#include <QTextEdit>

namespace ter::testing {
namespace {

class Tables : public TerTest {
protected:
    void SetUp() override {
        TerTest::SetUp();
        ASSERT_EQ(TerInsertTable(hwnd, 3, 2, FALSE), 1);
    }
    std::pair<int, int> cell() {
        int row = -1, col = -1;
        EXPECT_TRUE(GetTerCellPos(hwnd, &row, &col));
        return {row, col};
    }
    std::pair<int, int> size() {
        int rows = 0, cols = 0;
        EXPECT_TRUE(GetTerTableSize(hwnd, &rows, &cols));
        return {rows, cols};
    }
};

TEST_F(Tables, CellMovesAndText) {
    EXPECT_EQ(cell(), std::make_pair(0, 0));
    EXPECT_EQ(size(), std::make_pair(3, 2));
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 2; ++c) {
            ASSERT_TRUE(TerGoToCell(hwnd, kCurrentTable, r, c, 0, FALSE));
            EXPECT_EQ(cell(), std::make_pair(r, c));
            type(QString("%1%2").arg(r).arg(c));
        }
    }
    EXPECT_FALSE(TerGoToCell(hwnd, kCurrentTable, 3, 0, FALSE));
    EXPECT_FALSE(TerGoToCell(hwnd, 5, 0, 0, FALSE));
    ASSERT_TRUE(TerGoToCell(hwnd, kCurrentTable, 1, 1, FALSE));
    ASSERT_TRUE(TerSelectCell(hwnd, FALSE));
    EXPECT_EQ(selectedText(), "11");
}

// Tab and Shift+Tab step through the cells, row by row, in either view; past the last cell the
// caret stays, and no tab is typed into a cell.
TEST_F(Tables, TabStepsThroughTheCells) {
    for (const bool pageMode : {true, false}) {
        SCOPED_TRACE(pageMode);
        if (!pageMode) {
            ASSERT_TRUE(TerRunCommand(hwnd, ID_PAGE_MODE));  // to the normal view
        }
        QWidget* surface = pageMode
                               ? TerWidget(hwnd)->findChild<PageView*>()
                               : static_cast<QWidget*>(TerWidget(hwnd)->findChild<QTextEdit*>());
        ASSERT_NE(surface, nullptr);
        surface->setFocus();
        ASSERT_TRUE(TerGoToCell(hwnd, kCurrentTable, 0, 0, 0, FALSE));
        const long length = GetTerTextLength(hwnd);
        const std::pair<int, int> kSteps[] = {{0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 1}};
        for (const auto& expected : kSteps) {
            QTest::keyClick(surface, Qt::Key_Tab);
            EXPECT_EQ(cell(), expected);
        }
        QTest::keyClick(surface, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(cell(), std::make_pair(2, 0));
        QTest::keyClick(surface, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(cell(), std::make_pair(1, 1));
        EXPECT_EQ(GetTerTextLength(hwnd), length);  // nothing was typed
    }
}

TEST_F(Tables, RowsAndColumnsAreInsertedAndDeleted) {
    TerGoToCell(hwnd, kCurrentTable, 1, 1, FALSE);
    type("x");
    ASSERT_TRUE(TerInsertTableRows(hwnd, FALSE, FALSE));  // above
    EXPECT_EQ(size(), std::make_pair(4, 2));
    EXPECT_EQ(cell(), std::make_pair(2, 1));
    ASSERT_TRUE(TerInsertTableCols(hwnd, FALSE, 1, FALSE));  // left
    EXPECT_EQ(size(), std::make_pair(4, 3));
    EXPECT_EQ(cell(), std::make_pair(2, 2));
    ASSERT_TRUE(TerRunCommand(hwnd, ID_INSERT_ROW));
    EXPECT_EQ(size(), std::make_pair(5, 3));
    ASSERT_TRUE(TerSelectRow(hwnd, FALSE));
    ASSERT_TRUE(TerDeleteCells(hwnd, kDeleteRows, FALSE));
    EXPECT_EQ(size(), std::make_pair(4, 3));
    ASSERT_TRUE(TerSelectColumn(hwnd, FALSE));
    ASSERT_TRUE(TerDeleteCells(hwnd, kDeleteColumns, FALSE));
    EXPECT_EQ(size(), std::make_pair(4, 2));
}

TEST_F(Tables, MergeAndSplit) {
    TerGoToCell(hwnd, kCurrentTable, 0, 0, FALSE);
    ASSERT_TRUE(TerSelectRow(hwnd, FALSE));
    ASSERT_TRUE(TerMergeCells(hwnd, FALSE));
    ASSERT_TRUE(TerGoToCell(hwnd, kCurrentTable, 0, 0, FALSE));
    ASSERT_TRUE(TerSplitCell(hwnd, FALSE));
    EXPECT_EQ(size(), std::make_pair(3, 2));
    ASSERT_TRUE(TerGoToCell(hwnd, kCurrentTable, 1, 0, FALSE));
    ASSERT_TRUE(TerSplitCell(hwnd, FALSE));  // a plain cell becomes two
    EXPECT_EQ(size(), std::make_pair(3, 3));
}

TEST_F(Tables, BordersAndAlignmentOfCells) {
    ASSERT_TRUE(SetTerCellBorders(hwnd, kScopeWholeTable, 20, 20, 20, 20, FALSE));
    TerGoToCell(hwnd, kCurrentTable, 2, 1, FALSE);
    int top = 0, bottom = 0, left = 0, right = 0;
    ASSERT_TRUE(GetTerCellBorders(hwnd, -1, &top, &bottom, &left, &right));
    EXPECT_EQ(top + bottom + left + right, 80);
    ASSERT_TRUE(SetTerCellBorders(hwnd, kScopeSelectedCells, 0, 40, 0, 0, FALSE));
    GetTerCellBorders(hwnd, -1, &top, &bottom, &left, &right);
    EXPECT_EQ(bottom, 40);
    EXPECT_EQ(top, 0);
    EXPECT_TRUE(SetTerCellVAlign(hwnd, kScopeSelectedCells, kCellCentre, FALSE));
}

// A change made to many cells at once is one step of the history: one undo takes it back from
// every cell, not from the last one only.
TEST_F(Tables, BordersOfTheWholeTableUndoInOneStep) {
    type("x");
    ASSERT_TRUE(SetTerCellBorders(hwnd, kScopeWholeTable, 20, 20, 20, 20, FALSE));
    ASSERT_TRUE(TerRunCommand(hwnd, ID_UNDO));
    for (int cellId = 0; cellId < 6; ++cellId) {
        int top = -1, bottom = -1, left = -1, right = -1;
        ASSERT_TRUE(GetTerCellBorders(hwnd, cellId, &top, &bottom, &left, &right)) << cellId;
        EXPECT_EQ(top + bottom + left + right, 0) << cellId;
    }
    EXPECT_EQ(allText().substr(0, 1), "x");  // a step of its own: what came before stays
}

// Borders given to a table as soon as it is inserted complete the insertion: one undo takes the
// table and its borders.
TEST_F(Tables, BordersRightAfterTheInsertionUndoWithTheTable) {
    ASSERT_TRUE(SetTerCellBorders(hwnd, kScopeWholeTable, 20, 20, 20, 20, FALSE));
    ASSERT_TRUE(TerRunCommand(hwnd, ID_UNDO));
    EXPECT_FALSE(GetTerTableSize(hwnd, nullptr, nullptr));
    EXPECT_NE(GetTerCommandEnable(hwnd, ID_UNDO), kCommandEnabled);
}

TEST_F(Tables, BordersOfANumberedCell) {
    ASSERT_TRUE(SetTerCellBorders(hwnd, kScopeWholeTable, 20, 20, 20, 20, FALSE));
    TerGoToCell(hwnd, kCurrentTable, 1, 0, FALSE);
    ASSERT_TRUE(SetTerCellBorders(hwnd, kScopeSelectedCells, 40, 0, 0, 0, FALSE));
    TerGoToCell(hwnd, kCurrentTable, 0, 0, FALSE);
    struct Case {
        int cell;
        BOOL found;
        int top;
    };
    for (const Case& c : {Case{kCurrentCell, TRUE, 20}, Case{2, TRUE, 40}, Case{5, TRUE, 20},
                          Case{6, FALSE, 0}, Case{-2, FALSE, 0}}) {
        int top = 0, bottom = 0, left = 0, right = 0;
        EXPECT_EQ(GetTerCellBorders(hwnd, c.cell, &top, &bottom, &left, &right), c.found) << c.cell;
        EXPECT_EQ(top, c.top) << c.cell;
    }
}

TEST_F(Tables, TableCommandsFollowTheCaret) {
    EXPECT_EQ(GetTerCommandEnable(hwnd, ID_IN_TABLE), kCommandEnabled);
    EXPECT_EQ(GetTerCommandEnable(hwnd, ID_SPLIT_CELL), kCommandEnabled);
    ASSERT_TRUE(TerSelectTable(hwnd, kCurrentTable, FALSE));
    ASSERT_TRUE(TerDeleteCells(hwnd, kDeleteCells, FALSE));
    int row = 0, col = 0;
    EXPECT_FALSE(GetTerCellPos(hwnd, &row, &col));
    EXPECT_NE(GetTerCommandEnable(hwnd, ID_IN_TABLE), kCommandEnabled);
    EXPECT_NE(GetTerCommandEnable(hwnd, ID_INSERT_ROW), kCommandEnabled);
    EXPECT_FALSE(TerInsertTableRows(hwnd, TRUE, FALSE));
}

}  // namespace
}  // namespace ter::testing

namespace ter::testing {
namespace {

// "Delete cells" takes what is selected: a cell, a block of cells, whole rows or columns, or the
// whole table, never more.
class DeleteCells : public Tables {
protected:
    void SetUp() override {
        Tables::SetUp();
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 2; ++c) {
                ASSERT_TRUE(TerGoToCell(hwnd, kCurrentTable, r, c, FALSE));
                type(QString("%1%2").arg(r).arg(c));
            }
        }
    }
    void selectCells(int fromRow, int fromCol, int toRow, int toCol) {
        ASSERT_TRUE(TerGoToCell(hwnd, kCurrentTable, fromRow, fromCol, FALSE));
        const long start = GetTerCursorAbsPos(hwnd);
        ASSERT_TRUE(TerGoToCell(hwnd, kCurrentTable, toRow, toCol, FALSE));
        const long end = GetTerCursorAbsPos(hwnd) + 2;  // after the cell's two characters
        ASSERT_TRUE(TerSelectRange(hwnd, start, kAbsoluteColumn, end, kAbsoluteColumn, FALSE));
    }
    // The cells' texts row by row, "|" between cells and "/" between rows.
    std::string cells() {
        const auto [rows, cols] = size();
        std::string text;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                TerGoToCell(hwnd, kCurrentTable, r, c, FALSE);
                TerSelectCell(hwnd, FALSE);
                text += selectedText() + (c + 1 < cols ? "|" : r + 1 < rows ? "/" : "");
            }
        }
        return text;
    }
};

// A table read as plain text: a tab between the cells of a row, a line end after each row.
TEST_F(DeleteCells, SelectedCellsReadAsTabsAndLines) {
    TerMoveToBoundary(hwnd, 0, BOUNDARY_END, FALSE);
    type("fin");
    EXPECT_EQ(allText(), "00\t01\r\n10\t11\r\n20\t21\r\nfin");
    SetTerCursorAbsPos(hwnd, 1);  // back into the table
    selectCells(0, 0, 2, 1);
    EXPECT_EQ(selectedText(), "00\t01\r\n10\t11\r\n20\t21");
    selectCells(1, 1, 2, 1);
    EXPECT_EQ(selectedText(), "11\r\n21");
}

TEST_F(DeleteCells, TakesOnlyTheSelectedCells) {
    struct Case {
        int fromRow, fromCol, toRow, toCol;
        const char* left;  // "" once the table is gone
    };
    for (const Case& c : {Case{1, 0, 1, 0, "00|01/11|/20|21"}, Case{0, 0, 2, 0, "01/11/21"},
                          Case{1, 0, 1, 1, "00|01/20|21"}, Case{0, 0, 1, 0, "01|/11|/20|21"},
                          Case{0, 0, 2, 1, ""}}) {
        SCOPED_TRACE(c.left);
        TearDown();  // a fresh table for each case
        SetUp();
        if (c.fromRow == c.toRow && c.fromCol == c.toCol)
            ASSERT_TRUE(TerGoToCell(hwnd, kCurrentTable, c.fromRow, c.fromCol, FALSE));
        else
            selectCells(c.fromRow, c.fromCol, c.toRow, c.toCol);
        ASSERT_TRUE(TerDeleteCells(hwnd, kDeleteCells, FALSE));
        const bool tableLeft = TerGoToCell(hwnd, kCurrentTable, 0, 0, FALSE);
        EXPECT_EQ(tableLeft ? cells() : "", c.left);
    }
}

}  // namespace
}  // namespace ter::testing
