/*
 * Checks which edits make two snapshots of a document differ. Every case takes a snapshot, applies
 * one edit to the fixture, takes a second snapshot and compares the two. One suite lists edits
 * that must show up as a difference, the other lists edits that must not, such as marking, the
 * current row or leftovers in a hidden row. Both start from the same two rows, so a new field
 * belongs in one list or the other.
 */
#include "document/document_snapshot.h"

#include <gtest/gtest.h>

#include <functional>

#include "plot/settings/style_schemes.h"
#include "support/document_fixture.h"

namespace curvella {
namespace {

using testing::DocumentFixture;

struct Edit {
  const char* name;
  // Runs inside the test body, after the first snapshot. It takes the fixture by reference, as a
  // change to a copy would never reach the second snapshot.
  std::function<void(DocumentFixture&)> apply;
};

void PrintTo(const Edit& e, std::ostream* os) { *os << e.name; }

// Rows 0 and 1 in use: an equation and a table, both ticked.
struct SnapshotTest : ::testing::Test {
  DocumentFixture t;
  void SetUp() override {
    for (int k = 0; k < 2; ++k) {
      t.equations.boxes[k].shown = true;
      t.equations.boxes[k].ticked = true;
    }
    t.equations.boxes[0].storedLine = "y=x^2|";
    t.equations.boxes[1].storedLine = "#Table 1:1{(0,0)(1,2.5)}";
    t.equations.boxes[1].equation.EqType = EqTable;
    // The points are set beside the stored line because the two are compared separately: the line
    // carries rounded text, the points the full doubles.
    t.equations.boxes[1].equation.Points = {{0, 0}, {1, 2.5}};
  }
  DocumentSnapshot Take() { return TakeDocumentSnapshot(t.documentSlice()); }
};

class SnapshotChanges : public SnapshotTest, public ::testing::WithParamInterface<Edit> {};

TEST_P(SnapshotChanges, WhatTheUserWouldLoseMarksTheDocumentChanged) {
  const DocumentSnapshot before = Take();
  GetParam().apply(t);
  // This can hold only if the first snapshot keeps its own values and doesn't follow the fixture.
  EXPECT_NE(Take(), before);
}

// Each edit must really change the value it sets, so a default equal to the new value, say a
// DrawWidth of 7, would make its case fail. In the last case 2.5 + 1e-15 is a different double,
// yet with fifteen digits it still prints as 2.5, so the stored line alone would miss it.
INSTANTIATE_TEST_SUITE_P(
    Edits, SnapshotChanges,
    ::testing::Values(Edit{"BoxText", [](DocumentFixture& w) { w.equations.boxes[0].storedLine = "y=x^3|"; }},
                      // The same characters, one of them no longer raised.
                      Edit{"Raise", [](DocumentFixture& w) { w.equations.boxes[0].storedLine = "y=x2"; }},
                      Edit{"Untick", [](DocumentFixture& w) { w.equations.boxes[0].ticked = false; }},
                      Edit{"RowAdded", [](DocumentFixture& w) { w.equations.boxes[2].shown = true; }},
                      Edit{"RowDeleted", [](DocumentFixture& w) { w.equations.boxes[0].shown = false; }},
                      Edit{"Style2D", [](DocumentFixture& w) { w.equations.boxes[0].style2D.DrawWidth = 7; }},
                      Edit{"GradientAxis3D", [](DocumentFixture& w) { w.equations.boxes[0].style3D.GradAxis = 0; }},
                      Edit{"AxisSetup", [](DocumentFixture& w) { w.axis.showGrid = !w.axis.showGrid; }},
                      Edit{"TableName",
                           [](DocumentFixture& w) { w.equations.boxes[1].storedLine = "#Run 1:1{(0,0)(1,2.5)}"; }},
                      // Past the digits the table line writes.
                      Edit{"TablePointBeyondTheLine",
                           [](DocumentFixture& w) { w.equations.boxes[1].equation.Points[1].y += 1e-15; }}),
    [](const ::testing::TestParamInfo<Edit>& info) { return std::string(info.param.name); });

class SnapshotKeeps : public SnapshotTest, public ::testing::WithParamInterface<Edit> {};

TEST_P(SnapshotKeeps, WhatIsNotPartOfTheDocumentLeavesItUnchanged) {
  const DocumentSnapshot before = Take();
  GetParam().apply(t);
  EXPECT_EQ(Take(), before);
}

// HiddenRowLeftovers writes to row 5, which isn't shown, so its text doesn't count. Compiled and
// CompileText touch data of row 0 other than its stored line, and only the stored line speaks for
// an equation's text.
INSTANTIATE_TEST_SUITE_P(
    Edits, SnapshotKeeps,
    ::testing::Values(Edit{"MarkedAndBackground",
                           [](DocumentFixture& w) {
                             w.equations.boxes[0].marked = true;
                             w.equations.boxes[0].background = MakeColour(255, 255, 128);
                           }},
                      Edit{"CurrentBox", [](DocumentFixture& w) { w.equations.CurrentEq = 1; }},
                      Edit{"Compiled", [](DocumentFixture& w) { w.equations.boxes[0].equation.EqType = EqExplicit2D; }},
                      Edit{"CompileText", [](DocumentFixture& w) { w.equations.boxes[0].sourceText = "y=x^(2)"; }},
                      Edit{"HiddenRowLeftovers", [](DocumentFixture& w) { w.equations.boxes[5].storedLine = "y=5"; }},
                      // Showing a named scheme writes its colours into the record.
                      Edit{"NamedSchemeColoursFilledIn",
                           [](DocumentFixture& w) {
                             DrawAtt& att = w.equations.boxes[0].style3D;
                             // ColorMode counts named schemes from 1 while the array counts from
                             // 0, so this case needs a starting mode of at least 1.
                             const auto named = SetGradientColors(ColorSchemeNames[att.ColorMode - 1]);
                             // A failure here leaves only the lambda; the test body goes on, but
                             // the test is still reported as failed.
                             ASSERT_TRUE(named);
                             att.Color1 = named->first;
                             att.Color2 = named->second;
                           }}),
    [](const ::testing::TestParamInfo<Edit>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curvella
