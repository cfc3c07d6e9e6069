/*
 * Drives the coordinates window through keys and commands, with prompts recorded and a string in
 * place of the clipboard. init fills the grid from the current table's points, edits live only in
 * the grid, and OkCommand writes them back to the points once all rows read; CancelCommand drops
 * them. Grid positions used here count the header row and the number column, so GridRows is one
 * more than the number of points and cell (1, 1) is the first X.
 */
#include "document/ui/table_editor.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableWidget>
#include <QtTest/QTest>

#include "support/document_fixture.h"

namespace curvella {
namespace {

constexpr int TableSlot = 2;

// A new table's six points at (0, 0), open in the editor.
struct CoordWindow : ::testing::Test {
  testing::DocumentFixture t;
  QString clipboard;
  // Declared last and so destroyed first, while the fixture and the string its callback writes to
  // still exist.
  std::unique_ptr<TableEditor> coord;

  void SetUp() override {
    EqSlot& slot = t.equations.boxes[TableSlot].equation;
    slot.EqType = EqTable;
    slot.Points.assign(6, TablePoint{});
    // init shows the points of the current equation, so this has to be set before it runs.
    t.equations.CurrentEq = TableSlot;
    coord = std::make_unique<TableEditor>(t.equations, t.prompts, nullptr,
                                          [this](const QString& text) { clipboard = text; });
    coord->init();
    coord->show();
  }
  // Types text over cell (row, col) as a user would and presses Enter.
  void Type(int row, int col, const QString& text) {
    // The widget counts cells without its headers, so (1, 1) here is its (0, 0).
    coord->table()->setCurrentCell(row - 1, col - 1);
    // The first key goes to the table and opens the cell editor, which takes the rest. The text
    // must not be empty.
    QTest::keyClick(coord->table(), text[0].toLatin1());
    QTest::keyClicks(coord->valText(), text.mid(1));
    QTest::keyClick(coord->valText(), Qt::Key_Return);
  }
  std::vector<TablePoint>& Points() { return t.equations.boxes[TableSlot].equation.Points; }
};

TEST_F(CoordWindow, NewTableShowsSixZeroRowsAndCopiesTheWholeGrid) {
  ASSERT_EQ(coord->GridRows(), 7);
  coord->CopyCommand();
  // The corner cell is empty, so the header line starts with a tab.
  QString expected = "\tX\tY\t\r\n";
  for (int r = 1; r <= 6; ++r) expected += QString::number(r) + "\t0\t0\t\r\n";
  EXPECT_EQ(clipboard, expected);
  EXPECT_EQ(coord->windowTitle(), "Coordinates Table");
}

TEST_F(CoordWindow, TypedNumbersAreShortenedAndBadOnesRefused) {
  Type(1, 1, "1.50");
  EXPECT_EQ(coord->GridCell(1, 1), "1.5");
  EXPECT_TRUE(coord->valText()->isHidden());
  EXPECT_TRUE(t.prompts.messages.empty());

  // Enter after a refused value closes the editor; the cell keeps its text.
  Type(1, 1, "abc");
  ASSERT_EQ(t.prompts.messages.size(), 1u);
  EXPECT_EQ(t.prompts.messages[0].text, "Invalid coordinate value!");
  EXPECT_EQ(t.prompts.messages[0].title, "Invalid Entry");
  EXPECT_EQ(coord->GridCell(1, 1), "1.5");
  EXPECT_TRUE(coord->valText()->isHidden());

  // A button meeting a refused edit stops there with the editor still open.
  coord->ShowCellEditor(2, 2);
  coord->valText()->setText("x");
  coord->OkCommand();
  EXPECT_EQ(t.prompts.messages.size(), 2u);
  EXPECT_FALSE(coord->valText()->isHidden());
  EXPECT_TRUE(coord->isVisible());
  EXPECT_EQ(Points(), std::vector<TablePoint>(6));
}

TEST_F(CoordWindow, OkStoresNothingUntilEveryRowReads) {
  Type(1, 1, "2.5");
  Type(1, 2, "-1");
  coord->AddCommand();
  ASSERT_EQ(coord->GridRows(), 8);
  EXPECT_EQ(coord->GridCell(7, 0), "7");
  coord->OkCommand();
  // The added row 7 has no coordinates yet, and it alone holds back the edits in row 1.
  ASSERT_EQ(t.prompts.Texts(), std::vector<std::string>{"Invalid Coordinate Value at row 7"});
  EXPECT_TRUE(coord->isVisible());
  EXPECT_EQ(Points(), std::vector<TablePoint>(6)) << "no point of the edited rows was stored";

  // Two removals leave the header and five points, so the stored list shrinks from six.
  coord->RemoveCommand();
  coord->RemoveCommand();
  coord->OkCommand();
  EXPECT_FALSE(coord->isVisible());
  EXPECT_EQ(Points(), (std::vector<TablePoint>{{2.5, -1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}));
}

TEST_F(CoordWindow, EmptyGridCannotBeStored) {
  // The seventh removal finds only the header left and does not take it.
  for (int i = 0; i < 7; ++i) coord->RemoveCommand();
  EXPECT_EQ(coord->GridRows(), 1);
  coord->OkCommand();
  EXPECT_EQ(t.prompts.Texts(), std::vector<std::string>{"Invalid Coordinate Value at row "});
  EXPECT_EQ(Points().size(), 6u);
}

TEST_F(CoordWindow, CancelDiscardsEditsAndInitShowsThePointsAgain) {
  Type(3, 2, "9");
  coord->AddCommand();
  coord->CancelCommand();
  EXPECT_FALSE(coord->isVisible());
  EXPECT_EQ(Points(), std::vector<TablePoint>(6));
  coord->init();
  EXPECT_EQ(coord->GridRows(), 7);
  EXPECT_EQ(coord->GridCell(3, 2), "0");
}

}  // namespace
}  // namespace curvella
