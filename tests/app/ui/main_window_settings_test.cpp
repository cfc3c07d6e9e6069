/*
 * Changes axis, grid and drawing settings of a main window through menu commands, the pop-up menu,
 * the panel and the top buttons, then checks the stored workspace and the pixels of the 2D area.
 * SettingsWindow adds helpers for finding dialog controls, acting inside a modal dialog and
 * counting coloured pixels. A command that opens a dialog or menu holds up the test until that
 * closes, so the action to perform inside is installed before the command runs.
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
#include <QTest>
#include <functional>

#include "app/draw_box.h"
#include "app/main_window.h"
#include "document/box_markup.h"
#include "document/ui/formula_list.h"
#include "editor/formula_box.h"
#include "plot/ui/settings_panel.h"
#include "support/recording_prompts.h"
#include "support/when_open.h"
#include "view/mapping.h"
#include "view/view_center.h"

namespace curvella {
namespace {

struct SettingsWindow : testing::QuickWindow {
  // The first top-level widget with the dialog's name decides the result: null comes back both
  // when no such dialog exists and when it has no matching child.
  template <typename T>
  T* Find(const char* dialog, const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String(dialog)) return w->findChild<T*>(QLatin1String(name));
    return nullptr;
  }

  // Runs the command; `inside` acts on the modal dialog while it is open
  // and must leave it closed.
  void WhileOpen(MenuCommand command, const std::function<void()>& inside) {
    // The watcher has to exist before the command, because control does not come back here until
    // the dialog has closed. Checking acted() afterwards catches a command that opened no dialog,
    // where the expectations in `inside` would otherwise be skipped silently.
    const testing::WhenOpen open(QApplication::activeModalWidget, [&](QWidget&) { inside(); });
    window.RunMenuCommand(command);
    EXPECT_TRUE(open.acted());
  }

  // Rows of the 2D area at pixel column x that show the colour.
  int RowsOfColour(double worldX, double worldY, QColor colour) {
    const QImage image = window.drawBox(false)->surface().Composite();
    const Workspace& ws = window.workspace();
    const PixelPos p = WorldToPixel2D(ws.view, ViewCenterOf(ws.axis), worldX, worldY);
    int rows = 0;
    for (int dy = -6; dy <= 6; ++dy) rows += image.pixelColor(qRound(p.x), qRound(p.y) + dy) == colour;
    return rows;
  }
};

TEST(MainWindowSettings, AxisSetupFromTheMenuRedrawsTheAreaWithoutGrids) {
  SettingsWindow q;
  const QColor grid(0xC0, 0xC0, 0xC0);
  // The grid colour must be found here first; otherwise the zero at the end could simply mean that
  // the probe missed the grid line.
  ASSERT_GT(q.RowsOfColour(0.5, 1, grid), 0);
  q.WhileOpen(MenuCommand::AxisSetup, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName(), "AxisSet");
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
  // Starts as true so that the test fails if the 3D Setup entry is absent from the menu and the
  // loop never assigns it.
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
    // Triggering an action from code does not close its menu as a mouse pick does, so the menu is
    // closed by hand.
    menu->close();
  });
  QTest::mouseClick(q.window.drawBox(false), Qt::RightButton, {}, QPoint(20, 20));
  EXPECT_FALSE(setupEnabled);
  EXPECT_FALSE(q.window.workspace().axis.showGrid);
  EXPECT_EQ(q.RowsOfColour(0.5, 1, grid), 0);
}

TEST(MainWindowSettings, RowZeroShowsItsDefaultColourAfterStartUp) {
  SettingsWindow q;
  const auto* swatch = q.window.formulaList()->findChild<QWidget*>("EqColor(0)");
  ASSERT_NE(swatch, nullptr);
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
  // The thickness of the y=1 line before the change is measured, not assumed, and serves as the
  // baseline for the last check.
  const int thin = q.RowsOfColour(1.5, 1, blue);

  auto* combo = q.window.settingsPanel()->findChild<QComboBox*>("LineCombo");
  ASSERT_NE(combo, nullptr);
  combo->setCurrentIndex(4);
  // setCurrentIndex does not emit activated, which Qt reserves for a user's choice, so the signal
  // is sent by hand. Index 4 stands for width 5.
  emit combo->activated(4);
  EXPECT_EQ(ws.equations.boxes[0].style2D.DrawWidth, 5);
  q.window.DrawButtonClicked();
  EXPECT_EQ(ws.drawAtt.CurrentDrawAtt.DrawWidth, 5);
  // If the thin line covered 1 row, the new one must cover at least 4.
  EXPECT_GT(q.RowsOfColour(1.5, 1, blue), thin + 2);
}

TEST(MainWindowSettings, PanelFollowsTheCurrentBoxIntoThreeD) {
  SettingsWindow q;
  Workspace& ws = q.window.workspace();
  FormulaList* list = q.window.formulaList();
  const int row = list->AddEquation();
  ASSERT_EQ(row, 1);
  list->box(row)->setBoxChars(EquationFromMarkup("z=x*y"));
  // The panel is refreshed through the list's signal for the new row; its z= equation then
  // switches the label, the choices in DrawCombo and the view to 3D together.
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
    // Selecting the old text makes the typed 0 replace it; appended to a number such as 50 it
    // would give the valid value 500.
    quality->selectAll();
    QTest::keyClicks(quality, "0");
    q.Find<QPushButton>("DrawSetup", "OKButton")->click();
    EXPECT_TRUE(dialog->isVisible());
    // The refused OK left the dialog open, so Cancel has to close it before the menu command can
    // return.
    q.Find<QPushButton>("DrawSetup", "CancelButton")->click();
  });
  ASSERT_EQ(q.prompts.messages.size(), 1u);
  EXPECT_EQ(q.prompts.messages[0].text, "The resolution value must be greater than zero.");
  EXPECT_EQ(q.prompts.messages[0].title, "Bad Value");
  EXPECT_EQ(q.window.workspace().equations.boxes[0].style2D.Quality, before);
}

// Axis Center moves the centre without touching the settings list that
// Cancel used to read back: Cancel then set (0,0) while the picture still
// showed (2,3), and the next zoom went to (0,0).
TEST(MainWindowSettings, AxisSetupCancelPutsBackTheStateOfItsOpening) {
  SettingsWindow q;
  Workspace& ws = q.window.workspace();
  {
    // The inner block ends this watcher before the Axis Setup command installs its own.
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
  // These are copies taken after the centre moved to (2,3), so Cancel is measured against the
  // state at the dialog's opening and not against the start-up state.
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
  EXPECT_TRUE(ws.axis == axis) << "axis settings";
  EXPECT_TRUE(ws.view == view) << "view state";
  EXPECT_TRUE(ws.axisAtt == axisAtt) << "settings list";
  EXPECT_TRUE(ws.range == range) << "range";

  q.window.TopButtonCommand(0);
  // The zoom is animated, so scale and centre are read once both timers have stopped; the wait
  // gives up after ten seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ws.zoom.animation.Timer1 && !ws.zoom.animation.Timer2; }, 10000));
  EXPECT_DOUBLE_EQ(ws.view.ZoomScale, 0.5);
  const WorldPoint3 c = ViewCenterOf(ws.axis);
  EXPECT_EQ(c.x, 2);
  EXPECT_EQ(c.y, 3);
  EXPECT_TRUE(q.prompts.messages.empty());
}

}  // namespace
}  // namespace curvella
