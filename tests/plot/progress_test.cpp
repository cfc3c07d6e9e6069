/*
 * Covers the percentage label, the bar colour and the yielding that goes with a running plot.
 * PercentGo derives the new text from the current one and acts on the hooks when it differs;
 * InitPerc puts the label back to 0% for the next plot.
 */
#include "plot/progress.h"

#include <gtest/gtest.h>

#include "plot/draw_hooks.h"

namespace curvella {
namespace {

// Halves round to even, so 12.5 gives 12 and 13.5 gives 14. Once the text is 99% a smaller
// fraction no longer lowers it, and fractions of 1 or more are capped there.
TEST(Progress, LabelNeverReadsHundredAndNinetyNineSticks) {
  const struct {
    const char* current;
    double f;
    const char* text;
  } cases[] = {{"0%", 0, "0%"},      {"0%", 0.125, "12%"}, {"12%", 0.135, "14%"}, {"50%", 0.985, "98%"},
               {"98%", 0.99, "99%"}, {"99%", 0.5, "99%"},  {"0%", 1.0, "99%"},    {"0%", 1.7, "99%"}};
  for (const auto& c : cases) EXPECT_EQ(ProgressText(c.current, c.f), c.text) << c.current << " " << c.f;
}

TEST(Progress, BarGrowsFromDarkToLighterGreen) {
  EXPECT_EQ(ProgressColour(0), MakeColour(50, 100, 50));
  EXPECT_EQ(ProgressColour(0.5), MakeColour(50, 150, 50));
  EXPECT_EQ(ProgressColour(1), MakeColour(50, 200, 50));
}

struct CountingHooks : DrawHooks {
  int yields = 0, waited = 0;
  std::string shown;
  void Yield() override { ++yields; }
  void Wait(int ms) override { waited += ms; }
  void ShowProgress(double, Colour, const std::string& text) override { shown = text; }
};

// 0.501 and 0.503 both read 50%, so the second call must not yield; 0.995 is capped at 99% and
// makes the second yield.
TEST(Progress, YieldsOnlyWhenTheTextChangesAndResetsAfterAPause) {
  ProgressState p;
  CountingHooks hooks;
  PercentGo(p, hooks, 0.501);
  PercentGo(p, hooks, 0.503);
  PercentGo(p, hooks, 0.995);
  EXPECT_EQ(hooks.yields, 2);
  EXPECT_EQ(p.Digital, "99%");
  InitPerc(p, hooks);
  EXPECT_EQ(hooks.waited, 200);
  EXPECT_EQ(p.Digital, "0%");
  EXPECT_EQ(hooks.shown, "0%");
}

}  // namespace
}  // namespace curvella
