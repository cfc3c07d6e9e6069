/*
 * Tests the rules behind the axis centre, zoom setup and range dialogs without any widgets, by
 * passing settings structures straight to the functions. The OK functions return whether the input
 * was accepted, append a fault when it was not, and must leave the view as it was on refusal. The
 * spin functions are checked for how they step the text held in a field.
 */
#include <gtest/gtest.h>

#include "support/view_fixture.h"
#include "view/axis_center_settings.h"
#include "view/range_settings.h"
#include "view/view_slice.h"
#include "view/zoom_setup_settings.h"

namespace curvella {
namespace {

using testing::ViewFixture;

TEST(AxisCenterOk, ZoomFactorSignSetsInOrOut) {
  ViewFixture t;
  AxisCenterSettings d;
  // Negative factors give their size and positive ones their reciprocal: -3 becomes 3, 2 becomes
  // 1/2 = 0.5, and -0.5 becomes 0.5.
  for (const auto& [factor, scale] : {std::pair{"-3", 3.0}, {"2", 0.5}, {"1", 1.0}, {"-0.5", 0.5}}) {
    d.zoomFactor = factor;
    Faults faults;
    ASSERT_TRUE(AxisCenterOk(t.view, t.axis, d, faults)) << factor;
    EXPECT_TRUE(faults.empty());
    EXPECT_EQ(t.view.ZoomScale, scale) << factor;
  }
  // The call before the last, with factor 1, left the scale at 1, and that is the value held here
  // after the final call.
  EXPECT_EQ(t.view.PrevZoomScale, 1);
}

TEST(AxisCenterOk, ShiftsFollowTheViewAndTheTextsGoToAxisSetup) {
  ViewFixture t;
  AxisCenterSettings d;
  d.x = "1", d.y = "2", d.z = "3";
  Faults faults;
  ASSERT_TRUE(AxisCenterOk(t.view, t.axis, d, faults));
  EXPECT_EQ(t.view.CenterShiftH, 1);
  // In the 2D view x feeds the horizontal shift and y the vertical one with its sign turned. In
  // the 3D view below, y = 2 goes to the horizontal shift and z = 3 becomes -3 vertically.
  EXPECT_EQ(t.view.CenterShiftV, -2);
  EXPECT_EQ(t.axis.centerX, "1");
  EXPECT_EQ(t.axis.centerY, "2");
  EXPECT_EQ(t.axis.centerZ, "3");
  t.view.View3D = true;
  ASSERT_TRUE(AxisCenterOk(t.view, t.axis, d, faults));
  EXPECT_EQ(t.view.CenterShiftH, 2);
  EXPECT_EQ(t.view.CenterShiftV, -3);
}

TEST(AxisCenterOk, ZeroOrTextIsRefusedAndChangesNothing) {
  ViewFixture t;
  t.view.ZoomScale = 0.5;
  Faults faults;
  // The number only selects which field gets the bad text: 4 is the zoom factor and 2 is y.
  for (const auto& [field, text] : {std::pair{4, "0"}, {4, "big"}, {2, "y"}}) {
    AxisCenterSettings d;
    // A valid x beside the bad field shows that nothing is stored piecemeal: the centre text must
    // still be 0 afterwards.
    d.x = "7";
    (field == 4 ? d.zoomFactor : d.y) = text;
    EXPECT_FALSE(AxisCenterOk(t.view, t.axis, d, faults));
  }
  EXPECT_EQ(t.view.ZoomScale, 0.5);
  EXPECT_EQ(t.axis.centerX, "0");
  EXPECT_EQ(t.view.CenterShiftH, 0);
  // The list is shared by the three rounds, so refusals add to it and do not replace earlier
  // entries.
  ASSERT_EQ(faults.size(), 3u);
  EXPECT_EQ(faults[0], (Fault{"Invalid Center Coordinate or Zoom Factor!", "Curvella", PromptIcon::None}));
}

TEST(AxisCenterSpin, SkipsMinusOneAndZero) {
  // Holds the text before the step, the value the spinner moved to, and the text and spinner
  // position expected afterwards.
  struct Case {
    const char* field;
    int value;
    const char* shown;
    int spinner;
  };
  for (const Case& c :
       {Case{"1", 0, "-2", -2}, Case{"-2", -1, "1", 1}, Case{"3", 4, "4", 4}, Case{"-3", -2, "-2", -2}}) {
    AxisCenterSettings d;
    d.zoomFactor = c.field;
    AxisCenterSpin(d, c.value);
    EXPECT_EQ(d.zoomFactor, c.shown) << c.field << " -> " << c.value;
    // The spinner position must jump along with the text. After 1 steps to 0 both hold -2, so the
    // next step starts from the number shown.
    EXPECT_EQ(d.zoomSpin, c.spinner) << c.field << " -> " << c.value;
  }
}

TEST(AxisCenterDefault, ResetsTheFields) {
  AxisCenterSettings d{"1", "2", "3", "4", 4};
  AxisCenterDefault(d);
  // The fields are strings, so adding them joins the texts: three zeros for the centre and a 1 for
  // the factor.
  EXPECT_EQ(d.x + d.y + d.z + d.zoomFactor, "0001");
}

TEST(ZoomSetupOk, SetsBothFactorsOrRefusesWithoutChange) {
  ViewFixture t;
  Faults faults;
  ASSERT_TRUE(ZoomSetupOk(t.view, {{"3", "1.5"}}, faults));
  EXPECT_EQ(t.view.ZoomInFactor, 3);
  EXPECT_EQ(t.view.ZoomOutFactor, 1.5);
  // Two cases pair a good 4 with a bad second factor. The first factor must still be 3 afterwards,
  // so both are checked before either is stored.
  for (const auto& bad :
       {ZoomSetupSettings{{"0", "2"}}, ZoomSetupSettings{{"4", "-1"}}, ZoomSetupSettings{{"4", "two"}}}) {
    EXPECT_FALSE(ZoomSetupOk(t.view, bad, faults));
  }
  EXPECT_EQ(t.view.ZoomInFactor, 3);
  EXPECT_EQ(t.view.ZoomOutFactor, 1.5);
  ASSERT_EQ(faults.size(), 3u);
  EXPECT_EQ(faults[2], (Fault{"Invalid Zoom Factor Values!", "Curvella", PromptIcon::None}));
}

TEST(RangeSpin, StepsTheNumberOrRefusesText) {
  ViewFixture t;
  t.range.text = {"-5", "4.5", "-5", "abc", "-5", "5"};
  Faults faults;
  EXPECT_TRUE(RangeSpin(t.range, 0, 1, faults));
  EXPECT_TRUE(RangeSpin(t.range, 1, -1, faults));
  EXPECT_EQ(t.range.text[0], "-4");
  // Stepping keeps the fraction: 4.5 minus 1 is 3.5, not a rounded number.
  EXPECT_EQ(t.range.text[1], "3.5");
  EXPECT_FALSE(RangeSpin(t.range, 3, 1, faults));
  EXPECT_EQ(t.range.text[3], "abc");
  // The whole list is compared, which also proves that the two successful steps recorded no fault.
  EXPECT_EQ(faults, (Faults{{"Invalid Range Value!", "Invalid Entry", PromptIcon::Error}}));
}

TEST(RangeOk, AbcInYMaxKeepsTheEarlierRangeAndAcceptedList) {
  ViewFixture t;
  Faults faults;
  // Loading sets the accepted texts and the accepted full-range flag that the checks at the end
  // compare against.
  RangeLoad(t.viewSlice(), faults);
  FullRangeClicked(t.viewSlice(), false);
  t.range.text = {"-1", "1", "-2", "abc", "-3", "3"};
  EXPECT_FALSE(RangeOk(t.view, t.range, faults));
  const PlotRangeValues& r = t.view.PlotRange;
  // The first three texts are valid numbers, yet none is applied: XMin stays -5 although -1 was
  // typed, because YMax cannot be read.
  EXPECT_EQ((std::array{r.XMin, r.XMax, r.YMin, r.YMax}), (std::array<double, 4>{-5, 5, -5, 5}));
  EXPECT_EQ(t.range.text[0], "-1");  // the dialog keeps what was typed
  EXPECT_EQ(t.range.acceptedText[0], "-5");
  // Full range was switched off above, but the accepted flag changes only with a successful OK, so
  // it is still set.
  EXPECT_TRUE(t.range.acceptedFullRange);
}

}  // namespace
}  // namespace curvella
