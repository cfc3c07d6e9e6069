#include "view/range_settings.h"

#include <gtest/gtest.h>

#include "support/workspace_fixture.h"
#include "view/view_slice.h"

namespace curvella {
namespace {

using testing::TestWorkspace;

TEST(RangeOk, ReadsTheSixFieldsAndAcceptsThem) {
  TestWorkspace t;
  t.ws.range.text = {"-1", "2", "-3", " 4 ", "-5.5", "6e1"};
  t.ws.range.fullRange = false;
  Faults faults;
  ASSERT_TRUE(RangeOk(t.ws.view, t.ws.range, faults));
  const PlotRangeValues& r = t.ws.view.PlotRange;
  EXPECT_EQ((std::array{r.XMin, r.XMax, r.YMin, r.YMax, r.ZMin, r.ZMax}),
            (std::array<double, 6>{-1, 2, -3, 4, -5.5, 60}));
  EXPECT_EQ(t.ws.range.acceptedText, t.ws.range.text);
  EXPECT_FALSE(t.ws.range.acceptedFullRange);
  EXPECT_TRUE(faults.empty());
}

TEST(RangeOk, AnInvalidFieldKeepsEverythingAsItWas) {
  TestWorkspace t;
  t.ws.range.text = {"-1", "1", "-2", "2", "-3", "3"};
  Faults faults;
  ASSERT_TRUE(RangeOk(t.ws.view, t.ws.range, faults));
  t.ws.range.text = {"-7", "7", "-8", "8x", "-9", "9"};
  EXPECT_FALSE(RangeOk(t.ws.view, t.ws.range, faults));
  EXPECT_EQ(faults, (Faults{{"Invalid Range Value!", "Invalid Entry", PromptIcon::Error}}));
  EXPECT_EQ(t.ws.view.PlotRange.XMin, -1);
  EXPECT_EQ(t.ws.view.PlotRange.YMax, 2);
  EXPECT_EQ(t.ws.range.acceptedText[0], "-1");

  RangeCancel(t.ws.viewSlice());
  EXPECT_EQ(t.ws.range.text[3], "2");
}

TEST(FullRange, FollowsTheDivisionCounts) {
  TestWorkspace t;
  t.ws.axis.scaleText[1] = "8", t.ws.axis.scaleText[2] = "2.5", t.ws.axis.scaleText[3] = "3";
  t.ws.view.FullRangeOn = false;
  ASSERT_TRUE(FullRange(t.ws.viewSlice()));
  EXPECT_TRUE(t.ws.view.FullRangeOn);
  EXPECT_EQ(t.ws.range.text, (std::array<std::string, 6>{"-8", "8", "-2.5", "2.5", "-3", "3"}));
  EXPECT_EQ(t.ws.view.PlotRange.XMin, -8);
  EXPECT_EQ(t.ws.view.PlotRange.YMax, 2.5);

  t.ws.axis.scaleText[2] = "many";
  EXPECT_FALSE(FullRange(t.ws.viewSlice()));
  EXPECT_EQ(t.ws.range.text[2], "-2.5");
}

TEST(FullRange, TheBoxSetsAndClearsFullRangeOn) {
  TestWorkspace t;
  Faults faults;
  RangeLoad(t.ws.viewSlice(), faults);
  EXPECT_TRUE(faults.empty());
  FullRangeClicked(t.ws.viewSlice(), false);
  EXPECT_FALSE(t.ws.view.FullRangeOn);
  t.ws.range.text[0] = "-1";
  RangeCancel(t.ws.viewSlice());  // back to the accepted, ticked state
  EXPECT_TRUE(t.ws.range.fullRange);
  EXPECT_TRUE(t.ws.view.FullRangeOn);
  EXPECT_EQ(t.ws.range.text[0], "-5");
}

}  // namespace
}  // namespace curvella
