#include "document/document_snapshot.h"

#include <gtest/gtest.h>

#include <functional>

#include "plot/style_schemes.h"
#include "support/workspace_fixture.h"

namespace curvella {
namespace {

struct Edit {
  const char* name;
  std::function<void(Workspace&)> apply;
};

void PrintTo(const Edit& e, std::ostream* os) { *os << e.name; }

// Rows 0 and 1 in use: an equation and a table, both ticked.
struct SnapshotTest : ::testing::Test {
  testing::TestWorkspace t;
  Workspace& ws = t.ws;
  void SetUp() override {
    for (int k = 0; k < 2; ++k) {
      ws.equations.boxes[k].shown = true;
      ws.equations.boxes[k].ticked = true;
    }
    ws.equations.boxes[0].storedLine = "y=x^2|";
    ws.equations.boxes[1].storedLine = "#Table 1:1{(0,0)(1,2.5)}";
    ws.equations.boxes[1].equation.EqType = EqTable;
    ws.equations.boxes[1].equation.Points = {{0, 0}, {1, 2.5}};
  }
  DocumentSnapshot Take() { return TakeDocumentSnapshot(ws.documentSlice()); }
};

class SnapshotChanges : public SnapshotTest, public ::testing::WithParamInterface<Edit> {};

TEST_P(SnapshotChanges, WhatTheUserWouldLoseMarksTheDocumentChanged) {
  const DocumentSnapshot before = Take();
  GetParam().apply(ws);
  EXPECT_NE(Take(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, SnapshotChanges,
    ::testing::Values(
        Edit{"BoxText", [](Workspace& w) { w.equations.boxes[0].storedLine = "y=x^3|"; }},
        // The same characters, one of them no longer raised.
        Edit{"Raise", [](Workspace& w) { w.equations.boxes[0].storedLine = "y=x2"; }},
        Edit{"Untick", [](Workspace& w) { w.equations.boxes[0].ticked = false; }},
        Edit{"RowAdded", [](Workspace& w) { w.equations.boxes[2].shown = true; }},
        Edit{"RowDeleted", [](Workspace& w) { w.equations.boxes[0].shown = false; }},
        Edit{"Style2D", [](Workspace& w) { w.equations.boxes[0].style2D.DrawWidth = 7; }},
        Edit{"GradientAxis3D", [](Workspace& w) { w.equations.boxes[0].style3D.GradAxis = 0; }},
        Edit{"AxisSetup", [](Workspace& w) { w.axis.showGrid = !w.axis.showGrid; }},
        Edit{"TableName", [](Workspace& w) { w.equations.boxes[1].storedLine = "#Run 1:1{(0,0)(1,2.5)}"; }},
        // Past the digits the table line writes.
        Edit{"TablePointBeyondTheLine", [](Workspace& w) { w.equations.boxes[1].equation.Points[1].y += 1e-15; }}),
    [](const ::testing::TestParamInfo<Edit>& info) { return std::string(info.param.name); });

class SnapshotKeeps : public SnapshotTest, public ::testing::WithParamInterface<Edit> {};

TEST_P(SnapshotKeeps, WhatIsNotPartOfTheDocumentLeavesItUnchanged) {
  const DocumentSnapshot before = Take();
  GetParam().apply(ws);
  EXPECT_EQ(Take(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, SnapshotKeeps,
    ::testing::Values(
        Edit{"MarkedAndBackground",
             [](Workspace& w) {
               w.equations.boxes[0].marked = true;
               w.equations.boxes[0].background = MakeColour(255, 255, 128);
             }},
        Edit{"CurrentBox", [](Workspace& w) { w.equations.CurrentEq = 1; }},
        Edit{"Compiled", [](Workspace& w) { w.equations.boxes[0].equation.EqType = EqExplicit2D; }},
        Edit{"CompileText", [](Workspace& w) { w.equations.boxes[0].sourceText = "y=x^(2)"; }},
        Edit{"HiddenRowLeftovers", [](Workspace& w) { w.equations.boxes[5].storedLine = "y=5"; }},
        // Showing a named scheme writes its colours into the record.
        Edit{"NamedSchemeColoursFilledIn",
             [](Workspace& w) {
               DrawAtt& att = w.equations.boxes[0].style3D;
               const auto named = SetGradientColors(ColorSchemeNames[att.ColorMode - 1]);
               ASSERT_TRUE(named);
               att.Color1 = named->first;
               att.Color2 = named->second;
             }}),
    [](const ::testing::TestParamInfo<Edit>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curvella
