#include "plot/draw_driver.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "plot/axis_framing.h"
#include "plot/draw_hooks.h"
#include "plot/pixel_blocks.h"
#include "support/plot_fixture.h"
#include "support/recording_surface.h"
#include "view/mapping.h"
#include "view/view_center.h"

namespace curvella {
namespace {

using testing::DrawCall;
using testing::PlotFixture;
using testing::RecordingSurface;

struct AreaHooks : DrawHooks {
  std::vector<bool> areas;
  std::vector<int> focused;
  void SelectArea(bool view3D) override { areas.push_back(view3D); }
  void FocusSlot(int slot) override { focused.push_back(slot); }
};

struct DriverFixture : PlotFixture {
  RecordingSurface area2D{600, 400}, area3D{600, 400};
  AreaHooks hooks;
  AxisFraming framing{viewSlice()};
  DrawAreas Areas() { return {&area2D, &area3D, &framing}; }
  // The Draw button's pass from the current view; its faults shown as the
  // window shows them.
  bool Pass(DrawHooks& h) {
    Faults faults;
    const bool drawn = DrawButtonPass(plotSlice(), Areas(), h, view.View3D, faults);
    ShowFaults(prompts, faults);
    return drawn;
  }
  bool Draw(const std::vector<std::string>& boxes) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      equations.boxes[i].sourceText = boxes[i];
      equations.boxes[i].ticked = true;
    }
    return Pass(hooks);
  }
};

std::size_t Clears(const RecordingSurface& s) { return s.Of(DrawCall::Clear).size(); }

// Graph calls, told from the axis frame by the graph's colour.
std::size_t GraphCalls(const RecordingSurface& s, Colour colour) {
  std::size_t n = 0;
  for (const DrawCall& c : s.calls) n += (c.kind == DrawCall::Line || c.kind == DrawCall::Dot) && c.colour == colour;
  return n;
}

TEST(DrawAll, NothingTickedLeavesBothAreas) {
  DriverFixture f;
  f.equations.boxes[0].ticked = false;
  EXPECT_FALSE(f.Pass(f.hooks));
  EXPECT_EQ(f.prompts.Texts(), std::vector<std::string>{"No equation is selected!"});
  EXPECT_TRUE(f.area2D.calls.empty());
  EXPECT_TRUE(f.area3D.calls.empty());
}

TEST(DrawAll, EachAreaIsClearedOnceAndTheTabFollowsTheSlots) {
  DriverFixture f;
  ASSERT_TRUE(f.Draw({"y=x", "z=x*y/5", "y=2x"}));
  EXPECT_EQ(Clears(f.area2D), 1u);
  EXPECT_EQ(Clears(f.area3D), 1u);
  EXPECT_EQ(f.hooks.areas, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(f.hooks.focused, (std::vector<int>{0, 1, 2, 0}));
  EXPECT_GT(f.area2D.Of(DrawCall::Line).size(), 150u);
  EXPECT_FALSE(f.area3D.Of(DrawCall::Polygon).empty());
  EXPECT_EQ(f.draw.pass, PassState::Idle);
}

TEST(DrawAll, ATableAfterASurfaceUsesItsTwoDStyle) {
  DriverFixture f;
  f.equations.boxes[1].ticked = true;
  f.equations.boxes[1].equation.EqType = EqTable;
  f.equations.boxes[1].equation.Points = {{0, 0}, {1, 1}};
  f.equations.boxes[1].style2D.DrawMode = DrawLines;
  ASSERT_TRUE(f.Draw({"z=x+y"}));
  EXPECT_FALSE(f.view.View3D);
  EXPECT_EQ(GraphCalls(f.area2D, f.equations.boxes[1].style2D.Color1), 2u);  // a dot and one line
}

TEST(DrawAll, FaultsDrawNothingAndQualityZeroEndsThePass) {
  DriverFixture bad;
  EXPECT_FALSE(bad.Draw({"y=x", "y=(x"}));
  EXPECT_EQ(bad.prompts.Texts().at(0), "Error in Equation2: missing right parenthesis ')'");
  EXPECT_TRUE(bad.area2D.calls.empty());

  DriverFixture zero;
  zero.equations.boxes[1].style2D.Quality = 0;
  EXPECT_FALSE(zero.Draw({"y=x", "y=2x", "y=3x"}));
  EXPECT_EQ(zero.hooks.focused, (std::vector<int>{0, 1}));
  EXPECT_EQ(zero.prompts.Texts(), std::vector<std::string>{BadQualityText(1)});
}

TEST(DrawAll, ACancelledPassStillVisitsEverySlot) {
  DriverFixture f;
  struct CancelAtOnce : AreaHooks {
    DrawPassState* draw;
    void Yield() override { draw->StopDrawing = true; }
  } hooks;
  hooks.draw = &f.draw;
  f.equations.boxes[0].sourceText = "y=1";
  f.equations.boxes[1].sourceText = "y=2";
  f.equations.boxes[1].ticked = true;
  f.Pass(hooks);
  EXPECT_EQ(hooks.focused, (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(GraphCalls(f.area2D, f.equations.boxes[0].style2D.Color1), 1u);
  EXPECT_EQ(GraphCalls(f.area2D, f.equations.boxes[1].style2D.Color1), 1u);
}

// Reliable draws y= boxes as implicit ones: proven pixels as filled
// blocks, no lines or dots; y=x and x=y (the gap's sign turned) draw the
// same pixels.
TEST(DrawAll, ReliableDrawsExplicitEquationsAsProvenPixels) {
  std::map<std::string, std::vector<std::array<double, 4>>> drawn;
  for (const char* eq : {"y=x", "x=y"}) {
    DriverFixture f;
    f.modes.Mode2D = CalcMode::Reliable;
    ASSERT_TRUE(f.Draw({eq}));
    const Colour colour = f.equations.boxes[0].style2D.Color1;
    EXPECT_EQ(GraphCalls(f.area2D, colour), 0u) << eq;
    for (const DrawCall& c : f.area2D.Of(DrawCall::Pixels))
      if (c.colour == colour) drawn[eq].push_back({c.x1, c.y1, c.x2, c.y2});
  }
  EXPECT_FALSE(drawn["y=x"].empty());
  EXPECT_EQ(drawn["y=x"], drawn["x=y"]);
}

// Graph pixels on a layer, told from the axis frame by the graph's colour
// or its tint.
std::size_t GraphPixelCalls(const RecordingSurface& s, Colour colour, Layer layer) {
  std::size_t n = 0;
  for (const DrawCall& c : s.Of(DrawCall::Pixels))
    n += c.layer == layer && (c.colour == colour || c.colour == LighterTint(colour));
  return n;
}

// Under a transformation the pixels are those of the transformed curve: a
// quarter turn stands y=0 up on the y axis.
TEST(DrawAll, ReliableDrawsTheTransformedCurve) {
  DriverFixture f;
  f.modes.Mode2D = CalcMode::Reliable;
  f.transform.Transform2DOn = 1;
  f.transform.M = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  ASSERT_TRUE(f.Draw({"y=0"}));
  const Colour colour = f.equations.boxes[0].style2D.Color1;
  const double column = WorldToPixel2D(f.view, ViewCenterOf(f.axis), 0, 0).x;
  std::size_t blocks = 0;
  for (const DrawCall& c : f.area2D.Of(DrawCall::Pixels)) {
    if (c.colour != colour) continue;
    ++blocks;
    EXPECT_GE(c.x1, column - 1);
    EXPECT_LE(c.x2, column + 1);
  }
  EXPECT_GT(blocks, 0u);
}

// The window asks for a coarse draft first: it goes onto the overlay before
// the graph's own pixels, and is taken away once the graph is done.
TEST(DrawAll, ReliableShowsADraftOnTheOverlayUntilTheGraphIsDone) {
  struct DraftHooks : AreaHooks {
    DriverFixture* f = nullptr;
    std::size_t persistentAtDraft = 0;
    int drafts = 0;
    bool ShowsDrafts() const override { return true; }
    void Refresh() override {
      if (persistentAtDraft == 0 && drafts == 0)
        persistentAtDraft = 1 + GraphPixelCalls(f->area2D, f->equations.boxes[0].style2D.Color1, Layer::Persistent);
    }
    void EndDrafts() override { ++drafts; }
  } hooks;
  DriverFixture f;
  hooks.f = &f;
  f.modes.Mode2D = CalcMode::Reliable;
  f.equations.boxes[0].sourceText = "x^(2)+y^(2)=4";
  f.equations.boxes[0].ticked = true;
  ASSERT_TRUE(f.Pass(hooks));
  const Colour colour = f.equations.boxes[0].style2D.Color1;
  EXPECT_EQ(hooks.persistentAtDraft, 1u) << "the draft came after graph pixels";
  EXPECT_GT(GraphPixelCalls(f.area2D, colour, Layer::Overlay), 0u);
  EXPECT_GT(GraphPixelCalls(f.area2D, colour, Layer::Persistent), 0u);
  EXPECT_EQ(hooks.drafts, 1);
  // A pass for a file or the print page shows none.
  DriverFixture plain;
  plain.modes.Mode2D = CalcMode::Reliable;
  ASSERT_TRUE(plain.Draw({"x^(2)+y^(2)=4"}));
  EXPECT_EQ(GraphPixelCalls(plain.area2D, colour, Layer::Overlay), 0u);
}

// A cancel, also one that comes while a tile is being worked out, stops the
// pass there: what was drawn stays, nothing more is.
TEST(DrawAll, ReliableStopsOnceCancelled) {
  struct CancellingHooks : AreaHooks {
    DriverFixture* f = nullptr;
    int yields = 0, cancelAt = 0;
    std::size_t drawnAtCancel = 0;
    void Yield() override {
      if (++yields != cancelAt) return;
      f->draw.StopDrawing = true;
      drawnAtCancel = GraphPixelCalls(f->area2D, f->equations.boxes[0].style2D.Color1, Layer::Persistent);
    }
  };
  std::size_t whole = 0;
  for (int cancelAt : {0, 40}) {
    DriverFixture f;
    CancellingHooks hooks;
    hooks.f = &f;
    hooks.cancelAt = cancelAt;
    f.modes.Mode2D = CalcMode::Reliable;
    f.equations.boxes[0].sourceText = "sin(x^(2)+y^(2))=0.9";
    f.equations.boxes[0].ticked = true;
    ASSERT_TRUE(f.Pass(hooks));
    const std::size_t drawn = GraphPixelCalls(f.area2D, f.equations.boxes[0].style2D.Color1, Layer::Persistent);
    if (cancelAt == 0) {
      whole = drawn;
      continue;
    }
    EXPECT_EQ(drawn, hooks.drawnAtCancel);
    EXPECT_LT(drawn * 2, whole);
  }
}

// A pass never waits: each plotter that shows progress ends by asking the
// display to hold its last percentage.
TEST(DrawAll, PlottersHoldTheProgressDisplayInsteadOfWaiting) {
  DriverFixture f;
  struct Pauses : AreaHooks {
    std::vector<int> holdsInSlot;
    int waits = 0;
    void Wait(int) override { ++waits; }
    void HoldProgress(int) override { holdsInSlot.push_back(focused.back()); }
  } hooks;
  f.equations.boxes[3].ticked = true;
  f.equations.boxes[3].equation.EqType = EqTable;
  f.equations.boxes[3].equation.Points = {{0, 0}, {1, 1}, {2, 0}};
  const char* boxes[] = {"y=x", "z=x*y/5", "x^(2)+y^(2)+z^(2)=9"};
  for (int i = 0; i < 3; ++i) {
    f.equations.boxes[i].sourceText = boxes[i];
    f.equations.boxes[i].ticked = true;
  }
  ASSERT_TRUE(f.Pass(hooks));
  EXPECT_EQ(hooks.waits, 0);
  EXPECT_EQ(hooks.holdsInSlot, (std::vector<int>{0, 1, 2, 3}));
}

// The pass is Drawing while a plotter runs, and the view it starts in is an
// argument: a text without "=" reads as z= from the 3D view.
TEST(DrawAll, StartsInTheGivenViewAndIsDrawingMeanwhile) {
  DriverFixture f;
  struct Watch : AreaHooks {
    DrawPassState* draw;
    std::vector<PassState> seen;
    void Yield() override { seen.push_back(draw->pass); }
  } hooks;
  hooks.draw = &f.draw;
  f.equations.boxes[0].sourceText = "x*y/5";
  f.equations.boxes[0].ticked = true;
  Faults faults;
  ASSERT_TRUE(DrawButtonPass(f.plotSlice(), f.Areas(), hooks, true, faults));
  EXPECT_TRUE(faults.empty());
  EXPECT_EQ(f.Slot().Text, "Z=X*Y/5");
  EXPECT_EQ(hooks.areas, std::vector<bool>{true});
  ASSERT_FALSE(hooks.seen.empty());
  for (PassState s : hooks.seen) EXPECT_EQ(s, PassState::Drawing);
  EXPECT_EQ(f.draw.pass, PassState::Idle);
  EXPECT_TRUE(f.view.View3D);
}

// Both areas framed, then the pass from 2D: the picture of each dimension is
// ready whichever one is written, and the view ends where the last slot left it.
TEST(DrawOnto, FramesBothAreasThenDrawsFromTwoD) {
  DriverFixture f;
  f.view.View3D = true;
  f.equations.boxes[0].sourceText = "x";
  f.equations.boxes[0].ticked = true;
  Faults faults;
  ASSERT_TRUE(DrawOnto(f.plotSlice(), f.Areas(), f.hooks, faults));
  EXPECT_TRUE(faults.empty());
  EXPECT_EQ(f.Slot().Text, "Y=X");
  EXPECT_FALSE(f.view.View3D);
  EXPECT_EQ(Clears(f.area3D), 1u);
  EXPECT_EQ(Clears(f.area2D), 2u);  // the frame, and the pass's own first clear
  EXPECT_EQ(f.hooks.areas, std::vector<bool>{false});
}

}  // namespace
}  // namespace curvella
