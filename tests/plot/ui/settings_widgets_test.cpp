/*
 * Drives the real settings widgets with synthetic clicks, keys and hover events, and checks both
 * what they show and what they store. Widgets are found by object name, so those names are part of
 * what the tests fix. The fixture's equations and modes are shared with the panel and dialogs
 * under test, so a change made in a widget is read back from there. Messages go to recording
 * prompts, so a refused value does not stop the run.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include "platform/colour_swatch.h"
#include "plot/ui/calculation_setup_dialog.h"
#include "plot/ui/draw_setup_dialog.h"
#include "plot/ui/settings_panel.h"
#include "support/plot_fixture.h"

namespace curvella {
namespace {

class SettingsPanelWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Slot 0 holds a 2D curve and slot 1 a 3D surface; the tests switch between them to change the
    // panel's dimension.
    ASSERT_TRUE(t.CompileBoxes({"y=x", "z=x*y"}));
    // The colour chooser answers at once with 0x00AA00, so clicking a swatch opens no modal
    // dialog. No font chooser is given.
    panel.setChoosers({[](Colour, QWidget*) { return std::optional<Colour>(0x00AA00); }, nullptr});
    panel.show();
    // Focus changes and mouse clicks need a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  }
  // findChild matches type and name together, so a widget of the right name but another class
  // counts as missing.
  template <typename T>
  T* Find(const QString& name) {
    T* w = panel.findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  // Changing CurrentEq alone does not reach the widgets; UpdateSettingFrame makes the panel read
  // the slot again.
  void Select(int slot) {
    t.equations.CurrentEq = static_cast<std::int16_t>(slot);
    panel.UpdateSettingFrame();
  }

  // Must be declared before the panel, which is built from its slices and prompts and has to be
  // destroyed first.
  testing::PlotFixture t;
  SettingsPanel panel{t.plotSlice(), t.prompts};
};

TEST_F(SettingsPanelWidgetTest, FollowsTheDimensionOfTheSelectedSlot) {
  for (const char* name :
       {"SettingLabel", "QualityText", "QualitySlider", "QualityCommand(0)", "QualityCommand(2)", "ColorBox(0)",
        "ColorBox(1)", "ColorCombo", "LineCombo", "DrawCombo", "ComplexityCheck(0)", "ComplexityCheck(1)"})
    EXPECT_NE(panel.findChild<QWidget*>(name), nullptr) << name;
  EXPECT_EQ(Find<QPushButton>("QualityCommand(2)")->toolTip(), "Render Nice");
  Select(1);
  EXPECT_EQ(Find<QLabel>("SettingLabel")->text(), " 3D Draw Setting ");
  EXPECT_EQ(Find<QComboBox>("DrawCombo")->count(), 4);
  EXPECT_EQ(Find<QComboBox>("DrawCombo")->itemText(3), "Poly+Line");
  // Going back to 2D checks that the list shrinks from four draw modes to two, not just that it
  // can grow.
  Select(0);
  EXPECT_EQ(Find<QLabel>("SettingLabel")->text(), " 2D Draw Setting ");
  EXPECT_EQ(Find<QComboBox>("DrawCombo")->count(), 2);
  EXPECT_TRUE(Find<ColourSwatch>("ColorBox(1)")->crossed());
}

TEST_F(SettingsPanelWidgetTest, SchemeAndSwatchChangesReachTheRowMarks) {
  QSignalSpy marks(&panel, &SettingsPanel::colourMarksChanged);
  Select(0);
  // Qt emits activated on a user's choice, not on setCurrentIndex, so the test emits it by hand.
  emit Find<QComboBox>("ColorCombo")->activated(3);  // Black-Red
  // One choice may send several marks; the last one carries the final colours and is the one
  // examined.
  ASSERT_GE(marks.count(), 2);
  // Argument 0 is the slot, argument 1 the 3D flag and argument 3 the second colour. Red is the
  // low byte, so 0x0000FF is the red end of Black-Red.
  const QList<QVariant> last = marks.takeLast();
  EXPECT_EQ(last.at(0).toInt(), 0);
  EXPECT_FALSE(last.at(1).toBool());
  EXPECT_EQ(last.at(3).value<Colour>(), 0x0000FFu);
  EXPECT_EQ(Find<ColourSwatch>("ColorBox(1)")->colour(), 0x0000FFu);

  Select(0);
  emit Find<QComboBox>("ColorCombo")->activated(0);  // Solid
  // The click runs the chooser set in SetUp. A hand-picked colour no longer belongs to a named
  // scheme, so the combo must turn to Custom.
  QTest::mouseClick(Find<ColourSwatch>("ColorBox(1)"), Qt::LeftButton);
  EXPECT_EQ(Find<QComboBox>("ColorCombo")->currentText(), "Custom");
  EXPECT_EQ(t.equations.boxes[0].style2D.Color2, 0x00AA00u);
}

TEST_F(SettingsPanelWidgetTest, BadQualityIsRefusedWhenTheFieldLosesFocus) {
  Select(0);
  QLineEdit* quality = Find<QLineEdit>("QualityText");
  quality->setFocus();
  // Selects the old number so that typing replaces it instead of adding a digit.
  quality->selectAll();
  QTest::keyClicks(quality, "0");
  // Moving the focus to another widget is what triggers the check of the typed value.
  Find<QComboBox>("LineCombo")->setFocus();
  ASSERT_EQ(t.prompts.messages.size(), 1u);
  EXPECT_EQ(t.prompts.messages[0].title, "Invalid Entry");
  // The refused 0 must not reach the equation, which still has its quality of 100.
  EXPECT_EQ(t.equations.boxes[0].style2D.Quality, 100);
}

TEST(DrawSetupDialogTest, RefusesAResolutionOfZeroAndStoresAValidOne) {
  testing::PlotFixture t;
  DrawSetupDialog dialog(t.plotSlice(), t.prompts);
  QSignalSpy refreshes(&dialog, &DrawSetupDialog::settingsChanged);
  for (const char* name :
       {"ModeOption(1)", "QualityText", "QualitySlider", "DrawModes(3)", "DrawPicture(0)", "LineCombo", "SolidOption",
        "GradualOption", "ColorBox(1)", "ColorCombo", "AxisOption(2)", "PresetButton(2)", "OKButton", "CancelButton"})
    EXPECT_NE(dialog.findChild<QWidget*>(name), nullptr) << name;
  // Fills the controls from the current equation before the dialog is shown.
  dialog.LoadDrawAtt();
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_FALSE(dialog.findChild<QRadioButton*>("DrawModes(2)")->isEnabled());
  auto* quality = dialog.findChild<QLineEdit*>("QualityText");
  quality->selectAll();
  QTest::keyClicks(quality, "0");
  QTest::mouseClick(dialog.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
  ASSERT_EQ(t.prompts.messages.size(), 1u);
  EXPECT_EQ(t.prompts.messages[0].text, "The resolution value must be greater than zero.");
  EXPECT_EQ(t.prompts.messages[0].title, "Bad Value");
  // A refused value leaves the dialog open, so the user can correct it and press OK again.
  EXPECT_TRUE(dialog.isVisible());
  quality->selectAll();
  QTest::keyClicks(quality, "60");
  QTest::mouseClick(dialog.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(t.equations.boxes[0].style2D.Quality, 60);
  // The count spans both clicks on OK, so a signal from the refused one as well would make it two.
  EXPECT_EQ(refreshes.count(), 1);
}

TEST(CalculationSetupDialogTest, HoverDescribesAndScanBoxesStayInStepWithThePanel) {
  testing::PlotFixture t;
  CalculationSetupDialog dialog(t.modes);
  SettingsPanel panel(t.plotSlice(), t.prompts);
  // The dialog changes the shared modes; this signal is how the panel's own scan checkbox learns
  // of it.
  QObject::connect(&dialog, &CalculationSetupDialog::scanOptionsChanged, &panel, &SettingsPanel::syncScanOptions);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto* advanced = dialog.findChild<QRadioButton*>("Option2D(2)");
  ASSERT_NE(advanced, nullptr);
  // Sent straight to the button, so the test does not depend on where the real mouse pointer is.
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(advanced, &enter);
  EXPECT_TRUE(dialog.findChild<QLabel*>("DescriptionLabel")->text().startsWith("Advanced Mode:"));
  QTest::mouseClick(advanced, Qt::LeftButton);
  EXPECT_EQ(t.modes.Mode2D, CalcMode::Advanced);
  QTest::mouseClick(dialog.findChild<QCheckBox*>("DrawVertically"), Qt::LeftButton);
  EXPECT_FALSE(t.modes.ScanVertically);
  EXPECT_FALSE(panel.findChild<QCheckBox*>("ComplexityCheck(1)")->isChecked());
  QTest::mouseClick(dialog.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  // The label can still be read after closing because the dialog is hidden, not destroyed.
  EXPECT_EQ(dialog.findChild<QLabel*>("DescriptionLabel")->text(),
            "Move your mouse on each mode to see its descriptions here.");
}

TEST(CalculationSetupDialogTest, ReliableIsAFourth2DOptionOnly) {
  testing::PlotFixture t;
  // Set before the dialog is built, so Reliable has to replace a choice other than the default.
  t.modes.Mode2D = CalcMode::Advanced;
  CalculationSetupDialog dialog(t.modes);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto* reliable = dialog.findChild<QRadioButton*>("Option2D(3)");
  ASSERT_NE(reliable, nullptr);
  EXPECT_EQ(reliable->text(), "Reliable");
  // A null result is the expected outcome: the 3D group ends at index 2.
  EXPECT_EQ(dialog.findChild<QRadioButton*>("Option3D(3)"), nullptr);
  const char* texts[] = {"Automatic", "Simple", "Advanced"};
  // Indices 0 to 2 carry the same captions in both groups; Reliable is the extra index 3 in 2D.
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(dialog.findChild<QRadioButton*>(QString("Option2D(%1)").arg(k))->text(), texts[k]);
    EXPECT_EQ(dialog.findChild<QRadioButton*>(QString("Option3D(%1)").arg(k))->text(), texts[k]);
  }
  auto* description = dialog.findChild<QLabel*>("DescriptionLabel");
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(reliable, &enter);
  EXPECT_EQ(description->text().toStdString(), DescriptionOf(CalcOption::Reliable2D));
  QTest::mouseClick(reliable, Qt::LeftButton);
  EXPECT_EQ(t.modes.Mode2D, CalcMode::Reliable);
  EXPECT_EQ(t.modes.Mode3D, CalcMode::Automatic);
  EXPECT_TRUE(reliable->isChecked());
  // The radio buttons of the 2D group exclude each other, and the 3D group keeps its own
  // selection.
  EXPECT_FALSE(dialog.findChild<QRadioButton*>("Option2D(2)")->isChecked());
  EXPECT_TRUE(dialog.findChild<QRadioButton*>("Option3D(0)")->isChecked());
  QTest::mouseClick(dialog.findChild<QRadioButton*>("Option2D(0)"), Qt::LeftButton);
  EXPECT_EQ(t.modes.Mode2D, CalcMode::Automatic);
  EXPECT_FALSE(reliable->isChecked());
  // Reliable is chosen once more so that the Default button has something to undo.
  QTest::mouseClick(reliable, Qt::LeftButton);
  QTest::mouseClick(dialog.findChild<QPushButton*>("DefaultButton"), Qt::LeftButton);
  EXPECT_EQ(t.modes.Mode2D, CalcMode::Automatic);
  EXPECT_FALSE(reliable->isChecked());
}

TEST(CalculationSetupDialogTest, WorkerThreadsShowAndSetTheModes) {
  testing::PlotFixture t;
  // Set before construction, so the spin box must take its first value from the modes and not from
  // a constant.
  t.modes.Workers = 5;
  CalculationSetupDialog dialog(t.modes);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto* workers = dialog.findChild<QSpinBox*>("workerThreads");
  ASSERT_NE(workers, nullptr);
  EXPECT_EQ(workers->minimum(), 1);
  // The upper limit is written out here, so changing the range of the spin box means changing this
  // line too.
  EXPECT_EQ(workers->maximum(), 64);
  EXPECT_EQ(workers->value(), 5);
  workers->setFocus();
  QTest::keyClick(workers, Qt::Key_Up);
  EXPECT_EQ(t.modes.Workers, 6);
  QTest::mouseClick(dialog.findChild<QPushButton*>("DefaultButton"), Qt::LeftButton);
  EXPECT_EQ(t.modes.Workers, std::min(CoresPresent(), MaxWorkers));
  // Default must refresh the spin box as well as the stored count, or the dialog would show the
  // old number.
  EXPECT_EQ(workers->value(), t.modes.Workers);
}

}  // namespace
}  // namespace curvella
