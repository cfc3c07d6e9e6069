/*
 * Drives CalculationSetupModel without any widgets. The model writes straight into the modes it is
 * given, so the tests call Hover, Click, ScanClicked, WorkersChanged and Default and then read the
 * fixture's modes and the description text. Hovering changes the text alone, while a click can
 * change a mode as well.
 */
#include "plot/settings/calculation_setup_model.h"

#include <gtest/gtest.h>

#include "support/plot_fixture.h"

namespace curvella {
namespace {

TEST(CalculationSetupTest, HoverShowsDescriptionsAndOkClearsThem) {
  testing::PlotFixture t;
  CalculationSetupModel calc(t.modes);
  EXPECT_EQ(calc.Description(), "Move your mouse on each mode to see its descriptions here.");
  calc.Hover(CalcOption::Simple3D);
  EXPECT_EQ(calc.Description(), "Simple Mode: This mode in 3D works exactly like the one in 2D.");
  calc.Hover(CalcOption::Advanced2D);
  // The first 14 characters are exactly "Advanced Mode:"; the full text is compared in a later
  // test.
  EXPECT_EQ(calc.Description().substr(0, 14), "Advanced Mode:");
  calc.Ok();
  // Ok puts back the opening text, so the next opening does not start with a stale description.
  EXPECT_EQ(calc.Description(), InitialCalcDescription);
}

TEST(CalculationSetupTest, ClicksChooseModesAndDefaultRestoresEverything) {
  testing::PlotFixture t;
  CalculationSetupModel calc(t.modes);
  calc.Click(CalcOption::Advanced2D);
  calc.Click(CalcOption::Simple3D);
  // The scan choice leaves the description alone: the text checked below is still the one from the
  // Simple3D click.
  calc.ScanClicked(true, false);
  EXPECT_EQ(t.modes.Mode2D, CalcMode::Advanced);
  EXPECT_EQ(t.modes.Mode3D, CalcMode::Simple);
  EXPECT_TRUE(calc.Selected(CalcOption::Simple3D));
  EXPECT_FALSE(calc.Selected(CalcOption::Automatic3D));
  EXPECT_FALSE(t.modes.ScanVertically);
  EXPECT_EQ(calc.Description(), DescriptionOf(CalcOption::Simple3D));
  calc.Click(CalcOption::Simple2D);  // this one leaves the description
  EXPECT_EQ(calc.Description(), DescriptionOf(CalcOption::Simple3D));
  // Both modes and the scan flag differ from their defaults or were changed on the way here, and
  // the description is not the initial one, so Default has real work to do.
  calc.Default();
  EXPECT_EQ(t.modes.Mode2D, CalcMode::Automatic);
  EXPECT_EQ(t.modes.Mode3D, CalcMode::Automatic);
  EXPECT_TRUE(t.modes.ScanVertically);
  EXPECT_EQ(calc.Description(), InitialCalcDescription);
}

TEST(CalculationSetupTest, EveryOptionHasItsOwnDescription) {
  // The two Automatic options share one text. There is no Reliable entry for 3D because that mode
  // is offered in 2D only.
  const std::pair<CalcOption, std::string_view> texts[] = {
      {CalcOption::Automatic2D,
       "Automatic: This mode automatically decides if Simple or Advanced computation is used for drawing selected "
       "equations."},
      {CalcOption::Automatic3D,
       "Automatic: This mode automatically decides if Simple or Advanced computation is used for drawing selected "
       "equations."},
      {CalcOption::Simple2D,
       "Simple Mode: This is the simplest mode that Curvella uses for its graphing calculations. It is fast, with a "
       "good drawing quality, but at a same time it causes a great deal of limitation in the form of the formulas "
       "users can enter. For example, all formulas MUST begin with 'y='."},
      {CalcOption::Advanced2D,
       "Advanced Mode: Curvella uses its Advanced computations to make it possible to graph any complicated "
       "non-standard formulas. In this mode you no longer need to be concern about having y on the left side of the "
       "equal sign or having it not associated with any coefficient. For example, you could enter 'x=xy+Siny' !"},
      {CalcOption::Reliable2D,
       "Reliable Mode: Curvella proves every pixel it draws, so separate branches are never joined and small curves "
       "are never missed. Pixels it can neither prove nor rule out are shown in a lighter tint. It is slower than "
       "Advanced."},
      {CalcOption::Simple3D, "Simple Mode: This mode in 3D works exactly like the one in 2D."},
      {CalcOption::Advanced3D, "Advanced Mode: This mode in 3D works exactly like the one in 2D."},
  };
  testing::PlotFixture t;
  CalculationSetupModel calc(t.modes);
  // One model serves all options, so each Hover must replace the text left by the one before.
  for (const auto& [option, text] : texts) {
    calc.Hover(option);
    EXPECT_EQ(calc.Description(), text);
  }
}

TEST(CalculationSetupTest, ReliableIsA2DChoiceOfItsOwn) {
  testing::PlotFixture t;
  // A value other than the default, so a 2D click that also reset the 3D mode would be noticed.
  t.modes.Mode3D = CalcMode::Advanced;
  CalculationSetupModel calc(t.modes);
  calc.Click(CalcOption::Reliable2D);
  EXPECT_EQ(t.modes.Mode2D, CalcMode::Reliable);
  EXPECT_EQ(t.modes.Mode3D, CalcMode::Advanced);
  EXPECT_EQ(calc.Description(), DescriptionOf(CalcOption::Reliable2D));
  // The 2D options exclude each other: choosing Reliable must leave the other three unselected,
  // while the 3D selection stays as it was.
  for (CalcOption other : {CalcOption::Automatic2D, CalcOption::Simple2D, CalcOption::Advanced2D})
    EXPECT_FALSE(calc.Selected(other));
  EXPECT_TRUE(calc.Selected(CalcOption::Reliable2D));
  EXPECT_TRUE(calc.Selected(CalcOption::Advanced3D));
  calc.Click(CalcOption::Advanced2D);
  EXPECT_FALSE(calc.Selected(CalcOption::Reliable2D));
  // Chosen again so that Default has a Reliable mode to undo.
  calc.Click(CalcOption::Reliable2D);
  calc.Default();
  EXPECT_EQ(t.modes.Mode2D, CalcMode::Automatic);
}

TEST(CalculationSetupTest, WorkerThreadsStayInRangeAndDefaultToTheCores) {
  testing::PlotFixture t;
  // The default is the number of cores, capped at MaxWorkers, so the expected value holds on
  // machines with more cores than that.
  const int cores = std::min(CoresPresent(), MaxWorkers);
  EXPECT_EQ(t.modes.Workers, cores);
  CalculationSetupModel calc(t.modes);
  calc.WorkersChanged(3);
  EXPECT_EQ(t.modes.Workers, 3);
  // Values outside 1 to MaxWorkers are moved to the nearest limit, not refused: 0 becomes 1, and
  // one above the maximum becomes the maximum.
  calc.WorkersChanged(0);
  EXPECT_EQ(t.modes.Workers, 1);
  calc.WorkersChanged(MaxWorkers + 1);
  EXPECT_EQ(t.modes.Workers, MaxWorkers);
  calc.Default();
  EXPECT_EQ(t.modes.Workers, cores);
}

}  // namespace
}  // namespace curvella
