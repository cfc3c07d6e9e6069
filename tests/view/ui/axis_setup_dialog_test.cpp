/*
 * Drives the axis setup dialog and the 3D axis dialog through their child widgets, looked up by
 * object name, and checks both what the controls show and what reaches the axis and view state.
 * The setup dialog tests share a fixture that owns the state and the recorded prompts, and it
 * installs fixed colour and font choosers before showing the dialog. Input arrives as simulated
 * keys and clicks, so tests switch to a control's tab before clicking it. Signal spies count the
 * redraw and help requests that leave the dialogs.
 */
#include "view/ui/axis_setup_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabBar>
#include <QTest>

#include "platform/colour_swatch.h"
#include "support/view_fixture.h"
#include "view/ui/axis3d_dialog.h"

namespace curvella {
namespace {

class AxisSetupDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both choosers answer at once with a fixed value, so no picker window opens to stall the run,
    // and the colour and font tests know exactly which result to expect.
    dialog.setChoosers({[](Colour, QWidget*) { return std::optional<Colour>(0x0000FF); },
                        [](const FontSpec&, QWidget*) {
                          return std::optional<FontSpec>(FontSpec{"DejaVu Serif", 10});
                        }});
    dialog.show();
    // Simulated input needs a window that is really on screen. A fatal failure in SetUp also keeps
    // the test body from running against a dialog that never appeared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }
  template <typename T>
  T* Find(const QString& name) {
    // The lookup matches the widget class as well as the name, so a control that was renamed or
    // changed to another class is reported here by name.
    T* w = dialog.findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  void Type(const QString& name, const QString& text) {
    QLineEdit* edit = Find<QLineEdit>(name);
    // With the old text selected, the first key replaces it. Without this, typing 10 into a field
    // that already holds a number would add digits to that number.
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }

  // Must stay above the dialog: members are built in declaration order, and the dialog's
  // initialiser takes its slice and prompts from this object. Destruction runs in reverse, so the
  // dialog goes first.
  testing::ViewFixture t;
  AxisSetupDialog dialog{t.viewSlice(), t.prompts};
};

TEST_F(AxisSetupDialogTest, NamesEveryControl) {
  QStringList names{"TabStrip1",
                    "Preview",
                    "CenterLabel",
                    "AxisCenterX",
                    "AxisCenterY",
                    "AxisCenterZ",
                    "SameDivisionsCheck",
                    "SameUnitCheck",
                    "PI_UnitCheck",
                    "ChangeDivKeepRange",
                    "ChangeDivKeepUnits",
                    "ChangeUnitKeepRange",
                    "ChangeUnitKeepDiv",
                    "RangeDivOption",
                    "RangeUnitOption",
                    "Check2",
                    "ShowTicks",
                    "ShowTick",
                    "Check1",
                    "ShowArrows",
                    "ShowXYLabels",
                    "SameLenghtAxis",
                    "KeepAxisCenter",
                    "FontButton",
                    "HelpButton",
                    "DefaultButton",
                    "CancelButton",
                    "OKButton"};
  // Each pair is a base name and the number of controls that share it. The loop below numbers them
  // from zero, so Div with 8 yields Div(0) to Div(7).
  const std::pair<const char*, int> indexed[] = {{"Div", 8},         {"SliderDiv", 8}, {"RangeText", 6},
                                                 {"RangeUpDown", 6}, {"UpDown1", 3},   {"AxisColor", 4},
                                                 {"SizeCombo", 3},   {"Option1", 2},   {"Frame1", 5}};
  for (const auto& [name, count] : indexed)
    for (int i = 0; i < count; ++i) names << QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
  // Searching for plain QWidget lets a control of any class match, so this checks presence alone;
  // the typed lookups below check the class.
  for (const QString& name : names) EXPECT_NE(dialog.findChild<QWidget*>(name), nullptr) << name.toStdString();
  QTabBar* tabs = Find<QTabBar>("TabStrip1");
  ASSERT_EQ(tabs->count(), 5);
  EXPECT_EQ(tabs->tabText(4), "Appear");
  EXPECT_EQ(Find<QCheckBox>("ShowArrows")->toolTip(), "This option effects 2D axis only.");
  EXPECT_EQ(Find<QComboBox>("SizeCombo(2)")->currentText(), "5");
  EXPECT_EQ(Find<QLabel>("CenterLabel")->text(), "Center = (0,0,0)");
  EXPECT_FALSE(Find<QLineEdit>("Div(1)")->isEnabled());
}

TEST_F(AxisSetupDialogTest, TypingAllDivsFillsTheOtherFieldsAndSliders) {
  Type("Div(0)", "10");
  EXPECT_EQ(Find<QLineEdit>("Div(3)")->text(), "10");
  EXPECT_EQ(Find<QSlider>("SliderDiv(2)")->value(), 10);
  // Compared with the stored text instead of a literal, so the field and the axis state must agree
  // whatever value the dialog works out.
  EXPECT_EQ(Find<QLineEdit>("Div(6)")->text().toStdString(), t.axis.scaleText[6]);
  // Now the other direction: moving the first slider to 4 rewrites the first field and also
  // reaches another entry of the stored scale texts.
  Find<QSlider>("SliderDiv(0)")->setValue(4);
  EXPECT_EQ(Find<QLineEdit>("Div(0)")->text(), "4");
  EXPECT_EQ(t.axis.scaleText[2], "4");
}

TEST_F(AxisSetupDialogTest, ShowAxisClearsItsBoxesOnScreen) {
  Find<QTabBar>("TabStrip1")->setCurrentIndex(4);
  // One click on Check2 must untick the four dependent boxes on screen, and the arrows flag in the
  // axis state has to follow.
  QTest::mouseClick(Find<QCheckBox>("Check2"), Qt::LeftButton);
  for (const char* name : {"ShowTicks", "ShowTick", "ShowArrows", "ShowXYLabels"})
    EXPECT_FALSE(Find<QCheckBox>(name)->isChecked()) << name;
  EXPECT_FALSE(t.axis.showArrows);
}

TEST_F(AxisSetupDialogTest, ColourAndFontGoThroughTheChoosers) {
  Find<QTabBar>("TabStrip1")->setCurrentIndex(4);
  QTest::mouseClick(Find<ColourSwatch>("AxisColor(3)"), Qt::LeftButton);
  EXPECT_EQ(t.axis.colour[3], 0x0000FFu);
  EXPECT_EQ(Find<ColourSwatch>("AxisColor(3)")->colour(), 0x0000FFu);
  QTest::mouseClick(Find<QPushButton>("FontButton"), Qt::LeftButton);
  EXPECT_EQ(t.axis.font.name, "DejaVu Serif");
}

TEST_F(AxisSetupDialogTest, OkWithZDivsZeroKeepsTheDialogOpen) {
  // The spy covers both presses of OK. The refused one must add nothing, so the final count of 1
  // belongs to the accepted press.
  QSignalSpy redraws(&dialog, &AxisSetupDialog::axesChanged);
  Find<QTabBar>("TabStrip1")->setCurrentIndex(1);
  QTest::mouseClick(Find<QCheckBox>("SameDivisionsCheck"), Qt::LeftButton);
  // Fatal because a disabled field ignores typed keys; the 0 below would never arrive and the
  // refusal would not be tested.
  ASSERT_TRUE(Find<QLineEdit>("Div(3)")->isEnabled());
  Type("Div(3)", "0");
  QTest::mouseClick(Find<QPushButton>("OKButton"), Qt::LeftButton);
  ASSERT_EQ(t.prompts.messages.size(), 1u);
  EXPECT_EQ(t.prompts.messages[0].text, "Invalid Coordinates Value!");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(redraws.count(), 0);
  Type("Div(3)", "4");
  QTest::mouseClick(Find<QPushButton>("OKButton"), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(redraws.count(), 1);
}

TEST_F(AxisSetupDialogTest, DefaultKeepsTheAppearTabAndHelpNamesItsKeyword) {
  QSignalSpy help(&dialog, &AxisSetupDialog::helpRequested);
  Find<QTabBar>("TabStrip1")->setCurrentIndex(4);
  QTest::mouseClick(Find<QCheckBox>("Check1"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>("DefaultButton"), Qt::LeftButton);
  EXPECT_TRUE(Find<QCheckBox>("Check1")->isChecked());
  // Default must not send the user back to the first tab: index 4, selected above, is still
  // current afterwards.
  EXPECT_EQ(Find<QTabBar>("TabStrip1")->currentIndex(), 4);
  QTest::mouseClick(Find<QPushButton>("HelpButton"), Qt::LeftButton);
  ASSERT_EQ(help.count(), 1);
  // The first index picks the emission and the second its argument, which is the help keyword.
  EXPECT_EQ(help.at(0).at(0).toString(), "Axis Setup");
}

TEST_F(AxisSetupDialogTest, EscapeCancelsBackToTheSnapshot) {
  Type("AxisCenterX", "7");
  EXPECT_EQ(Find<QLabel>("CenterLabel")->text(), "Center = (7,0,0)");
  // The key goes to the dialog itself, not to the field that was typed in. Cancelling has to put
  // back both the stored centre and the field's text, although the label had already followed the
  // 7.
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(t.axis.centerX, "0");
  EXPECT_EQ(Find<QLineEdit>("AxisCenterX")->text(), "0");
}

TEST(Axis3DDialogTest, SpinnerOptionsAndOk) {
  testing::ViewFixture t;
  Axis3DDialog dialog(t.viewSlice());
  QSignalSpy redraws(&dialog, &Axis3DDialog::main3DAxesChanged);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  for (const char* name : {"Option1", "Option2", "Label2", "Text1", "UpDown1", "Command1", "Command2", "DrawBox"})
    EXPECT_NE(dialog.findChild<QWidget*>(name), nullptr) << name;
  auto* text = dialog.findChild<QLineEdit*>("Text1");
  EXPECT_EQ(text->text(), "45");
  EXPECT_TRUE(text->isReadOnly());
  EXPECT_FALSE(dialog.findChild<QLabel*>("Label2")->isEnabled());
  // The spinner is a composite widget, so its upward button is searched for inside UpDown1 and not
  // in the whole dialog.
  QTest::mouseClick(dialog.findChild<QWidget*>("UpDown1")->findChild<QWidget*>("Up"), Qt::LeftButton);
  EXPECT_EQ(text->text(), "46");
  // The stored angle is half the number shown: 46 in the field goes with 23 in the view.
  EXPECT_EQ(t.view.ProjAngle, 23);
  QTest::mouseClick(dialog.findChild<QRadioButton*>("Option1"), Qt::LeftButton);
  EXPECT_TRUE(t.view.RealWorldAxis);
  EXPECT_TRUE(dialog.findChild<QLabel*>("Label2")->isEnabled());
  QTest::mouseClick(dialog.findChild<QPushButton*>("Command1"), Qt::LeftButton);
  // The spy has listened since before the dialog was shown, so this is the total for the spinner
  // step, the option click and Command1 together.
  EXPECT_EQ(redraws.count(), 1);
}

}  // namespace
}  // namespace curvella
