/*
 * Checks the area tool from drag to total: the strips drawn and summed, the refusals, and the
 * options form with its saved copy. The tests set pixel positions and option texts on a fresh
 * StartViewFixture and call the tool through small wrappers that pass its faults to the recording
 * prompts. Results are then read from the returned text, the recorded polygons and the recorded
 * messages.
 */
#include "tools/area_tool.h"

#include <gtest/gtest.h>

#include "base/numbers.h"
#include "tools/start_view_fixture.h"

namespace curvella {
namespace {

using testing::DrawCall;
using testing::StartViewFixture;

struct AreaCase {
  const char* name;
  const char* equation;
  bool eachDivision;
  const char* width;
  const char* divisions;
  std::size_t strips;
  std::optional<std::string> message;
};

// Googletest finds this by argument-dependent lookup and prints the case name instead of the
// object's bytes.
void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }

// The sum with its faults shown as the window shows them.
std::optional<std::string> SumShown(StartViewFixture& t) {
  Faults faults;
  auto message = AreaUnderCurve(t.plotSlice(), t.tools, t.area, faults);
  // Without this step the faults would stay in the local list and the message checks would see
  // nothing.
  ShowFaults(t.prompts, faults);
  return message;
}

bool SelectionShown(StartViewFixture& t, double zoomBoxWidth) {
  Faults faults;
  const bool made = AreaSelectionMade(zoomBoxWidth, faults);
  ShowFaults(t.prompts, faults);
  return made;
}

bool DrawAreaShown(StartViewFixture& t, AreaOptions& o) {
  Faults faults;
  const bool drawn = AreaFormDrawArea(o, faults);
  ShowFaults(t.prompts, faults);
  return drawn;
}

class AreaUnderCurveTest : public ::testing::TestWithParam<AreaCase> {};

TEST_P(AreaUnderCurveTest, SumsAbsoluteStripsOverTheDrag) {
  const AreaCase& c = GetParam();
  StartViewFixture t;
  ASSERT_TRUE(t.Compile(c.equation));
  // A drag from division -2 to division 2.
  t.tools.DragRect.DownX = t.view.CenterPixelX + 2 * t.view.DivPixelsX;
  // Down lies to the right of Up, so these cases drag from right to left; the single-strip test
  // below goes the other way.
  t.tools.DragRect.UpX = t.view.CenterPixelX - 2 * t.view.DivPixelsX;
  t.tools.Area.EachDivision = c.eachDivision;
  t.tools.Area.Width = c.width;
  t.tools.Area.Divisions = c.divisions;

  EXPECT_EQ(SumShown(t), c.message);
  const auto strips = t.area.Of(DrawCall::Polygon);
  EXPECT_EQ(strips.size(), c.strips);
  for (const DrawCall& s : strips) {
    EXPECT_EQ(s.colour, AreaStripFill);
    EXPECT_EQ(s.outline, AreaStripEdge);
  }
}

// The drag covers 4 units, so a width of 0.01 gives 400 strips of area 0.03, and a count of 4
// gives strips 1 wide: 4 x 3 = 12 both ways. For y=x/x the sample at 0 drops out and three strips
// of area 1 remain.
INSTANTIATE_TEST_SUITE_P(
    Cases, AreaUnderCurveTest,
    ::testing::Values(AreaCase{"Width_0_01", "y=3", true, "0.01", "10", 400, "Total Area = 12"},
                      AreaCase{"FourDivisions", "y=3", false, "0.01", "4", 4, "Total Area = 12"},
                      AreaCase{"NegativeCountsAbsolute", "y=-1", false, "0.01", "4", 4, "Total Area = 4"},
                      // x = 0 fails: no strip and nothing added for it.
                      AreaCase{"FailedSampleSkipped", "y=x/x", false, "0.01", "4", 3, "Total Area = 3"},
                      AreaCase{"ZeroWidth", "y=3", true, "0", "10", 0, std::nullopt},
                      AreaCase{"ZeroCount", "y=3", false, "0.01", "0", 0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AreaUnderCurve, StripSpansFromTheAxisToTheValue) {
  StartViewFixture t;
  ASSERT_TRUE(t.Compile("y=2"));
  t.tools.DragRect.DownX = t.view.CenterPixelX;
  t.tools.DragRect.UpX = t.view.CenterPixelX + t.view.DivPixelsX;
  t.tools.Area.EachDivision = false;
  t.tools.Area.Divisions = "1";
  ASSERT_EQ(SumShown(t), "Total Area = 2");
  const auto strip = t.area.Of(DrawCall::Polygon).at(0);
  // Corner 0 lies on the axis at the strip's start and corner 2 is diagonally opposite, at x = 1
  // and height 2.
  const PixelPos lo = ToolToPixel(t.view, t.axis, 0, 0), hi = ToolToPixel(t.view, t.axis, 1, 2);
  EXPECT_EQ(strip.corners.at(0),
            (PixelPoint{static_cast<int>(RoundHalfEven(lo.x)), static_cast<int>(RoundHalfEven(lo.y))}));
  EXPECT_EQ(strip.corners.at(2),
            (PixelPoint{static_cast<int>(RoundHalfEven(hi.x)), static_cast<int>(RoundHalfEven(hi.y))}));
}

TEST(AreaUnderCurve, RefusedIn3D) {
  StartViewFixture t;
  ASSERT_TRUE(t.Compile("y=3"));
  // Set after compiling, so the refusal comes from the view mode and not from the equation.
  t.view.View3D = true;
  EXPECT_EQ(SumShown(t), std::nullopt);
  ASSERT_EQ(t.prompts.messages.size(), 1u);
  EXPECT_EQ(t.prompts.messages[0].text, "This option is not valid in 3D mode!");
  EXPECT_EQ(t.prompts.messages[0].title, "Area");
}

TEST(AreaSelection, EmptyDragIsRefused) {
  StartViewFixture t;
  EXPECT_FALSE(SelectionShown(t, 0.04));
  // A width of 0.04 is refused and a hair over 0.05 is accepted, so the limit lies between them.
  // Only the refusal adds a message.
  EXPECT_TRUE(SelectionShown(t, 0.05 + 1e-9));
  ASSERT_EQ(t.prompts.messages.size(), 1u);
  EXPECT_EQ(t.prompts.messages[0].text,
            "You must first select a section of graph by draging mouse while pressing its left button.");
  EXPECT_EQ(t.prompts.messages[0].title, "Area Tool");
  EXPECT_EQ(t.prompts.messages[0].icon, PromptIcon::Warning);
}

TEST(AreaForm, BadValuesKeepTheSavedCopyAndCancelRestoresIt) {
  StartViewFixture t;
  AreaOptions& o = t.tools.Area;
  for (const char* bad : {"abc", "40000", ""}) {
    o.Width = bad;
    EXPECT_FALSE(DrawAreaShown(t, o)) << bad;
  }
  EXPECT_EQ(t.prompts.Texts(), std::vector<std::string>(3, "Invalid values for Area attributes!"));
  EXPECT_EQ(t.prompts.messages[0].title, "Invalid Entry");

  o.Width = "0.5";
  o.EachDivision = false;
  // Cancel brings back 0.01 and the division mode, which shows that none of the refused tries
  // above overwrote the saved copy.
  AreaFormCancel(o);
  EXPECT_EQ(o.Width, "0.01");
  EXPECT_TRUE(o.EachDivision);

  o.Width = "0.5";
  // An accepted draw saves the options, so the next cancel returns to 0.5 and not to 0.01.
  EXPECT_TRUE(DrawAreaShown(t, o));
  o.Width = "7";
  AreaFormCancel(o);
  EXPECT_EQ(o.Width, "0.5");
}

}  // namespace
}  // namespace curvella
