/*
 * Checks the plot range settings: six texts and a full-range box that become the view's PlotRange
 * only when accepted. RangeOk reads the texts and remembers them as accepted, RangeCancel returns
 * to that accepted state, and FullRange writes the texts itself from the division counts.
 */
#include "view/range_settings.h"

#include <gtest/gtest.h>

#include "support/view_fixture.h"
#include "view/view_slice.h"

namespace curvella {
namespace {

using testing::ViewFixture;

TEST(RangeOk, ReadsTheSixFieldsAndAcceptsThem) {
  ViewFixture t;
  // Spaces around a number and exponents are allowed: \" 4 \" is 4 and \"6e1\" is 60.
  t.range.text = {"-1", "2", "-3", " 4 ", "-5.5", "6e1"};
  t.range.fullRange = false;
  Faults faults;
  ASSERT_TRUE(RangeOk(t.view, t.range, faults));
  const PlotRangeValues& r = t.view.PlotRange;
  EXPECT_EQ((std::array{r.XMin, r.XMax, r.YMin, r.YMax, r.ZMin, r.ZMax}),
            (std::array<double, 6>{-1, 2, -3, 4, -5.5, 60}));
  EXPECT_EQ(t.range.acceptedText, t.range.text);
  EXPECT_FALSE(t.range.acceptedFullRange);
  EXPECT_TRUE(faults.empty());
}

TEST(RangeOk, AnInvalidFieldKeepsEverythingAsItWas) {
  ViewFixture t;
  t.range.text = {"-1", "1", "-2", "2", "-3", "3"};
  Faults faults;
  ASSERT_TRUE(RangeOk(t.view, t.range, faults));
  // Only \"8x\" is wrong, yet the readable -7 before it must not reach the view either: the six
  // fields are taken together or not at all.
  t.range.text = {"-7", "7", "-8", "8x", "-9", "9"};
  EXPECT_FALSE(RangeOk(t.view, t.range, faults));
  EXPECT_EQ(faults, (Faults{{"Invalid Range Value!", "Invalid Entry", PromptIcon::Error}}));
  EXPECT_EQ(t.view.PlotRange.XMin, -1);
  EXPECT_EQ(t.view.PlotRange.YMax, 2);
  EXPECT_EQ(t.range.acceptedText[0], "-1");

  RangeCancel(t.viewSlice());
  EXPECT_EQ(t.range.text[3], "2");
}

TEST(FullRange, FollowsTheDivisionCounts) {
  ViewFixture t;
  // Entries 1 to 3 are the counts for x, y and z; each range runs from minus the count to plus the
  // count.
  t.axis.scaleText[1] = "8", t.axis.scaleText[2] = "2.5", t.axis.scaleText[3] = "3";
  t.view.FullRangeOn = false;
  ASSERT_TRUE(FullRange(t.viewSlice()));
  EXPECT_TRUE(t.view.FullRangeOn);
  EXPECT_EQ(t.range.text, (std::array<std::string, 6>{"-8", "8", "-2.5", "2.5", "-3", "3"}));
  EXPECT_EQ(t.view.PlotRange.XMin, -8);
  EXPECT_EQ(t.view.PlotRange.YMax, 2.5);

  t.axis.scaleText[2] = "many";
  EXPECT_FALSE(FullRange(t.viewSlice()));
  // The failed call leaves the texts of the last good one.
  EXPECT_EQ(t.range.text[2], "-2.5");
}

TEST(FullRange, TheBoxSetsAndClearsFullRangeOn) {
  ViewFixture t;
  Faults faults;
  // Loading accepts the default state, ticked and with -5 as lower x end, which RangeCancel
  // returns to below.
  RangeLoad(t.viewSlice(), faults);
  EXPECT_TRUE(faults.empty());
  FullRangeClicked(t.viewSlice(), false);
  EXPECT_FALSE(t.view.FullRangeOn);
  t.range.text[0] = "-1";
  RangeCancel(t.viewSlice());  // back to the accepted, ticked state
  EXPECT_TRUE(t.range.fullRange);
  EXPECT_TRUE(t.view.FullRangeOn);
  EXPECT_EQ(t.range.text[0], "-5");
}

}  // namespace
}  // namespace curvella
