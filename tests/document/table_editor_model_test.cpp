/*
 * Checks the text side of the coordinate table: points become numbered rows, typed text becomes a
 * cell or is refused, rows become points again, and a block of cells becomes tab-separated text.
 * Reading rows is all or nothing, with a failure given as a message.
 */
#include "document/table_editor_model.h"

#include <gtest/gtest.h>

namespace curvella {
namespace {

TEST(CoordRows, NumberEachPointFromOneInShortestText) {
  const auto rows = CoordRows({{0, 0}, {1.5, -2e-20}});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (CoordRow{"1", "0", "0"}));
  EXPECT_EQ(rows[1], (CoordRow{"2", "1.5", "-2E-20"}));
}

TEST(CommitCellText, KeepsNumbersInShortFormAndRefusesTheRest) {
  struct Case {
    const char* typed;
    std::optional<std::string> cell;
  };
  // 1e999 is refused because it is beyond the range of a double.
  const Case cases[] = {{"1.50", "1.5"},       {" -3 ", "-3"},         {"1e3", "1000"},
                        {"abc", std::nullopt}, {"1.5x", std::nullopt}, {"1e999", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(CommitCellText(c.typed), c.cell) << c.typed;
}

TEST(ReadCoordRows, ReadsEveryRowOrNone) {
  const GridPoints ok = ReadCoordRows({{"1", "0", "1"}, {"2", "2.5", "-1"}});
  EXPECT_TRUE(ok.Failure.empty());
  EXPECT_EQ(ok.Points, (std::vector<TablePoint>{{0, 1}, {2.5, -1}}));

  // The failing row is named by its number; rows before it are not kept.
  const GridPoints bad = ReadCoordRows({{"1", "0", "1"}, {"7", "", ""}, {"8", "x", "1"}});
  // Row 8 fails too, but the first failing row is reported, by its own first cell and not its
  // place in the list.
  EXPECT_EQ(bad.Failure, "Invalid Coordinate Value at row 7");
  EXPECT_TRUE(bad.Points.empty());

  const GridPoints none = ReadCoordRows({});
  // No rows count as a failure; the message then ends in a blank with no number.
  EXPECT_EQ(none.Failure, "Invalid Coordinate Value at row ");
}

TEST(GridBlockText, TabAfterEveryCellAndCrLfAfterEveryRowWithBoundsInEitherOrder) {
  // A cell's text is its row and column, so 12 is row 1, column 2.
  const auto cell = [](int r, int c) { return std::to_string(r) + std::to_string(c); };
  const std::string expected = "01\t02\t\r\n11\t12\t\r\n";
  EXPECT_EQ(GridBlockText(0, 1, 1, 2, cell), expected);
  EXPECT_EQ(GridBlockText(1, 0, 2, 1, cell), expected);
}

}  // namespace
}  // namespace curvella
