/*
 * Checks how an area's size and the typed axis texts become pixel lengths. DeriveAxisValues turns
 * them into half axis lengths, pixels per division and units in ViewState; ReadUnits has to run
 * first when unit texts change. InitAxisVal wraps it for a surface, centring the view and filling
 * the full range, and UpdateFullRange and RulersFor work from the derived lengths. Failures come
 * back as false and keep the last good value, with StepFailure choosing whether later steps still
 * run.
 */
#include "view/axis_derivation.h"

#include <gtest/gtest.h>

#include "support/recording_surface.h"
#include "support/view_fixture.h"
#include "view/view_slice.h"

namespace curvella {
namespace {

using testing::RecordingSurface;
using testing::ViewFixture;

TEST(DeriveAxisValues, TwoDimensionalAreaWithLabelsAndArrows) {
  ViewFixture t;
  ASSERT_TRUE(DeriveAxisValues(t.view, t.axis, {600, 400, 13}, false, true, StepFailure::Stop));
  const ViewState& v = t.view;
  EXPECT_DOUBLE_EQ(v.HalfAxisY, 168);
  // 168 over the 5 divisions up is 33.6, and 8 of those across make 268.8.
  EXPECT_DOUBLE_EQ(v.DivPixelsX, 33.6);
  EXPECT_DOUBLE_EQ(v.DivPixelsZ, 33.6);
  EXPECT_DOUBLE_EQ(v.HalfAxisX, 268.8);
}

TEST(DeriveAxisValues, UnequalDivisionsRoundTheCountHalfToEven) {
  ViewFixture t;
  t.axis.sameDivisions = false;
  t.axis.scaleText[1] = "2.5";
  t.axis.scaleText[2] = "4";
  ASSERT_TRUE(DeriveAxisValues(t.view, t.axis, {600, 400, 13}, false, true, StepFailure::Stop));
  const ViewState& v = t.view;
  const double room = 300 - 13 - ArrowAllowance;
  // 2.5 rounds to the even 2, so the axis is two whole divisions long. The pixels per division
  // then divide that shortened axis by the unrounded 2.5, giving 0.32 of the room rather than 0.4.
  EXPECT_DOUBLE_EQ(v.HalfAxisX, room / 2.5 * 2);
  EXPECT_DOUBLE_EQ(v.DivPixelsX, v.HalfAxisX / 2.5);
  EXPECT_DOUBLE_EQ(v.DivPixelsY, 168.0 / 4);
}

TEST(DeriveAxisValues, ThreeDimensionalMarginIgnoresArrowsAndLabels) {
  ViewFixture t;
  ASSERT_TRUE(DeriveAxisValues(t.view, t.axis, {600, 400, 13}, true, true, StepFailure::Stop));
  EXPECT_DOUBLE_EQ(t.view.HalfAxisY, 160);
  EXPECT_DOUBLE_EQ(t.view.HalfAxisX, 160);
  EXPECT_DOUBLE_EQ(t.view.DivPixelsY, 32);
}

TEST(DeriveAxisValues, SameLengthAxesAndUnitsFromTheFields) {
  ViewFixture t;
  t.axis.sameLengthAxes = true;
  // Only the leading number is read, so 2abc counts as 2.
  t.axis.scaleText[5] = "2abc";
  t.axis.scaleText[7] = "-0.5";
  ReadUnits(t.axis);
  ASSERT_TRUE(DeriveAxisValues(t.view, t.axis, {600, 400, 13}, false, true, StepFailure::Stop));
  EXPECT_DOUBLE_EQ(t.view.HalfAxisX, 168);
  EXPECT_EQ(t.view.UnitX, 2);
  EXPECT_EQ(t.view.UnitZ, -0.5);
}

// A unit of 0 (or no number) would make every mapping divide by zero.
TEST(DeriveAxisValues, AZeroUnitKeepsTheLastGoodOneAndFails) {
  // 0.0e5 is zero in another spelling, so the check must be on the value and not the text.
  for (const char* bad : {"none", "0", "0.0e5"}) {
    ViewFixture t;
    t.view.UnitY = 3;
    t.axis.scaleText[6] = bad;
    ReadUnits(t.axis);
    EXPECT_FALSE(DeriveAxisValues(t.view, t.axis, {600, 400, 13}, false, true, StepFailure::Skip)) << bad;
    EXPECT_EQ(t.view.UnitY, 3) << bad;
    EXPECT_DOUBLE_EQ(t.view.DivPixelsY, 168.0 / 5) << "the later steps still run";
  }
}

TEST(DeriveAxisValues, FailingCountStopsOrIsSkipped) {
  for (const std::string bad : {"five", "0"}) {
    ViewFixture t;
    t.axis.sameDivisions = false;
    t.axis.scaleText[2] = bad;
    // 12 is a marker no derivation here produces: finding it afterwards shows that the failed step
    // wrote nothing.
    t.view.DivPixelsY = 12;
    EXPECT_FALSE(DeriveAxisValues(t.view, t.axis, {600, 400, 13}, false, true, StepFailure::Stop)) << bad;
    EXPECT_EQ(t.view.DivPixelsY, 12);
    EXPECT_NE(t.view.DivPixelsZ, 12) << "no step after the failure runs";

    t.view.DivPixelsZ = 12;
    EXPECT_FALSE(DeriveAxisValues(t.view, t.axis, {600, 400, 13}, false, true, StepFailure::Skip)) << bad;
    EXPECT_EQ(t.view.DivPixelsY, 12);
    EXPECT_DOUBLE_EQ(t.view.DivPixelsZ, 168.0 / 5) << "the later steps still run";
  }
}

TEST(InitAxisVal, DerivesFromTheAreaAndFillsTheFullRange) {
  ViewFixture t;
  RecordingSurface area(600, 400);
  // The pen width and the centre start out wrong so that their reset shows.
  area.SetPenWidth(4);
  t.view.CenterPixelX = 10;
  ASSERT_TRUE(InitAxisVal(t.viewSlice(), area));
  EXPECT_EQ(t.view.CenterPixelX, 300);
  EXPECT_EQ(t.view.CenterPixelY, 200);
  EXPECT_EQ(area.PenWidth(), 1);
  EXPECT_EQ(t.range.text, (std::array<std::string, 6>{"-8", "8", "-5", "5", "-5", "5"}));
  EXPECT_EQ(t.view.PlotRange.XMin, -8);
  EXPECT_EQ(t.view.PlotRange.XMax, 8);
}

TEST(InitAxisVal, ReportsAFailingDivisionCount) {
  ViewFixture t;
  RecordingSurface area(600, 400);
  t.axis.scaleText[0] = "";
  EXPECT_FALSE(InitAxisVal(t.viewSlice(), area));
  // The failure is told only by the return value; no prompt is raised.
  EXPECT_TRUE(t.prompts.messages.empty());
}

TEST(UpdateFullRange, WritesSinglePrecisionTextAndLeavesAnUntickedBoxAlone) {
  ViewFixture t;
  t.view.HalfAxisX = 100, t.view.DivPixelsX = 30, t.view.UnitX = 1;
  ASSERT_TRUE(UpdateFullRange(t.view, t.range));
  EXPECT_EQ(t.range.text[1], "3.333333");
  // The stored range matches the shortened text, not the full 100 / 30, so the plot and the field
  // agree.
  EXPECT_DOUBLE_EQ(t.view.PlotRange.XMax, 3.333333);

  t.range.fullRange = false;
  t.view.HalfAxisX = 200;
  ASSERT_TRUE(UpdateFullRange(t.view, t.range));
  // 200 / 30 would have changed the text to 6.666667; unticked, it keeps its old value and the
  // call still succeeds.
  EXPECT_EQ(t.range.text[1], "3.333333");

  t.range.fullRange = true;
  t.view.DivPixelsX = 0;
  EXPECT_FALSE(UpdateFullRange(t.view, t.range));
  EXPECT_EQ(t.range.text[1], "3.333333");
}

TEST(RulersFor, LengthsInTwipsAndTickFrequencies) {
  ViewState v;  // 268.8 x 168 with 33.6 pixels per division
  const RulerLayout r = RulersFor(v, false);
  EXPECT_DOUBLE_EQ(r.horizontalWidth, 268.8 * 567 / 38 * 2 + 400);
  EXPECT_DOUBLE_EQ(r.verticalHeight, 168.0 * 567 / 38 * 2 + 400);
  EXPECT_EQ(r.horizontalTickFrequency, 125);
  EXPECT_EQ(r.verticalTickFrequency, 200);
  v.HalfAxisX = 0;
  // Without an axis length there are no divisions to count, so the frequency is left empty.
  EXPECT_FALSE(RulersFor(v, false).horizontalTickFrequency);
}

}  // namespace
}  // namespace curvella
