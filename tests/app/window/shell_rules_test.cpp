/*
 * Checks the rules of the window shell that need no widgets: version text, startup log, startup
 * defaults, hover states of the menu and top buttons, placement of dialogs and positions of the
 * rulers. Hover functions work on a plain state struct that carries over from call to call, so the
 * order of calls in those tests is part of what they check. Placement functions take and return
 * rectangles in twips, given as left, top, width and height.
 */
#include <gtest/gtest.h>

#include "app/version.h"
#include "app/window/anim_geometry.h"
#include "app/window/panels/menu_hover.h"
#include "app/window/startup_defaults.h"
#include "plot/startup_log.h"
#include "support/workspace_fixture.h"

namespace curvella {
namespace {

TEST(Version, MinorAndRevisionRunTogether) {
  // Only the major number is followed by a point: 5, 1, 0 becomes 5.10.
  EXPECT_EQ(VersionText({5, 1, 0}), "5.10");
  EXPECT_EQ(VersionText(CurrentVersion), "1.00");
}

TEST(StartupLog, LongStepsEndOnTheSameLine) {
  StartupLog log;
  // The second argument says whether the entry ends its line; with false, the next entry continues
  // on it.
  log.add("Initializing", true);
  log.add("Validating resolution...", false);
  log.add("done", true);
  EXPECT_EQ(log.Text(), "Initializing\r\nValidating resolution...done\r\n");
}

TEST(StartupDefaults, SecondRunPutsBackWhatChanged) {
  testing::TestWorkspace t;
  // These fields are moved off their defaults first, so the checks below show that the call resets
  // them and does not merely leave them alone.
  t.ws.view.ZoomScale = 0.25;
  t.ws.view.View3D = true;
  t.ws.view.ZoomInFactor = 3;
  t.ws.equations.boxes[0].style2D.DrawWidth = 9;
  SetStartupDefaults(t.ws, {});
  EXPECT_EQ(t.ws.view.ZoomScale, 1);
  EXPECT_EQ(t.ws.view.PrevZoomScale, 1);
  EXPECT_EQ(t.ws.view.ZoomInFactor, 2);
  EXPECT_FALSE(t.ws.view.View3D);
  EXPECT_EQ(t.ws.view.ProjAngle, 22);  // half of 45, halves to even
  EXPECT_EQ(t.ws.equations.boxes[0].style2D, EquationTable().boxes[0].style2D);
  // The options can switch the real world axis on and give the angle as text, which is halved like
  // the default: 60 gives 30.
  SetStartupDefaults(t.ws, {true, "60"});
  EXPECT_TRUE(t.ws.view.RealWorldAxis);
  EXPECT_EQ(t.ws.view.ProjAngle, 30);
}

TEST(MenuHover, MovingBetweenButtonsMovesHintAndHoverPicture) {
  MenuButtonsState s;
  const ToolActiveFn none = [](int) { return false; };
  MenuButtonHover(s, 3, none);
  EXPECT_EQ(s.Hint, "SAVE AS different file");
  EXPECT_EQ(s.Look[3], ButtonLook::Hover);
  MenuButtonHover(s, 4, none);
  EXPECT_EQ(s.Hint, "Show HELP");
  // HintShown is the button number plus one, which leaves 0 free to mean that no hint is shown.
  EXPECT_EQ(s.HintShown, 5);
  EXPECT_EQ(s.Look[3], ButtonLook::Normal);
  EXPECT_EQ(s.Look[4], ButtonLook::Hover);
  EXPECT_EQ(s.HotMenuButton, 4);
  // Stands for the pointer leaving the buttons: it clears the hint, gives the hot button its
  // normal look back and sets the hot button to -1.
  RestoreHotMenuButton(s, none);
  EXPECT_EQ(s.Hint, "");
  EXPECT_EQ(s.HotMenuButton, -1);
  EXPECT_EQ(s.Look[4], ButtonLook::Normal);
}

TEST(MenuHover, ActiveToolKeepsItsButtonPressed) {
  MenuButtonsState s;
  bool traceOn = false;
  // Captures traceOn by reference, so the later assignment changes what the hover functions are
  // told.
  const ToolActiveFn tools = [&](int b) { return b == 14 && traceOn; };
  MenuButtonDown(s, 14);
  // The release is handled before the click's command runs, so the tool still counts as off here.
  // The button must therefore take the look of the state to come: Pressed when the tool was off,
  // Normal when it was on.
  MenuButtonUp(s, 14, tools);  // the click turns trace on
  traceOn = true;
  EXPECT_EQ(s.Look[14], ButtonLook::Pressed);
  MenuButtonHover(s, 14, tools);
  RestoreHotMenuButton(s, tools);
  // Moving on to button 13 must not give button 14 its normal look, because its tool is still on.
  MenuButtonHover(s, 13, tools);
  EXPECT_EQ(s.Look[14], ButtonLook::Pressed);
  MenuButtonDown(s, 14);
  MenuButtonUp(s, 14, tools);  // the click turns it off
  EXPECT_EQ(s.Look[14], ButtonLook::Normal);
  MenuButtonDown(s, 25);
  MenuButtonUp(s, 25, tools);
  // Button 25 switches no tool, so after the release it only shows that the pointer is over it.
  EXPECT_EQ(s.Look[25], ButtonLook::Hover);
}

TEST(MenuHover, LeavingAButtonClearsItsHint) {
  MenuButtonsState s;
  const ToolActiveFn tools = [](int b) { return b == 14; };  // trace is on
  MenuButtonHover(s, 3, tools);
  MenuButtonLeft(s, 3, tools);
  EXPECT_EQ(s.Hint, "");
  EXPECT_EQ(s.HintShown, 0);
  EXPECT_EQ(s.Look[3], ButtonLook::Normal);
  EXPECT_EQ(s.HotMenuButton, -1);
  // The active tool's button keeps its pressed look, not its hint.
  s.Look[14] = ButtonLook::Pressed;
  MenuButtonHover(s, 14, tools);
  EXPECT_EQ(s.Hint, "TRACE Graph");
  MenuButtonLeft(s, 14, tools);
  EXPECT_EQ(s.Hint, "");
  EXPECT_EQ(s.Look[14], ButtonLook::Pressed);
  // A late leave of another button leaves the hint now shown.
  MenuButtonHover(s, 4, tools);
  MenuButtonLeft(s, 3, tools);
  EXPECT_EQ(s.Hint, "Show HELP");
  EXPECT_EQ(s.Look[4], ButtonLook::Hover);
}

TEST(TopButtons, PendingWindowZoomKeepsItsLook) {
  TopButtonsState s;
  TopButtonHover(s, 1, false);
  // The last argument says that a window zoom is pending. Button 2 then keeps its hover look even
  // when the pointer leaves the buttons, and Last ends at 0 rather than naming it.
  TopButtonHover(s, 2, true);
  EXPECT_EQ(s.Look[1], ButtonLook::Normal);
  EXPECT_EQ(s.Look[2], ButtonLook::Hover);
  EXPECT_EQ(s.Last, 0);
  TopButtonsLeft(s);
  EXPECT_EQ(s.Look[2], ButtonLook::Hover);
}

TEST(AnimGeometry, TenEqualStepsEndOnTheTarget) {
  // Position and size each move a tenth of the way per step, so step 1 of a left edge going from 0
  // to 1000 gives 100 and step 5 gives 500.
  const TwipRect start{0, 0, 0, 0}, target{1000, 2000, 3000, 4000};
  EXPECT_EQ(AnimStepRect(start, target, 1), (TwipRect{100, 200, 300, 400}));
  EXPECT_EQ(AnimStepRect(start, target, 5), (TwipRect{500, 1000, 1500, 2000}));
  EXPECT_EQ(AnimStepRect(start, target, AnimSteps), target);
}

TEST(AnimGeometry, DialogFromLeftmostButtonStaysRightOf300) {
  const auto p = PlaceFromMenuButton({0, 0, 12000, 9000}, {240, 6000, 11000, 1500}, {0, 345, 720, 720}, 8000, 5000);
  // Centring the dialog over the button would give 240 + 370 + 360 + 1300 - 4000 = -1730, so the
  // lower limit of 300 applies.
  EXPECT_EQ(p.dialog.left, 300);
  EXPECT_EQ(p.dialog.top, 6000 - 5000 + 900);
  EXPECT_EQ(p.start, (TwipRect{240 + 370, 6000 + 345 + 1010, 720, 720}));
  const auto q = PlaceFromMenuButton({0, 0, 12000, 9000}, {240, 6000, 11000, 1500}, {3600, 345, 720, 720}, 3000, 2000);
  // Here the centred position holds: 360 is half the button's width, 1500 half the dialog's, and
  // the result 4370 lies above the limit.
  EXPECT_EQ(q.dialog.left, 240 + 370 + 3600 + 360 + 1300 - 1500);
}

TEST(AnimGeometry, DialogAtPointerStaysOnScreen) {
  // The dialog is centred on the pointer with its bottom edge at it. The left edge would be 15000
  // - 2000 = 13000 but is held to 16000 - 4000 = 12000, and the top would be 2000 - 3000 = -1000
  // but is held to 0.
  EXPECT_EQ(PlaceAtPointer(15000, 2000, 4000, 3000, 16000), (TwipRect{12000, 0, 4000, 3000}));
  EXPECT_EQ(PlaceAtPointer(6000, 5000, 4000, 3000, 16000), (TwipRect{4000, 2000, 4000, 3000}));
}

struct InsideCase {
  // The name is more than a label: a case whose name begins with "small" is tested on the small
  // screen.
  const char* name;
  TwipRect wanted;
  TwipRect expected;
};

void PrintTo(const InsideCase& c, std::ostream* os) { *os << c.name; }

class KeepInsideTest : public ::testing::TestWithParam<InsideCase> {};

// The screens the program was tried on, in twips: 1280 x 900 is
// 19200 x 13500, 640 x 480 is 9600 x 7200 (both less a 40-pixel panel).
TEST_P(KeepInsideTest, MovesOnlyAsFarAsTheScreenNeeds) {
  const TwipRect screen =
      std::string(GetParam().name).find("small") == 0 ? TwipRect{0, 0, 9600, 6600} : TwipRect{0, 0, 19200, 12900};
  EXPECT_EQ(KeepInside(GetParam().wanted, screen), GetParam().expected);
}

// A rectangle that sticks out is moved back until its edge meets the screen's, with its size
// unchanged: 12900 - 7000 gives the top of 5900, and 19200 - 6000 the left of 13200.
INSTANTIATE_TEST_SUITE_P(Screens, KeepInsideTest,
                         ::testing::Values(
                             // Already inside: untouched.
                             InsideCase{"inside", {3000, 2000, 6000, 5000}, {3000, 2000, 6000, 5000}},
                             // A tall table placed by a too small size: its bottom hung under the screen.
                             InsideCase{"below", {3000, 9000, 6000, 7000}, {3000, 5900, 6000, 7000}},
                             InsideCase{"above", {3000, -1200, 6000, 5000}, {3000, 0, 6000, 5000}},
                             InsideCase{"right", {16000, 2000, 6000, 5000}, {13200, 2000, 6000, 5000}},
                             InsideCase{"left", {-500, 2000, 6000, 5000}, {0, 2000, 6000, 5000}},
                             // Larger than the screen: the top-left corner, with title and first
                             // controls, stays on it.
                             InsideCase{"small_taller", {1000, 3000, 6000, 9000}, {1000, 0, 6000, 9000}},
                             InsideCase{"small_wider", {2000, 1000, 12000, 3000}, {0, 1000, 12000, 3000}}),
                         [](const ::testing::TestParamInfo<InsideCase>& info) { return std::string(info.param.name); });

TEST(AnimGeometry, HelpStandsBesideTheDialogOnTheRoomierSide) {
  const TwipRect screen{0, 0, 19200, 12900};
  const TwipRect leftDialog{1000, 2000, 6000, 5000}, rightDialog{12000, 2000, 6000, 5000};
  // The room to the right starts at 1000 + 6000 = 7000 and holds the full width. For the other
  // dialog only 1200 is left on the right, so the help ends at its left edge: 12000 - 8400 = 3600.
  EXPECT_EQ(BesideDialog(leftDialog, 8400, 7200, screen, 3000), (TwipRect{7000, 2000, 8400, 7200}));
  EXPECT_EQ(BesideDialog(rightDialog, 8400, 7200, screen, 3000), (TwipRect{3600, 2000, 8400, 7200}));
  // Short of room it narrows to the room, but not below the least width.
  const TwipRect middle{5000, 1000, 9000, 5000};
  // There are 5000 on the left and 19200 - 14000 = 5200 on the right, so it goes right and narrows
  // to 5200.
  EXPECT_EQ(BesideDialog(middle, 8400, 7200, screen, 3000), (TwipRect{14000, 1000, 5200, 7200}));
  const TwipRect wide{1000, 1000, 17000, 5000};
  // Neither side has more than 1200 here, so the least width of 3000 wins over the room.
  EXPECT_EQ(BesideDialog(wide, 8400, 7200, screen, 3000).width, 3000);
}

TEST(Rulers, FollowTheCurrentPointIn2DAnd3D) {
  ViewState view;
  EvalContext eval;
  eval.VarX = 3, eval.VarY = 2, eval.VarZ = 1;
  view.ZoomScale = 0.5;
  auto r = RulersAt(view, eval, 1, 10, 10);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->horizontal, 40);  // (3 - 1) / 0.5 * 10
  EXPECT_EQ(r->vertical, -40);
  view.View3D = true;
  view.CenterShiftV = 1;
  r = RulersAt(view, eval, 1, 10, 10);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->horizontal, -60);
  EXPECT_EQ(r->vertical, -40);
  eval.EqError = -1;
  EXPECT_FALSE(RulersAt(view, eval, 1, 10, 10));
  // The error is cleared again so that the zero scale alone causes the next refusal.
  eval.EqError = 0;
  view.ZoomScale = 0;
  EXPECT_FALSE(RulersAt(view, eval, 1, 10, 10));
}

}  // namespace
}  // namespace curvella
