/*
 * Checks the texts and colours of the status panel as plain functions, without a window: the zoom,
 * division, axis centre and speed lines, the three speed lamps and the fading colour. The speed
 * measurement behind the speed line is run against a recording surface and an invented clock,
 * which makes its result repeatable. Colours are numbers with blue in the high byte and red in the
 * low one, so 0x0000FF is red.
 */
#include "app/window/panels/status_text.h"

#include <gtest/gtest.h>

#include "plot/speed_measure.h"
#include "plot/startup_log.h"
#include "support/recording_surface.h"
#include "view/axis_settings.h"
#include "view/view_state.h"

namespace curvella {
namespace {

struct ZoomCase {
  const char* name;
  double zoomScale;
  const char* zoomLine;
  const char* divisionLine;
};

void PrintTo(const ZoomCase& c, std::ostream* os) { *os << c.name; }

class StatusLinesAtZoom : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(StatusLinesAtZoom, ZoomAndDivisionLines) {
  const ZoomCase& c = GetParam();
  ViewState view;
  view.ZoomScale = c.zoomScale;
  EXPECT_EQ(ZoomFactorLine(c.zoomScale), c.zoomLine);
  EXPECT_EQ(DivisionLine(view), c.divisionLine);
}

// The factor is the inverse of the scale when zoomed in, so 0.25 gives 4X, and the negated scale
// when zoomed out, so 4 gives -4X. The minus sign takes one of the padding spaces, which keeps the
// digits in the same column.
INSTANTIATE_TEST_SUITE_P(Status, StatusLinesAtZoom,
                         ::testing::Values(ZoomCase{"Scale1", 1, "Zoom Factor:    1X", "Each Division:   1 units"},
                                           ZoomCase{"ZoomedIn", 0.25, "Zoom Factor:    4X",
                                                    "Each Division:   0.25 units"},
                                           ZoomCase{"ZoomedOut", 4, "Zoom Factor:   -4X", "Each Division:   4 units"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A scale of zero has no inverse, so there is no new text and the caller has nothing to set.
TEST(StatusLines, ZoomOfZeroLeavesTheLine) { EXPECT_FALSE(ZoomFactorLine(0).has_value()); }

TEST(StatusLines, AxisCentreShowsTheFieldsAsTyped) {
  AxisSettings axis;
  axis.centerX = "2";
  axis.centerY = "3";
  axis.centerZ = "-1.5";
  EXPECT_EQ(AxisCenterLine(axis, false), "Axis Center:      (2,3)");
  EXPECT_EQ(AxisCenterLine(axis, true), "Axis Center:      (2,3,-1.5)");
}

TEST(SpeedLamps, ThresholdsLightOneLamp) {
  const Colour greenOff = 0x008000, yellowOff = 0x00C0C0, redOff = 0x000080;
  // The limits belong to the lower lamp: green needs more than 200, yellow covers speeds above 100
  // up to and including 200, and red takes 100 and below.
  struct Case {
    double speed;
    SpeedLampColours lamps;
  } cases[] = {
      {200.5, {0x00FF00, yellowOff, redOff}}, {200, {greenOff, 0x00FFFF, redOff}},
      {150, {greenOff, 0x00FFFF, redOff}},    {100.5, {greenOff, 0x00FFFF, redOff}},
      {100, {greenOff, yellowOff, 0x0000FF}}, {0, {greenOff, yellowOff, 0x0000FF}},
  };
  for (const auto& c : cases) EXPECT_EQ(SpeedLamps(c.speed), c.lamps) << c.speed;
  EXPECT_EQ(SpeedLine(150), "Speed:  150 pix/s");
  EXPECT_EQ(SpeedLine(150.5), "Speed:  150 pix/s");
}

TEST(Fade, FlashesMagentaAndFadesToBlackIn51Ticks) {
  // A counter of 0 starts a new flash at 500. Each later step takes 10 off and builds the colour
  // from the new counter: red is the counter capped at 255, blue is half of it. So 30 becomes 20
  // and gives (20, 0, 10).
  FadeTick t = FadeStep(0);
  EXPECT_EQ(t.counter, 500);
  EXPECT_EQ(t.colour, MakeColour(255, 0, 250));
  // Starts at 1 for the step already made above; the 50 steps from 500 down to 0 bring the total
  // to 51.
  int ticks = 1;
  while (t.running) {
    t = FadeStep(t.counter);
    ++ticks;
  }
  EXPECT_EQ(ticks, 51);
  EXPECT_EQ(t.colour, MakeColour(0, 0, 0));
  EXPECT_EQ(FadeStep(30).colour, MakeColour(20, 0, 10));
  EXPECT_EQ(FadeStep(15).colour, MakeColour(5, 0, 2));  // 2.5 rounds to even
}

TEST(SpeedMeasure, CountsStepsOverTheDurationAndLogsEachStep) {
  testing::RecordingSurface area(600, 400);
  StartupLog log;
  double clock = 10;
  // Each reading of the clock advances it by 1/150 s: 150 steps a second.
  const double speed = MeasureSpeed(area, 0, log, [&] { return clock += 1.0 / 150; });
  EXPECT_NEAR(speed, 150, 1);
  const std::string& text = log.Text();
  for (const char* entry : {"UpdateSpeed - START\r\n", "Start time = ", "Setting the test formula...\r\n",
                            "Analyzing formula...\r\n", "Sampling...done\r\n", "End time = ", "dt = ", "Speed = "})
    EXPECT_NE(text.find(entry), std::string::npos) << entry;
  EXPECT_FALSE(area.calls.empty());
}

}  // namespace
}  // namespace curvella
