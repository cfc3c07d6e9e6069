/*
 * Drives the calculation dialog's model and checks both its description text and the modes it was
 * built on. The model holds no pending copy: clicks, scan boxes and worker counts reach the shared
 * modes at once, so Ok is not needed to store them.
 */
#include "plot/settings/calculation_setup_model.h"

#include <gtest/gtest.h>

#include "support/plot_fixture.h"

namespace curvella {
namespace {

// The opening text is compared with a literal and the final one with the constant, which ties the
// constant to its wording.
TEST(CalculationSetupTest, HoverShowsDescriptionsAndOkClearsThem) {
  testing::PlotFixture t;
  CalculationSetupModel calc(t.modes);
  EXPECT_EQ(calc.Description(), "Move your mouse on each mode to see its descriptions here.");
  calc.Hover(CalcOption::Simple3D);
  EXPECT_EQ(calc.Description(), "Simple Mode: This mode in 3D works exactly like the one in 2D.");
  calc.Hover(CalcOption::Advanced2D);
  EXPECT_EQ(calc.Description().substr(0, 14), "Advanced Mode:");
  calc.Ok();
  EXPECT_EQ(calc.Description(), InitialCalcDescription);
}

TEST(CalculationSetupTest, ClicksChooseModesAndDefaultRestoresEverything) {
  testing::PlotFixture t;
  CalculationSetupModel calc(t.modes);
  calc.Click(CalcOption::Advanced2D);
  calc.Click(CalcOption::Simple3D);
  // The first argument is the horizontal scan and the second the vertical one.
  calc.ScanClicked(true, false);
  EXPECT_EQ(t.modes.Mode2D, CalcMode::Advanced);
  EXPECT_EQ(t.modes.Mode3D, CalcMode::Simple);
  EXPECT_TRUE(calc.Selected(CalcOption::Simple3D));
  EXPECT_FALSE(calc.Selected(CalcOption::Automatic3D));
  EXPECT_FALSE(t.modes.ScanVertically);
  EXPECT_EQ(calc.Description(), DescriptionOf(CalcOption::Simple3D));
  calc.Click(CalcOption::Simple2D);  // this one leaves the description
  EXPECT_EQ(calc.Description(), DescriptionOf(CalcOption::Simple3D));
  calc.Default();
  EXPECT_EQ(t.modes.Mode2D, CalcMode::Automatic);
  EXPECT_EQ(t.modes.Mode3D, CalcMode::Automatic);
  EXPECT_TRUE(t.modes.ScanVertically);
  EXPECT_EQ(calc.Description(), InitialCalcDescription);
}

// Counts are clamped instead of refused: 0 becomes 1 and one above MaxWorkers becomes MaxWorkers.
// The default is the number of cores under the same upper limit, so the test holds on any machine.
TEST(CalculationSetupTest, WorkerThreadsStayInRangeAndDefaultToTheCores) {
  testing::PlotFixture t;
  const int cores = std::min(CoresPresent(), MaxWorkers);
  EXPECT_EQ(t.modes.Workers, cores);
  CalculationSetupModel calc(t.modes);
  calc.WorkersChanged(3);
  EXPECT_EQ(t.modes.Workers, 3);
  calc.WorkersChanged(0);
  EXPECT_EQ(t.modes.Workers, 1);
  calc.WorkersChanged(MaxWorkers + 1);
  EXPECT_EQ(t.modes.Workers, MaxWorkers);
  calc.Default();
  EXPECT_EQ(t.modes.Workers, cores);
}

}  // namespace
}  // namespace curvella
