#include "view/range_settings.h"

#include <gtest/gtest.h>

#include "support/workspace_fixture.h"

namespace curvella {
namespace {

using testing::TestWorkspace;

TEST(RangeOk, ReadsTheSixFieldsAndAcceptsThem) {
  TestWorkspace t;
  t.ws.range.Text1 = {"-1", "2", "-3", " 4 ", "-5.5", "6e1"};
  t.ws.range.Check1 = false;
  ASSERT_TRUE(RangeOk(t.ws));
  const PlotRangeValues& r = t.ws.view.PlotRange;
  EXPECT_EQ((std::array{r.XMin, r.XMax, r.YMin, r.YMax, r.ZMin, r.ZMax}),
            (std::array<double, 6>{-1, 2, -3, 4, -5.5, 60}));
  EXPECT_EQ(t.ws.range.AcceptedText, t.ws.range.Text1);
  EXPECT_FALSE(t.ws.range.AcceptedCheck);
  EXPECT_TRUE(t.prompts.messages.empty());
}

TEST(RangeOk, AnInvalidFieldKeepsEverythingAsItWas) {
  TestWorkspace t;
  t.ws.range.Text1 = {"-1", "1", "-2", "2", "-3", "3"};
  ASSERT_TRUE(RangeOk(t.ws));
  t.ws.range.Text1 = {"-7", "7", "-8", "8x", "-9", "9"};
  EXPECT_FALSE(RangeOk(t.ws));
  ASSERT_EQ(t.prompts.messages.size(), 1u);
  EXPECT_EQ(t.prompts.messages[0].text, "Invalid Range Value!");
  EXPECT_EQ(t.prompts.messages[0].title, "Invalid Entry");
  EXPECT_EQ(t.ws.view.PlotRange.XMin, -1);
  EXPECT_EQ(t.ws.view.PlotRange.YMax, 2);
  EXPECT_EQ(t.ws.range.AcceptedText[0], "-1");

  RangeCancel(t.ws);
  EXPECT_EQ(t.ws.range.Text1[3], "2");
}

TEST(FullRange, FollowsTheDivisionCounts) {
  TestWorkspace t;
  t.ws.axis.Div[1] = "8", t.ws.axis.Div[2] = "2.5", t.ws.axis.Div[3] = "3";
  t.ws.view.FullRangeOn = false;
  ASSERT_TRUE(FullRange(t.ws));
  EXPECT_TRUE(t.ws.view.FullRangeOn);
  EXPECT_EQ(t.ws.range.Text1, (std::array<std::string, 6>{"-8", "8", "-2.5", "2.5", "-3", "3"}));
  EXPECT_EQ(t.ws.view.PlotRange.XMin, -8);
  EXPECT_EQ(t.ws.view.PlotRange.YMax, 2.5);

  t.ws.axis.Div[2] = "many";
  EXPECT_FALSE(FullRange(t.ws));
  EXPECT_EQ(t.ws.range.Text1[2], "-2.5");
}

TEST(FullRange, TheBoxSetsAndClearsFullRangeOn) {
  TestWorkspace t;
  RangeLoad(t.ws);
  FullRangeClicked(t.ws, false);
  EXPECT_FALSE(t.ws.view.FullRangeOn);
  t.ws.range.Text1[0] = "-1";
  RangeCancel(t.ws);  // back to the accepted, ticked state
  EXPECT_TRUE(t.ws.range.Check1);
  EXPECT_TRUE(t.ws.view.FullRangeOn);
  EXPECT_EQ(t.ws.range.Text1[0], "-5");
}

}  // namespace
}  // namespace curvella
