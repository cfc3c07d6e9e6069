#include <gtest/gtest.h>

#include "support/workspace_fixture.h"
#include "view/axis_center_settings.h"
#include "view/range_settings.h"
#include "view/view_slice.h"
#include "view/zoom_setup_settings.h"

namespace curvella {
namespace {

using testing::TestWorkspace;

TEST(AxisCenterOk, ZoomFactorSignSetsInOrOut) {
  TestWorkspace t;
  AxisCenterSettings d;
  for (const auto& [factor, scale] : {std::pair{"-3", 3.0}, {"2", 0.5}, {"1", 1.0}, {"-0.5", 0.5}}) {
    d.zoomFactor = factor;
    Faults faults;
    ASSERT_TRUE(AxisCenterOk(t.ws.view, t.ws.axis, d, faults)) << factor;
    EXPECT_TRUE(faults.empty());
    EXPECT_EQ(t.ws.view.ZoomScale, scale) << factor;
  }
  EXPECT_EQ(t.ws.view.PrevZoomScale, 1);
}

TEST(AxisCenterOk, ShiftsFollowTheViewAndTheTextsGoToAxisSetup) {
  TestWorkspace t;
  AxisCenterSettings d;
  d.x = "1", d.y = "2", d.z = "3";
  Faults faults;
  ASSERT_TRUE(AxisCenterOk(t.ws.view, t.ws.axis, d, faults));
  EXPECT_EQ(t.ws.view.CenterShiftH, 1);
  EXPECT_EQ(t.ws.view.CenterShiftV, -2);
  EXPECT_EQ(t.ws.axis.centerX, "1");
  EXPECT_EQ(t.ws.axis.centerY, "2");
  EXPECT_EQ(t.ws.axis.centerZ, "3");
  t.ws.view.View3D = true;
  ASSERT_TRUE(AxisCenterOk(t.ws.view, t.ws.axis, d, faults));
  EXPECT_EQ(t.ws.view.CenterShiftH, 2);
  EXPECT_EQ(t.ws.view.CenterShiftV, -3);
}

TEST(AxisCenterOk, ZeroOrTextIsRefusedAndChangesNothing) {
  TestWorkspace t;
  t.ws.view.ZoomScale = 0.5;
  Faults faults;
  for (const auto& [field, text] : {std::pair{4, "0"}, {4, "big"}, {2, "y"}}) {
    AxisCenterSettings d;
    d.x = "7";
    (field == 4 ? d.zoomFactor : d.y) = text;
    EXPECT_FALSE(AxisCenterOk(t.ws.view, t.ws.axis, d, faults));
  }
  EXPECT_EQ(t.ws.view.ZoomScale, 0.5);
  EXPECT_EQ(t.ws.axis.centerX, "0");
  EXPECT_EQ(t.ws.view.CenterShiftH, 0);
  ASSERT_EQ(faults.size(), 3u);
  EXPECT_EQ(faults[0], (Fault{"Invalid Center Coordinate or Zoom Factor!", "Curvella", PromptIcon::None}));
}

TEST(AxisCenterSpin, SkipsMinusOneAndZero) {
  struct Case {
    const char* field;
    int value;
    const char* shown;
    int spinner;
  };
  for (const Case& c : {Case{"1", 0, "-2", -2}, Case{"-2", -1, "1", 1}, Case{"3", 4, "4", 4},
                        Case{"-3", -2, "-2", -2}}) {
    AxisCenterSettings d;
    d.zoomFactor = c.field;
    AxisCenterSpin(d, c.value);
    EXPECT_EQ(d.zoomFactor, c.shown) << c.field << " -> " << c.value;
    EXPECT_EQ(d.zoomSpin, c.spinner) << c.field << " -> " << c.value;
  }
}

TEST(AxisCenterDefault, ResetsTheFields) {
  AxisCenterSettings d{"1", "2", "3", "4", 4};
  AxisCenterDefault(d);
  EXPECT_EQ(d.x + d.y + d.z + d.zoomFactor, "0001");
}

TEST(ZoomSetupOk, SetsBothFactorsOrRefusesWithoutChange) {
  TestWorkspace t;
  Faults faults;
  ASSERT_TRUE(ZoomSetupOk(t.ws.view, {{"3", "1.5"}}, faults));
  EXPECT_EQ(t.ws.view.ZoomInFactor, 3);
  EXPECT_EQ(t.ws.view.ZoomOutFactor, 1.5);
  for (const auto& bad : {ZoomSetupSettings{{"0", "2"}}, ZoomSetupSettings{{"4", "-1"}},
                          ZoomSetupSettings{{"4", "two"}}}) {
    EXPECT_FALSE(ZoomSetupOk(t.ws.view, bad, faults));
  }
  EXPECT_EQ(t.ws.view.ZoomInFactor, 3);
  EXPECT_EQ(t.ws.view.ZoomOutFactor, 1.5);
  ASSERT_EQ(faults.size(), 3u);
  EXPECT_EQ(faults[2], (Fault{"Invalid Zoom Factor Values!", "Curvella", PromptIcon::None}));
}

TEST(RangeSpin, StepsTheNumberOrRefusesText) {
  TestWorkspace t;
  t.ws.range.text = {"-5", "4.5", "-5", "abc", "-5", "5"};
  Faults faults;
  EXPECT_TRUE(RangeSpin(t.ws.range, 0, 1, faults));
  EXPECT_TRUE(RangeSpin(t.ws.range, 1, -1, faults));
  EXPECT_EQ(t.ws.range.text[0], "-4");
  EXPECT_EQ(t.ws.range.text[1], "3.5");
  EXPECT_FALSE(RangeSpin(t.ws.range, 3, 1, faults));
  EXPECT_EQ(t.ws.range.text[3], "abc");
  EXPECT_EQ(faults, (Faults{{"Invalid Range Value!", "Invalid Entry", PromptIcon::Error}}));
}

TEST(RangeOk, AbcInYMaxKeepsTheEarlierRangeAndAcceptedList) {
  TestWorkspace t;
  Faults faults;
  RangeLoad(t.ws.viewSlice(), faults);
  FullRangeClicked(t.ws.viewSlice(), false);
  t.ws.range.text = {"-1", "1", "-2", "abc", "-3", "3"};
  EXPECT_FALSE(RangeOk(t.ws.view, t.ws.range, faults));
  const PlotRangeValues& r = t.ws.view.PlotRange;
  EXPECT_EQ((std::array{r.XMin, r.XMax, r.YMin, r.YMax}), (std::array<double, 4>{-5, 5, -5, 5}));
  EXPECT_EQ(t.ws.range.text[0], "-1");  // the dialog keeps what was typed
  EXPECT_EQ(t.ws.range.acceptedText[0], "-5");
  EXPECT_TRUE(t.ws.range.acceptedFullRange);
}

}  // namespace
}  // namespace curvella
