/*
 * Checks the arithmetic of the window layout and of scrolling the list by the mouse wheel.
 * LayoutFor turns a window size into either no value or a full set of rectangles, so the tests
 * first check that a layout came back and then compare its edges with each other. The layout is
 * measured in twips, the wheel in pixels. The functions under test get their whole input as
 * arguments, so no window is opened and no test depends on another.
 */
#include "app/window/window_layout.h"

#include "app/window/panels/wheel_rows.h"

#include <gtest/gtest.h>

namespace curvella {
namespace {

struct SizeCase {
  const char* name;
  double W, H;
  // When this is false the test ends after checking it, and the two flags below are never read.
  bool laidOut;
  bool notePad;
  bool settingsFrame;
};

// GoogleTest finds this overload by argument-dependent lookup; without it a failing case would be
// printed as raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class LayoutThresholds : public ::testing::TestWithParam<SizeCase> {};

TEST_P(LayoutThresholds, ShowsAndHidesByWindowSize) {
  const SizeCase& c = GetParam();
  const auto L = LayoutFor(c.W, c.H);
  // Stops on any disagreement, so past this check an empty L is the expected answer and must not
  // be dereferenced.
  ASSERT_EQ(L.has_value(), c.laidOut);
  if (!L) return;
  EXPECT_EQ(L->notePadVisible, c.notePad);
  EXPECT_EQ(L->settings.visible, c.settingsFrame);
  // Hiding has to take the height away as well as clear the flag: the frame is either 1575 high or
  // 0.
  EXPECT_EQ(L->settings.frame.height, c.settingsFrame ? 1575 : 0);
}

// At H = 7147 the panel is 7004.06 - 2190 = 4814.06 high, at 7148 it is 4815.04, and the settings
// frame appears between the two. The note pad needs more than 11600 of width, as that width itself
// still hides it. The names become test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Layout, LayoutThresholds,
                         ::testing::Values(SizeCase{"TooNarrow7900", 7900, 9000, false, false, false},
                                           SizeCase{"TooLow5999", 12000, 5999, false, false, false},
                                           SizeCase{"Narrow11000HidesNotePad", 11000, 9000, true, false, true},
                                           SizeCase{"Exactly11600HidesNotePad", 11600, 9000, true, false, true},
                                           SizeCase{"Wide12000ShowsNotePad", 12000, 9000, true, true, true},
                                           // Panel = 98% of H - 690 - 1500; the list keeps two rows (1000)
                                           // beside the settings frame from H = 7147.5 on.
                                           SizeCase{"LowPanelHidesSettings", 12000, 7147, true, true, false},
                                           SizeCase{"TwoRowsLeftShowSettings", 12000, 7148, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Layout, LowPanelGivesTheSettingsRoomToTheList) {
  const FixedSizes f;
  // The two heights lie on either side of the 7147.5 limit: the panels are 98 * 71 - 2190 = 4768
  // and 98 * 72 - 2190 = 4866 high.
  const auto low = LayoutFor(12000, 7100), high = LayoutFor(12000, 7200);
  ASSERT_TRUE(low && high);
  const double lowP = low->formulaPanel.height / 100, highP = high->formulaPanel.height / 100;
  // 11% of the panel goes to gaps and the fixed parts come off next; only the higher window also
  // gives up 1575 for the settings frame, so its list is the shorter one.
  const double lowRest = low->formulaPanel.height - 11 * lowP - f.messageLineHeight - f.listTop - f.drawButtonHeight;
  const double highRest =
      high->formulaPanel.height - 11 * highP - f.messageLineHeight - f.listTop - f.drawButtonHeight - 1575;
  EXPECT_DOUBLE_EQ(low->equationList.height, lowRest);
  EXPECT_DOUBLE_EQ(high->equationList.height, highRest);
}

TEST(Layout, ProportionsOfAnEightHundredPixelWindow) {
  const auto L = LayoutFor(12000, 8100);
  ASSERT_TRUE(L);
  // The width is 34% of 12000 and the height is 7938 - 690 - 1500 = 5748.
  EXPECT_EQ(L->formulaPanel, (TwipRect{240, 690, 4080, 98 * 81 - 690 - 1500}));
  EXPECT_DOUBLE_EQ(L->equationList.width, 0.95 * 4080 - 120 - 255);
  // 1% of H under the panel, 1% above the bottom: the status bar is below
  // the client area.
  EXPECT_DOUBLE_EQ(L->menuFrame.top, L->formulaPanel.bottom() + 81);
  // With its top at 690 + 5748 + 81 = 6519 and its bottom at 8019, the menu frame is 1500 high,
  // the amount the panel's height leaves free for it.
  EXPECT_DOUBLE_EQ(L->menuFrame.bottom(), 8100 - 81);
  EXPECT_DOUBLE_EQ(L->menuFrame.width, 12000 - 480);
  // The drawing frame runs from the panel's right + 2w to the menu's right.
  EXPECT_DOUBLE_EQ(L->drawFrame.left, 240 + 4080 + 240);
  EXPECT_DOUBLE_EQ(L->drawFrame.right(), L->menuFrame.right());
  EXPECT_DOUBLE_EQ(L->drawFrame.bottom(), L->formulaPanel.bottom());
  // Measured inside the menu frame, not the window: 11520 - 250 = 11270.
  EXPECT_DOUBLE_EQ(L->infoPanel.right(), L->menuFrame.width - 250);
  EXPECT_DOUBLE_EQ(L->notePad.left, L->menu.right() + 250);
  EXPECT_DOUBLE_EQ(L->notePad.right(), L->infoPanel.left - 250);
  EXPECT_DOUBLE_EQ(L->progressBar.top, 8100 - 700);
  // Also relative to its container: the button ends 1% of the panel's height above the panel's
  // lower edge.
  EXPECT_DOUBLE_EQ(L->drawButton.bottom(), L->formulaPanel.height - L->formulaPanel.height / 100);
  // Equal side margins around the drawing areas.
  EXPECT_DOUBLE_EQ(L->drawArea.left, L->drawFrame.width - L->drawArea.right());
  // Starting 40 further left and being 100 wider, the shape reaches 60 past the right end of the
  // line.
  EXPECT_DOUBLE_EQ(L->messageShape.left, L->messageLine.left - 40);
  EXPECT_DOUBLE_EQ(L->messageShape.width, L->messageLine.width + 100);
}

TEST(Layout, PanelWidthStopsAt5000) {
  // 34% of 30000 would be 10200, so the cap decides the width here.
  const auto L = LayoutFor(30000, 16000);
  ASSERT_TRUE(L);
  EXPECT_EQ(L->formulaPanel.width, 5000);
}

TEST(Layout, SettingsCheckBoxesShortenTheirCaptionsWhenNarrow) {
  const FixedSizes f;
  for (double W : {8000.0, 14000.0}) {
    const auto L = LayoutFor(W, 9000);
    ASSERT_TRUE(L);
    // One percent of the width left for the check boxes; below 21 the long caption gives way to
    // the single letter.
    const double c = (L->messageLine.width - f.checkLeft - 100) / 100;
    EXPECT_EQ(L->settings.checkHCaption, c < 21 ? "H" : "Horizontally") << W;
    EXPECT_DOUBLE_EQ(L->settings.checkHWidth, 54.5 * c);
  }
}

// The last two arguments are the size laid out before. A repeated size is skipped, and so is one
// that is too small in either direction, even when nothing was laid out yet.
TEST(Layout, ResizeLaysOutOnlyChangedSizesAboveTheFloor) {
  EXPECT_TRUE(ResizeNeedsLayout(12000, 9000, 0, 0));
  EXPECT_FALSE(ResizeNeedsLayout(12000, 9000, 12000, 9000));
  EXPECT_FALSE(ResizeNeedsLayout(5000, 9000, 0, 0));
  EXPECT_FALSE(ResizeNeedsLayout(12000, 2000, 0, 0));
}

struct WheelCase {
  const char* name;
  // Positive rows scroll down, negative ones up.
  int value, rows, maximum;
  int expected;
};

void PrintTo(const WheelCase& c, std::ostream* os) { *os << c.name; }

class WheelRows : public ::testing::TestWithParam<WheelCase> {};

// Rows of 30 pixels.
TEST_P(WheelRows, StopWithAWholeRowAtTheTop) {
  const WheelCase& c = GetParam();
  EXPECT_EQ(WheelScrollValue(c.value, c.rows, 30, c.maximum), c.expected);
}

// One row down from 150 would be 180, so the maximum of 170 wins; two rows up from 30 would be
// -30, so 0 wins. From 15 the way to the next boundary uses up the whole step, giving 30 and not
// 60.
INSTANTIATE_TEST_SUITE_P(
    Layout, WheelRows,
    ::testing::Values(WheelCase{"DownOneRow", 0, 1, 200, 30}, WheelCase{"DownThreeRows", 30, 3, 200, 120},
                      WheelCase{"UpOneRow", 60, -1, 200, 30},
                      // A list left between rows (by the bar's arrows) first snaps to the next row.
                      WheelCase{"DownFromHalfARow", 15, 1, 200, 30}, WheelCase{"UpFromHalfARow", 45, -1, 200, 30},
                      // The end of the list is not a whole row: the wheel still reaches it.
                      WheelCase{"DownStopsAtTheEnd", 150, 1, 170, 170}, WheelCase{"UpStopsAtTheTop", 30, -2, 200, 0},
                      WheelCase{"ShortListDoesNotMove", 0, 1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curvella
