/*
 * Checks the progress display in two parts: the label and bar colour computed from a fraction, and
 * the hook calls that PercentGo and InitPerc make. RecordingHooks turns the calls into strings, so
 * a test can compare their order as well as their content.
 */
#include "plot/progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/draw_hooks.h"

namespace curvella {
namespace {

TEST(Progress, LabelNeverReadsHundredAndNinetyNineSticks) {
  // Halves go to the even number: 12.5 gives 12%, 13.5 gives 14% and 98.5 gives 98%. A label
  // already at 99% stays there even when the fraction falls to 0.5.
  const struct {
    const char* current;
    double f;
    const char* text;
  } cases[] = {{"0%", 0, "0%"},      {"0%", 0.125, "12%"}, {"12%", 0.135, "14%"}, {"50%", 0.985, "98%"},
               {"98%", 0.99, "99%"}, {"99%", 0.5, "99%"},  {"0%", 1.0, "99%"},    {"0%", 1.7, "99%"}};
  for (const auto& c : cases) EXPECT_EQ(ProgressText(c.current, c.f), c.text) << c.current << " " << c.f;
}

TEST(Progress, BarGrowsFromDarkToLighterGreen) {
  // Green runs from 100 to 200 in step with the fraction, so 0.5 gives 150.
  EXPECT_EQ(ProgressColour(0), MakeColour(50, 100, 50));
  EXPECT_EQ(ProgressColour(0.5), MakeColour(50, 150, 50));
  EXPECT_EQ(ProgressColour(1), MakeColour(50, 200, 50));
}

// Every call the progress makes on the hooks, in order.
struct RecordingHooks : DrawHooks {
  std::vector<std::string> calls;
  void Yield() override { calls.push_back("yield"); }
  void Wait(int ms) override { calls.push_back("wait " + std::to_string(ms)); }
  void HoldProgress(int ms) override { calls.push_back("hold " + std::to_string(ms)); }
  void ShowProgress(double, Colour, const std::string& text) override { calls.push_back("show " + text); }
  void ClearProgress() override { calls.push_back("clear"); }
};

TEST(Progress, YieldsOnlyWhenTheTextChanges) {
  ProgressState p;
  RecordingHooks hooks;
  PercentGo(p, hooks, 0.501);
  PercentGo(p, hooks, 0.503);
  PercentGo(p, hooks, 0.995);
  // 0.501 and 0.503 both read 50%, so the second call redraws the bar without yielding.
  EXPECT_EQ(hooks.calls, (std::vector<std::string>{"show 50%", "yield", "show 50%", "show 99%", "yield"}));
  EXPECT_EQ(p.Digital, "99%");
}

// The last percentage stays readable because the display holds it; the
// pass itself goes on at once.
TEST(Progress, ResetAsksTheDisplayToHoldTheLastPercentageAndNeverWaits) {
  ProgressState p;
  RecordingHooks hooks;
  PercentGo(p, hooks, 0.995);
  // Drops what PercentGo recorded, so the list below holds InitPerc's calls alone.
  hooks.calls.clear();
  InitPerc(p, hooks);
  EXPECT_EQ(hooks.calls, (std::vector<std::string>{"hold 200", "clear", "show 0%"}));
  EXPECT_EQ(p.Digital, "0%");
}

}  // namespace
}  // namespace curvella
