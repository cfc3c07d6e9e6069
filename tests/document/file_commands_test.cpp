/*
 * Checks how the shown rows of a workspace are collected into a document, and how that document,
 * written to bytes and read again, fills a fresh workspace. The fixture sets up four rows with one
 * hidden, and its tests collect again after each change to that state. Document boxes are numbered
 * without the hidden row, so box 2 stands for row 3. The tests at the end need no such rows: they
 * cover a short axis block, the file name text and the choice of a dropped path.
 */
#include "document/file_commands.h"

#include <gtest/gtest.h>

#include "document/apply_document.h"
#include "document/box_markup.h"
#include "document/equation_file_reader.h"
#include "document/equation_file_writer.h"
#include "support/document_fixture.h"

namespace curvella {
namespace {

// Rows 0-3 in use: y=x^2|+1, a table, a hidden row, 2x=y^3|.
struct ThreeShownBoxes : ::testing::Test {
  testing::DocumentFixture t;
  void SetUp() override {
    const std::array<std::string, 4> lines{"y=x^2|+1", "#Table 1:1{(0,0)(1,2.5)}", "y=hidden", "2x=y^3|"};
    for (int k = 0; k < 4; ++k) {
      t.equations.boxes[k].shown = k != 2;
      t.equations.boxes[k].storedLine = lines[k];
      // Quality runs from 100 to 103 and Color2 from 0x10 to 0x13, so a style that ends up with
      // the wrong box cannot compare equal.
      t.equations.boxes[k].style2D.Quality = static_cast<std::int16_t>(100 + k);
      t.equations.boxes[k].style3D.Color2 = static_cast<Colour>(0x10 + k);
    }
  }
};

TEST_F(ThreeShownBoxes, SkipsHiddenRowsAndKeepsStylesWithTheirBoxes) {
  const auto doc = CollectEquationDocument(t.documentSlice());
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->Boxes.size(), 3u);
  EXPECT_EQ(EquationMarkup(std::get<EquationBox>(doc->Boxes[0].Content).Chars), "y=x^2|+1");
  EXPECT_EQ(std::get<TableBox>(doc->Boxes[1].Content), (TableBox{"Table 1", {{0, 0}, {1, 2.5}}}));
  EXPECT_EQ(EquationMarkup(std::get<EquationBox>(doc->Boxes[2].Content).Chars), "2x=y^3|");
  for (std::size_t i = 0; i < 3; ++i) {
    const int row = i == 2 ? 3 : static_cast<int>(i);
    ASSERT_TRUE(doc->Boxes[i].DrawAtt);
    EXPECT_EQ(DrawAttFromFile(doc->Boxes[i].DrawAtt->DrawAtt2D), t.equations.boxes[row].style2D);
    EXPECT_EQ(DrawAttFromFile(doc->Boxes[i].DrawAtt->DrawAtt3D), t.equations.boxes[row].style3D);
  }
}

TEST_F(ThreeShownBoxes, ReopenedBoxesArePackedFromRowZero) {
  const auto doc = CollectEquationDocument(t.documentSlice());
  ASSERT_TRUE(doc);
  const auto bytes = WriteEquationFile(*doc);
  ASSERT_TRUE(bytes);
  const OpenResult reopened = ReadEquationFile(*bytes);
  ASSERT_TRUE(reopened.Ok());
  testing::DocumentFixture fresh;
  ApplyDocument(fresh.documentSlice(), reopened.Document);
  EXPECT_EQ(fresh.equations.boxes[0].storedLine, "y=x^2|+1");
  EXPECT_EQ(fresh.equations.boxes[1].storedLine, "#Table 1:1{(0,0)(1,2.5)}");
  // Row 3 of the source lands in row 2 with its Quality of 103: the place of the hidden row is
  // closed up, not left empty.
  EXPECT_EQ(fresh.equations.boxes[2].storedLine, "2x=y^3|");
  EXPECT_EQ(fresh.equations.boxes[1].equation.Points, (std::vector<TablePoint>{{0, 0}, {1, 2.5}}));
  EXPECT_EQ(fresh.equations.boxes[2].style2D, t.equations.boxes[3].style2D);
  EXPECT_EQ(fresh.equations.boxes[2].style3D, t.equations.boxes[3].style3D);
}

TEST_F(ThreeShownBoxes, AxisSetupIsTheTakenSnapshotOrAFreshOne) {
  // Never taken: the axis settings as an OK would take them.
  t.axis.centerX = "2.5";
  t.axis.showArrows = false;
  AxisAttList expected{};
  // Built apart from t.axisAtt, so the collect below still meets a list that was never taken.
  SnapshotAxisAtt(t.axis, AxisSnapshot::Ok, expected);
  auto doc = CollectEquationDocument(t.documentSlice());
  ASSERT_TRUE(doc && doc->AxisSetup);
  ASSERT_EQ(doc->AxisSetup->size(), static_cast<std::size_t>(AxisAttCount));
  for (int i = 0; i < AxisAttCount; ++i) EXPECT_EQ((*doc->AxisSetup)[i], AxisAttText(expected[i])) << i;

  // Taken: the list as it stands, but for the view on show (Axis Center
  // and zooms move it without an OK): its centre, and the zoom in the units.
  t.axisAtt = expected;
  t.axis.centerX = "7";
  // Both edits come after the snapshot: the centre must show as 7, while the arrows switched back
  // on must not reach the collected list.
  t.axis.showArrows = true;
  doc = CollectEquationDocument(t.documentSlice());
  ASSERT_TRUE(doc && doc->AxisSetup);
  for (int i = 0; i < AxisAttCount; ++i)
    EXPECT_EQ((*doc->AxisSetup)[i], i == CenterXAtt ? "7" : AxisAttText(expected[i])) << i;
  t.view.ZoomScale = 0.25;
  doc = CollectEquationDocument(t.documentSlice());
  ASSERT_TRUE(doc && doc->AxisSetup);
  for (int i = AllUnitsAtt; i <= ZUnitsAtt; ++i) EXPECT_EQ((*doc->AxisSetup)[i], "0.25") << i;
}

TEST_F(ThreeShownBoxes, ALineThatDoesNotReadBackIsNotSaved) {
  // One unreadable row is enough to refuse the whole document, so a save does not quietly drop
  // that box.
  t.equations.boxes[1].storedLine = "#Table 1:x{(0,0)}";
  EXPECT_FALSE(CollectEquationDocument(t.documentSlice()));
}

TEST(ApplyAxisSetup, ShortBlockReplacesOnlyTheEntriesItHolds) {
  testing::DocumentFixture t;
  AxisAttList att{};
  SnapshotAxisAtt(t.axis, AxisSnapshot::Ok, att);
  const AxisAttValue last = att[AxisAttCount - 1];
  std::vector<std::string> values(att.size());
  for (std::size_t i = 0; i < att.size(); ++i) values[i] = AxisAttText(att[i]);
  constexpr int CenterX = 10;
  values[CenterX] = "4";
  // Eleven entries remain, 0 to 10, with the changed centre as the last. Entries past it have no
  // counterpart in the block and must keep what att held, which the value put aside in last
  // checks.
  values.resize(CenterX + 1);
  ApplyAxisSetup(values, att, t.axis);
  EXPECT_EQ(t.axis.centerX, "4");
  EXPECT_EQ(att[CenterX], AxisAttValue(std::string("4")));
  EXPECT_EQ(att[AxisAttCount - 1], last);
}

TEST(FileNamePanel, ShowsTheNameAfterTwoBlanks) {
  EXPECT_EQ(FileNamePanelText("maths.txt"), "File Name:  maths.txt");
  EXPECT_EQ(std::string(NoFileNameText), "File Name:  None");
}

TEST(DroppedEquationFile, OneEquationFileOnly) {
  using Paths = std::vector<std::string>;
  // A drop of two files gives nothing, not the first of them. The suffix matches in capitals too
  // while the path comes back as given, and it needs both its dot and a name before it.
  const struct {
    const char* name;
    Paths paths;
    std::optional<std::string> opened;
  } cases[] = {
      {"an equation file", {"/home/a/plot.txt"}, "/home/a/plot.txt"},
      {"in capitals", {"/home/a/PLOT.TXT"}, "/home/a/PLOT.TXT"},
      {"a picture", {"/home/a/plot.png"}, std::nullopt},
      {"a name that only ends in txt", {"/home/a/plottxt"}, std::nullopt},
      {"the suffix alone", {".txt"}, std::nullopt},
      {"two files", {"/home/a/1.txt", "/home/a/2.txt"}, std::nullopt},
      {"a place that is no local file", {""}, std::nullopt},
      {"nothing", {}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(DroppedEquationFile(c.paths), c.opened) << c.name;
}

}  // namespace
}  // namespace curvella
