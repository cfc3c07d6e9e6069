/*
 * Exercises the range, axis centre and zoom setup dialogs by filling fields, stepping spinners and
 * pressing buttons, then checks whether each dialog closed and what the view holds. Accepted input
 * closes the dialog and updates the view, while bad input leaves it open and records a prompt. In
 * the range tests that read the fields, the range state is loaded before the dialog is built.
 */
#include <gtest/gtest.h>

#include "support/find_control.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "support/view_fixture.h"
#include "view/range_settings.h"
#include "view/ui/axis_center_dialog.h"
#include "view/ui/range_dialog.h"
#include "view/ui/value_up_down.h"
#include "view/ui/zoom_setup_dialog.h"

namespace curvella {
namespace {

using testing::ViewFixture;

using testing::Find;

QLineEdit* Edit(QWidget& d, const QString& name) { return Find<QLineEdit>(d, name); }
// click() acts on the button directly without using its position, so it also works in tests that
// never show the dialog.
void Press(QWidget& d, const QString& name) { Find<QPushButton>(d, name)->click(); }

TEST(RangeDialog, FullRangeDisablesTheFieldsAndOkReadsThem) {
  ViewFixture t;
  Faults faults;
  RangeLoad(t.viewSlice(), faults);
  RangeDialog dialog(t.viewSlice(), t.prompts);
  dialog.show();
  EXPECT_FALSE(Edit(dialog, "Text1(0)")->isEnabled());
  EXPECT_FALSE(Find<ValueUpDown>(dialog, "UpDown1(5)")->isEnabled());
  // Full range is on at first, which is why the fields and spinners start disabled; this click
  // turns it off and frees them.
  Find<QCheckBox>(dialog, "Check1")->click();
  EXPECT_FALSE(t.view.FullRangeOn);
  ASSERT_TRUE(Edit(dialog, "Text1(3)")->isEnabled());
  Edit(dialog, "Text1(3)")->setText("7");
  Find<ValueUpDown>(dialog, "UpDown1(0)")->stepBy(1);
  EXPECT_EQ(Edit(dialog, "Text1(0)")->text(), "-4");
  Press(dialog, "OKButton");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(t.view.PlotRange.YMax, 7);
  // XMin comes from the spinner step and YMax from the typed text, so OK has to pick up both kinds
  // of edit.
  EXPECT_EQ(t.view.PlotRange.XMin, -4);
}

TEST(RangeDialog, BadFieldKeepsTheDialogOpenAndCancelRestores) {
  ViewFixture t;
  Faults faults;
  RangeLoad(t.viewSlice(), faults);
  RangeDialog dialog(t.viewSlice(), t.prompts);
  dialog.show();
  Find<QCheckBox>(dialog, "Check1")->click();
  Edit(dialog, "Text1(3)")->setText("abc");
  Press(dialog, "OKButton");
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(t.prompts.Texts(), std::vector<std::string>{"Invalid Range Value!"});
  // Escape undoes the whole edit: the full-range box is ticked again and the fourth field returns
  // to 5, although the refused OK had left abc in it.
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(Find<QCheckBox>(dialog, "Check1")->isChecked());
  EXPECT_EQ(Edit(dialog, "Text1(3)")->text(), "5");
}

TEST(RangeDialog, HelpAsksForRangeSetup) {
  ViewFixture t;
  RangeDialog dialog(t.viewSlice(), t.prompts);
  QSignalSpy help(&dialog, &RangeDialog::helpRequested);
  Press(dialog, "HelpButton");
  ASSERT_EQ(help.count(), 1);
  EXPECT_EQ(help[0][0].toString(), "Range Setup");
}

TEST(AxisCenterDialog, SpinnerSkipsTheGapAndOkZooms) {
  ViewFixture t;
  AxisCenterDialog dialog(t.viewSlice(), t.prompts);
  EXPECT_EQ(dialog.windowTitle(), "Axis Center");
  EXPECT_TRUE(Edit(dialog, "Text3")->isHidden());  // built in the 2D view
  auto* spin = Find<ValueUpDown>(dialog, "UpDown1");
  spin->stepBy(-1);
  EXPECT_EQ(Edit(dialog, "Text4")->text(), "-2");
  // Steps over the unusable values: going down from 1 lands on -2, and going up from there lands
  // on 1, so 0 and -1 never appear.
  spin->stepBy(1);
  EXPECT_EQ(Edit(dialog, "Text4")->text(), "1");
  Edit(dialog, "Text4")->setText("-3");
  Edit(dialog, "Text1")->setText("2");
  dialog.show();
  Press(dialog, "OKButton");
  EXPECT_FALSE(dialog.isVisible());
  // A negative factor is used by its size, so -3 gives a scale of 3.
  EXPECT_EQ(t.view.ZoomScale, 3);
  EXPECT_EQ(t.axis.centerX, "2");
}

TEST(AxisCenterDialog, ZeroFactorStaysOpenAndDefaultResets) {
  ViewFixture t;
  AxisCenterDialog dialog(t.viewSlice(), t.prompts);
  dialog.show();
  Edit(dialog, "Text4")->setText("0");
  Press(dialog, "OKButton");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(t.prompts.Texts(), std::vector<std::string>{"Invalid Center Coordinate or Zoom Factor!"});
  // Default changes the field back to 1 and leaves the dialog open, so it still takes a button
  // press to close it.
  Press(dialog, "DefaultButton");
  EXPECT_EQ(Edit(dialog, "Text4")->text(), "1");
  Press(dialog, "CancelButton");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(t.view.ZoomScale, 1);
}

TEST(ZoomSetupDialog, SpinnersFillTheFieldsAndEscapeActsAsOk) {
  ViewFixture t;
  ZoomSetupDialog dialog(t.view, t.prompts);
  dialog.show();
  Find<ValueUpDown>(dialog, "UpDown1(0)")->stepBy(1);
  EXPECT_EQ(Edit(dialog, "Text1(0)")->text(), "3");
  Edit(dialog, "Text1(1)")->setText("1.5");
  // In this dialog Escape accepts instead of cancelling: the stepped 3 and the typed 1.5 are both
  // stored in the view.
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(t.view.ZoomInFactor, 3);
  EXPECT_EQ(t.view.ZoomOutFactor, 1.5);

  // The same dialog object is shown again, this time with a zero factor, which must be refused and
  // leave it open.
  dialog.show();
  Edit(dialog, "Text1(1)")->setText("0");
  Press(dialog, "OKButton");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(t.prompts.Texts(), std::vector<std::string>{"Invalid Zoom Factor Values!"});
}

}  // namespace
}  // namespace curvella
