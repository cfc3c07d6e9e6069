#include <gtest/gtest.h>

#include "support/workspace_fixture.h"
#include "view/axis_center_settings.h"
#include "view/range_settings.h"
#include "view/zoom_setup_settings.h"

namespace curvella {
namespace {

using testing::TestWorkspace;

TEST(AxisCenterOk, ZoomFactorSignSetsInOrOut) {
  TestWorkspace t;
  AxisCenterSettings d;
  for (const auto& [factor, scale] : {std::pair{"-3", 3.0}, {"2", 0.5}, {"1", 1.0}, {"-0.5", 0.5}}) {
    d.Text4 = factor;
    ASSERT_TRUE(AxisCenterOk(t.ws, d)) << factor;
    EXPECT_EQ(t.ws.view.ZoomScale, scale) << factor;
  }
  EXPECT_EQ(t.ws.view.PrevZoomScale, 1);
}

TEST(AxisCenterOk, ShiftsFollowTheViewAndTheTextsGoToAxisSetup) {
  TestWorkspace t;
  AxisCenterSettings d;
  d.Text1 = "1", d.Text2 = "2", d.Text3 = "3";
  ASSERT_TRUE(AxisCenterOk(t.ws, d));
  EXPECT_EQ(t.ws.view.CenterShiftH, 1);
  EXPECT_EQ(t.ws.view.CenterShiftV, -2);
  EXPECT_EQ(t.ws.axis.AxisCenterX, "1");
  EXPECT_EQ(t.ws.axis.AxisCenterY, "2");
  EXPECT_EQ(t.ws.axis.AxisCenterZ, "3");
  t.ws.view.View3D = true;
  ASSERT_TRUE(AxisCenterOk(t.ws, d));
  EXPECT_EQ(t.ws.view.CenterShiftH, 2);
  EXPECT_EQ(t.ws.view.CenterShiftV, -3);
}

TEST(AxisCenterOk, ZeroOrTextIsRefusedAndChangesNothing) {
  TestWorkspace t;
  t.ws.view.ZoomScale = 0.5;
  for (const auto& [field, text] : {std::pair{4, "0"}, {4, "big"}, {2, "y"}}) {
    AxisCenterSettings d;
    d.Text1 = "7";
    (field == 4 ? d.Text4 : d.Text2) = text;
    EXPECT_FALSE(AxisCenterOk(t.ws, d));
  }
  EXPECT_EQ(t.ws.view.ZoomScale, 0.5);
  EXPECT_EQ(t.ws.axis.AxisCenterX, "0");
  EXPECT_EQ(t.ws.view.CenterShiftH, 0);
  ASSERT_EQ(t.prompts.messages.size(), 3u);
  EXPECT_EQ(t.prompts.messages[0].text, "Invalid Center Coordinate or Zoom Factor!");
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
    d.Text4 = c.field;
    AxisCenterSpin(d, c.value);
    EXPECT_EQ(d.Text4, c.shown) << c.field << " -> " << c.value;
    EXPECT_EQ(d.UpDown1, c.spinner) << c.field << " -> " << c.value;
  }
}

TEST(AxisCenterDefault, ResetsTheFields) {
  AxisCenterSettings d{"1", "2", "3", "4", 4};
  AxisCenterDefault(d);
  EXPECT_EQ(d.Text1 + d.Text2 + d.Text3 + d.Text4, "0001");
}

TEST(ZoomSetupOk, SetsBothFactorsOrRefusesWithoutChange) {
  TestWorkspace t;
  ASSERT_TRUE(ZoomSetupOk(t.ws, {{"3", "1.5"}}));
  EXPECT_EQ(t.ws.view.ZoomInFactor, 3);
  EXPECT_EQ(t.ws.view.ZoomOutFactor, 1.5);
  for (const auto& bad : {ZoomSetupSettings{{"0", "2"}}, ZoomSetupSettings{{"4", "-1"}},
                          ZoomSetupSettings{{"4", "two"}}}) {
    EXPECT_FALSE(ZoomSetupOk(t.ws, bad));
  }
  EXPECT_EQ(t.ws.view.ZoomInFactor, 3);
  EXPECT_EQ(t.ws.view.ZoomOutFactor, 1.5);
  ASSERT_EQ(t.prompts.messages.size(), 3u);
  EXPECT_EQ(t.prompts.messages[2].text, "Invalid Zoom Factor Values!");
}

TEST(RangeSpin, StepsTheNumberOrRefusesText) {
  TestWorkspace t;
  t.ws.range.Text1 = {"-5", "4.5", "-5", "abc", "-5", "5"};
  EXPECT_TRUE(RangeSpin(t.ws, 0, 1));
  EXPECT_TRUE(RangeSpin(t.ws, 1, -1));
  EXPECT_EQ(t.ws.range.Text1[0], "-4");
  EXPECT_EQ(t.ws.range.Text1[1], "3.5");
  EXPECT_FALSE(RangeSpin(t.ws, 3, 1));
  EXPECT_EQ(t.ws.range.Text1[3], "abc");
  ASSERT_EQ(t.prompts.messages.size(), 1u);
  EXPECT_EQ(t.prompts.messages[0].text, "Invalid Range Value!");
  EXPECT_EQ(t.prompts.messages[0].title, "Invalid Entry");
}

TEST(RangeOk, AbcInYMaxKeepsTheEarlierRangeAndAcceptedList) {
  TestWorkspace t;
  RangeLoad(t.ws);
  FullRangeClicked(t.ws, false);
  t.ws.range.Text1 = {"-1", "1", "-2", "abc", "-3", "3"};
  EXPECT_FALSE(RangeOk(t.ws));
  const PlotRangeValues& r = t.ws.view.PlotRange;
  EXPECT_EQ((std::array{r.XMin, r.XMax, r.YMin, r.YMax}), (std::array<double, 4>{-5, 5, -5, 5}));
  EXPECT_EQ(t.ws.range.Text1[0], "-1");  // the dialog keeps what was typed
  EXPECT_EQ(t.ws.range.AcceptedText[0], "-5");
  EXPECT_TRUE(t.ws.range.AcceptedCheck);
}

}  // namespace
}  // namespace curvella
