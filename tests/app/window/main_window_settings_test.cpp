/*
 * Opens the axis and draw setup dialogs from the main menu and from the pop-up menu of the drawing
 * area, works their controls, and checks the settings in the workspace and the pixels drawn.
 * SettingsWindow finds controls in an open dialog, runs a modal command together with a callback,
 * and counts coloured pixels around a world point. Emitting settingsRefreshRequested for a box
 * brings the view's dimension and the settings panel in line with that box. Callbacks are
 * registered before the call that opens a dialog or menu, and they must close what they are given.
 */
#include <gtest/gtest.h>

#include "support/quick_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "app/window/draw_box.h"
#include "app/window/main_window.h"
#include "app/window/panels/status_panel.h"
#include "document/box_markup.h"
#include "editor/ui/formula_box.h"
#include "editor/ui/formula_list.h"
#include "plot/ui/settings_panel.h"
#include "support/recording_prompts.h"
#include "support/when_open.h"
#include "view/mapping.h"
#include "view/view_center.h"

namespace curvella {
namespace {

struct SettingsWindow : testing::QuickWindow {
  // Looks among the top-level widgets for the dialog by object name, then among its descendants
  // for the control. The result is null if either is absent or the control is of another type, and
  // callers mostly use it unchecked, so names and types here must match the dialogs.
  template <typename T>
  T* Find(const char* dialog, const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String(dialog)) return w->findChild<T*>(QLatin1String(name));
    return nullptr;
  }

  // Runs the command; `inside` acts on the modal dialog while it is open
  // and must leave it closed.
  void WhileOpen(MenuCommand command, const std::function<void()>& inside) {
    const testing::WhenOpen open(QApplication::activeModalWidget, [&](QWidget&) { inside(); });
    window.RunMenuCommand(command);
    // Without this check a command that opens no dialog would pass unnoticed, because the
    // expectations in `inside` would not have run.
    EXPECT_TRUE(open.acted());
  }

  // The Draw Setup options that are checked, by object name.
  std::vector<std::string> CheckedOptions() {
    std::vector<std::string> names;
    // The names are collected in the order of this list, which the expected vectors in the tests
    // have to follow.
    for (const char* name : {"SolidOption", "GradualOption", "AxisOption(0)", "AxisOption(1)", "AxisOption(2)"})
      if (Find<QRadioButton>("DrawSetup", name)->isChecked()) names.push_back(name);
    return names;
  }

  // Rows of the 2D area at pixel column x that show the colour.
  int RowsOfColour(double worldX, double worldY, QColor colour) {
    const QImage image = window.drawBox(false)->surface().Composite();
    const Workspace& ws = window.workspace();
    const PixelPos p = WorldToPixel2D(ws.view, ViewCenterOf(ws.axis), worldX, worldY);
    int rows = 0;
    // Looks at 13 rows, from 6 above the point to 6 below it, so the result lies between 0 and 13
    // and grows with the thickness of a horizontal line.
    for (int dy = -6; dy <= 6; ++dy) rows += image.pixelColor(qRound(p.x), qRound(p.y) + dy) == colour;
    return rows;
  }
};

TEST(MainWindowSettings, AxisSetupFromTheMenuRedrawsTheAreaWithoutGrids) {
  SettingsWindow q;
  const QColor grid(0xC0, 0xC0, 0xC0);
  // The grid must be seen before the change, or its absence afterwards would prove nothing.
  ASSERT_GT(q.RowsOfColour(0.5, 1, grid), 0);
  q.WhileOpen(MenuCommand::AxisSetup, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName(), "AxisSet");
    // The grid starts switched on, so a single click clears it; OK then stores the setting and
    // redraws the area without a press of Draw.
    q.Find<QCheckBox>("AxisSet", "Check1")->click();
    q.Find<QPushButton>("AxisSet", "OKButton")->click();
    EXPECT_FALSE(dialog->isVisible());
  });
  EXPECT_FALSE(q.window.workspace().axis.showGrid);
  EXPECT_EQ(q.RowsOfColour(0.5, 1, grid), 0);
  EXPECT_TRUE(q.prompts.messages.empty());
}

TEST(MainWindowSettings, PopUpShowGridsSwitchesTheGridOffIn2D) {
  SettingsWindow q;
  const QColor grid(0xC0, 0xC0, 0xC0);
  // Starts as the wrong answer, so the test also fails if the menu has no 3D setup item.
  bool setupEnabled = true;
  const testing::WhenOpen open(testing::OpenPopup, [&](QWidget& popup) {
    auto* menu = qobject_cast<QMenu*>(&popup);
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions()) {
      if (a->text() == "&3D Setup...") setupEnabled = a->isEnabled();
      if (a->text() == "&Show Grids") {
        EXPECT_TRUE(a->isChecked());
        a->trigger();
      }
    }
    menu->close();
  });
  QTest::mouseClick(q.window.drawBox(false), Qt::RightButton, {}, QPoint(20, 20));
  EXPECT_FALSE(setupEnabled);
  EXPECT_FALSE(q.window.workspace().axis.showGrid);
  EXPECT_EQ(q.RowsOfColour(0.5, 1, grid), 0);
}

struct TabCase {
  const char* name;
  // The test takes a markup that begins with z for a 3D equation, so the text must not be empty.
  const char* selectedBox;  // markup of the box that is selected last
  bool tab3D;               // the tab shown
};

void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }

class VisibleTab : public ::testing::TestWithParam<TabCase> {};

// The case's tab on show, with box 0 holding its equation and selected.
void ShowTabWithSelectedBox(SettingsWindow& q, const TabCase& c) {
  q.window.SelectDrawTab(c.tab3D);
  FormulaList* list = q.window.formulaList();
  list->box(0)->setBoxChars(EquationFromMarkup(c.selectedBox));
  // The signal moves View3D to the box's kind but leaves the tab chosen above on show, which is
  // how the two can differ.
  emit list->settingsRefreshRequested(0);
}

// The selected box's kind moves the dimension of its settings, but the
// status panel and the pop-up menu describe the area on the screen.
TEST_P(VisibleTab, StatusAndPopUpFollowTheTabNotTheSelectedBox) {
  const TabCase& c = GetParam();
  SettingsWindow q;
  ShowTabWithSelectedBox(q, c);
  // These three checks confirm the starting point. With "z=x*y" over the 2D tab, View3D is true
  // while the 2D area is the visible one.
  ASSERT_EQ(q.window.workspace().view.View3D, c.selectedBox[0] == 'z');
  ASSERT_EQ(q.window.drawBox(c.tab3D)->isVisible(), true);
  ASSERT_EQ(q.window.drawBox(!c.tab3D)->isVisible(), false);

  q.window.UpdateStatus();
  // (x,y) on the 2D area, (x,y,z) on the 3D one.
  EXPECT_EQ(q.window.statusPanel()->info(0)->text().count(','), c.tab3D ? 2 : 1)
      << q.window.statusPanel()->info(0)->text().toStdString();

  // Each flag starts as the opposite of what is expected, so an item that is absent from the menu
  // fails the test. Over the 2D tab setupEnabled starts true and must become false, while the two
  // grid flags start false and must become true.
  bool setupEnabled = !c.tab3D, gridsEnabled = c.tab3D, gridsChecked = c.tab3D;
  const testing::WhenOpen open(testing::OpenPopup, [&](QWidget& popup) {
    auto* menu = qobject_cast<QMenu*>(&popup);
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions()) {
      if (a->text() == "&3D Setup...") setupEnabled = a->isEnabled();
      if (a->text() == "&Show Grids") {
        gridsEnabled = a->isEnabled();
        gridsChecked = a->isChecked();
      }
    }
    menu->close();
  });
  QTest::mouseClick(q.window.drawBox(c.tab3D), Qt::RightButton, {}, QPoint(20, 20));
  EXPECT_TRUE(open.acted());
  EXPECT_EQ(setupEnabled, c.tab3D);
  EXPECT_EQ(gridsEnabled, !c.tab3D);
  EXPECT_EQ(gridsChecked, !c.tab3D);
}

// Whether the setup dialog that the pop-up item opens over the area shows
// the 3D choice checked.
bool PopUpDialogIn3D(SettingsWindow& q, bool tab3D, const char* item, const char* dialog, const char* choice3D) {
  // Starts as the wrong answer for the tab, so a dialog that never opens cannot pass for a correct
  // one.
  bool in3D = !tab3D;
  // Two callbacks are nested here: the click opens the menu, and triggering its item opens the
  // dialog. The dialog's callback is therefore in place before the menu's, and it closes the
  // dialog so that the menu's callback can go on to close the menu.
  const testing::WhenOpen setup(testing::ModalNamed(dialog), [&](QWidget& d) {
    in3D = d.findChild<QRadioButton*>(choice3D)->isChecked();
    // Rejected and not accepted, so that looking at one dialog does not apply settings before the
    // next one is opened on the same window.
    static_cast<QDialog&>(d).reject();
  });
  const testing::WhenOpen open(testing::OpenPopup, [&](QWidget& popup) {
    for (QAction* a : popup.actions())
      if (a->text() == QLatin1String(item)) a->trigger();
    popup.close();
  });
  QTest::mouseClick(q.window.drawBox(tab3D), Qt::RightButton, {}, QPoint(20, 20));
  EXPECT_TRUE(setup.acted()) << item;
  return in3D;
}

// The setup dialogs of the pop-up menu work in the dimension of the area
// they were opened over, not in the selected box's.
TEST_P(VisibleTab, PopUpSetupDialogsFollowTheTab) {
  const TabCase& c = GetParam();
  SettingsWindow q;
  ShowTabWithSelectedBox(q, c);
  EXPECT_EQ(PopUpDialogIn3D(q, c.tab3D, "&Axis Setup...", "AxisSet", "Option1(1)"), c.tab3D);
  EXPECT_EQ(PopUpDialogIn3D(q, c.tab3D, "&Draw Setup...", "DrawSetup", "ModeOption(1)"), c.tab3D);
}

INSTANTIATE_TEST_SUITE_P(Tabs, VisibleTab,
                         ::testing::Values(TabCase{"SurfaceBoxOverThe2DTab", "z=x*y", false},
                                           TabCase{"CurveBoxOverThe3DTab", "y=x", true},
                                           TabCase{"CurveBoxOverThe2DTab", "y=x", false},
                                           TabCase{"SurfaceBoxOverThe3DTab", "z=x*y", true}),
                         [](const ::testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

TEST(MainWindowSettings, RowZeroShowsItsDefaultColourAfterStartUp) {
  SettingsWindow q;
  const auto* swatch = q.window.formulaList()->findChild<QWidget*>("EqColor(0)");
  ASSERT_NE(swatch, nullptr);
  // The colour is matched as text within the style sheet, so the spelling counts, including the
  // lack of spaces between the numbers.
  EXPECT_TRUE(swatch->styleSheet().contains("background-color: rgb(0,0,255)")) << swatch->styleSheet().toStdString();
  EXPECT_EQ(q.window.settingsPanel()->findChild<QLabel*>("SettingLabel")->text(), " 2D Draw Setting ");
}

TEST(MainWindowSettings, PanelPenWidthReachesTheRecordAndTheNextDrawing) {
  SettingsWindow q;
  Workspace& ws = q.window.workspace();
  q.window.formulaList()->box(0)->setBoxChars(EquationFromMarkup("y=1"));
  ws.equations.boxes[0].ticked = true;
  const QColor blue(0, 0, 255);
  q.window.DrawButtonClicked();
  // The count with the starting pen is the base that the wider pen is measured against below.
  const int thin = q.RowsOfColour(1.5, 1, blue);

  auto* combo = q.window.settingsPanel()->findChild<QComboBox*>("LineCombo");
  ASSERT_NE(combo, nullptr);
  combo->setCurrentIndex(4);
  // Setting the index from code does not emit activated, which Qt sends only for a user's choice,
  // so the signal is emitted by hand.
  emit combo->activated(4);
  // Index 4 gives a width of 5. The box's record has it at once, while the current drawing
  // attributes are checked only after the next drawing.
  EXPECT_EQ(ws.equations.boxes[0].style2D.DrawWidth, 5);
  q.window.DrawButtonClicked();
  EXPECT_EQ(ws.drawAtt.CurrentDrawAtt.DrawWidth, 5);
  // If the thin line covered 1 row, the wide one has to cover at least 4 of the 13 rows looked at.
  EXPECT_GT(q.RowsOfColour(1.5, 1, blue), thin + 2);
}

TEST(MainWindowSettings, PanelFollowsTheCurrentBoxIntoThreeD) {
  SettingsWindow q;
  Workspace& ws = q.window.workspace();
  FormulaList* list = q.window.formulaList();
  const int row = list->AddEquation();
  ASSERT_EQ(row, 1);
  list->box(row)->setBoxChars(EquationFromMarkup("z=x*y"));
  // No drawing is needed: the signal alone switches the panel's title, the choices in DrawCombo
  // and View3D to 3D.
  emit list->settingsRefreshRequested(row);
  EXPECT_EQ(q.window.settingsPanel()->findChild<QLabel*>("SettingLabel")->text(), " 3D Draw Setting ");
  EXPECT_EQ(q.window.settingsPanel()->findChild<QComboBox*>("DrawCombo")->count(), 4);
  EXPECT_TRUE(ws.view.View3D);
}

TEST(MainWindowSettings, DrawSetupRefusesQualityZeroAndStaysOpen) {
  SettingsWindow q;
  const auto before = q.window.workspace().equations.boxes[0].style2D.Quality;
  q.WhileOpen(MenuCommand::DrawSetup, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName(), "DrawSetup");
    auto* quality = q.Find<QLineEdit>("DrawSetup", "QualityText");
    // Typing replaces the selected text; without the selection the 0 would join the old digits and
    // could form a valid number.
    quality->selectAll();
    QTest::keyClicks(quality, "0");
    q.Find<QPushButton>("DrawSetup", "OKButton")->click();
    EXPECT_TRUE(dialog->isVisible());
    // The refusal leaves the dialog open, so it has to be cancelled for the menu command to
    // return.
    q.Find<QPushButton>("DrawSetup", "CancelButton")->click();
  });
  ASSERT_EQ(q.prompts.messages.size(), 1u);
  EXPECT_EQ(q.prompts.messages[0].text, "The resolution value must be greater than zero.");
  EXPECT_EQ(q.prompts.messages[0].title, "Bad Value");
  // Neither the refused OK nor the Cancel may change the stored quality.
  EXPECT_EQ(q.window.workspace().equations.boxes[0].style2D.Quality, before);
}

TEST(MainWindowSettings, DrawSetupShowsTheColourChoiceAndTheGradientAxisTogether) {
  SettingsWindow q;
  Workspace& ws = q.window.workspace();
  FormulaList* list = q.window.formulaList();
  const int surface = list->AddEquation();
  list->box(surface)->setBoxChars(EquationFromMarkup("z=x*y"));
  emit list->settingsRefreshRequested(surface);
  q.WhileOpen(MenuCommand::DrawSetup, [&] {
    // A 3D box preselects a gradient along z.
    EXPECT_EQ(q.CheckedOptions(), (std::vector<std::string>{"GradualOption", "AxisOption(2)"}));
    // The colour choice and the gradient axis are independent groups of radio buttons, so picking
    // an axis must leave GradualOption checked.
    q.Find<QRadioButton>("DrawSetup", "AxisOption(1)")->click();
    EXPECT_EQ(q.CheckedOptions(), (std::vector<std::string>{"GradualOption", "AxisOption(1)"}));
    q.Find<QPushButton>("DrawSetup", "OKButton")->click();
  });
  EXPECT_EQ(ws.equations.boxes[surface].style3D.GradAxis, 1);

  // The current box is switched before the signal, so that the dialog opened next edits the 2D
  // style of box 0 and not the surface's 3D style.
  ws.equations.CurrentEq = 0;
  emit list->settingsRefreshRequested(0);
  ASSERT_FALSE(ws.view.View3D);
  q.WhileOpen(MenuCommand::DrawSetup, [&] {
    q.Find<QRadioButton>("DrawSetup", "GradualOption")->click();
    // The gradient of the 2D box comes up with axis 1, so choosing axis 0 below is a real change
    // that the later checks can detect.
    EXPECT_EQ(q.CheckedOptions(), (std::vector<std::string>{"GradualOption", "AxisOption(1)"}));
    q.Find<QRadioButton>("DrawSetup", "AxisOption(0)")->click();
    EXPECT_EQ(q.CheckedOptions(), (std::vector<std::string>{"GradualOption", "AxisOption(0)"}));
    q.Find<QPushButton>("DrawSetup", "OKButton")->click();
  });
  EXPECT_EQ(ws.equations.boxes[0].style2D.GradAxis, 0);
  EXPECT_NE(ws.equations.boxes[0].style2D.ColorMode, ColorModeSolid);

  // The axis survives a save and an open, and the dialog shows it again.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath("gradient.txt").toStdString();
  // One name is for the save and the other for the open, so both use the same file.
  q.prompts.fileNames = {path, path};
  q.window.RunMenuCommand(MenuCommand::SaveFileAs);
  q.prompts.answers = {PromptAnswer::Yes, PromptAnswer::Yes};
  q.window.RunMenuCommand(MenuCommand::NewFile);
  // New File must have reset the axis; otherwise the 0 found after opening could be left over from
  // before and not read from the file.
  ASSERT_NE(ws.equations.boxes[0].style2D.GradAxis, 0);
  q.window.RunMenuCommand(MenuCommand::OpenFile);
  EXPECT_EQ(ws.equations.boxes[0].style2D.GradAxis, 0);
  EXPECT_EQ(ws.equations.boxes[surface].style3D.GradAxis, 1);
  ws.equations.CurrentEq = 0;
  emit list->settingsRefreshRequested(0);
  q.WhileOpen(MenuCommand::DrawSetup, [&] {
    EXPECT_EQ(q.CheckedOptions(), (std::vector<std::string>{"GradualOption", "AxisOption(0)"}));
    q.Find<QPushButton>("DrawSetup", "CancelButton")->click();
  });
  // This equals the two answers queued above; a further message, such as one about a failed save
  // or open, would raise the count.
  EXPECT_EQ(q.prompts.messages.size(), 2u);
}

// Axis Center moves the centre without touching the settings list that
// Cancel used to read back: Cancel then set (0,0) while the picture still
// showed (2,3), and the next zoom went to (0,0).
TEST(MainWindowSettings, AxisSetupCancelPutsBackTheStateOfItsOpening) {
  SettingsWindow q;
  Workspace& ws = q.window.workspace();
  {
    // The block ends the life of this callback before the next dialog is opened.
    const testing::WhenOpen centre(testing::ModalNamed("AxisCenter"), [](QWidget& dialog) {
      dialog.findChild<QLineEdit*>("Text1")->setText("2");
      dialog.findChild<QLineEdit*>("Text2")->setText("3");
      dialog.findChild<QPushButton*>("OKButton")->click();
    });
    q.window.TopButtonCommand(3);
    ASSERT_TRUE(centre.acted());
  }
  ASSERT_EQ(ws.axis.centerX, "2");
  ASSERT_EQ(ws.axis.centerY, "3");
  // These copies are taken after the centre has moved and before the dialog opens, so they hold
  // exactly the state that Cancel has to restore.
  const ViewState view = ws.view;
  const AxisSettings axis = ws.axis;
  const AxisAttList axisAtt = ws.axisAtt;
  const RangeSettings range = ws.range;

  q.WhileOpen(MenuCommand::AxisSetup, [&] {
    // Edits that Cancel must undo as well.
    auto* centreX = q.Find<QLineEdit>("AxisSet", "AxisCenterX");
    centreX->selectAll();
    QTest::keyClicks(centreX, "7");
    q.Find<QCheckBox>("AxisSet", "Check1")->click();
    q.Find<QPushButton>("AxisSet", "CancelButton")->click();
  });
  EXPECT_EQ(ws.axis.centerX, "2");
  EXPECT_EQ(ws.axis.centerY, "3");
  // Whole structures are compared, so a change that Cancel leaves behind in some other setting is
  // caught as well as one in the centre.
  EXPECT_TRUE(ws.axis == axis) << "axis settings";
  EXPECT_TRUE(ws.view == view) << "view state";
  EXPECT_TRUE(ws.axisAtt == axisAtt) << "settings list";
  EXPECT_TRUE(ws.range == range) << "range";

  q.window.TopButtonCommand(0);
  // The zoom is animated by timers, so the scale and centre are read only after both have stopped.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ws.zoom.animation.Timer1 && !ws.zoom.animation.Timer2; }, 10000));
  EXPECT_DOUBLE_EQ(ws.view.ZoomScale, 0.5);
  // The centre is kept as text in the axis settings; ViewCenterOf gives it as numbers, so "2" and
  // "3" must come back as 2 and 3 after the zoom.
  const WorldPoint3 c = ViewCenterOf(ws.axis);
  EXPECT_EQ(c.x, 2);
  EXPECT_EQ(c.y, 3);
  EXPECT_TRUE(q.prompts.messages.empty());
}

}  // namespace
}  // namespace curvella
