// The draw settings panel and the setup dialogs inside the main window:
// the commands that open them, what their changes redraw, and the colour
// marks of the formula rows.
#include <QScreen>

#include "app/anim_form.h"
#include "app/draw_box.h"
#include "app/main_window.h"
#include "app/sound_player.h"
#include "app/workspace_axis_framing.h"
#include "document/ui/formula_list.h"
#include "plot/draw_driver.h"
#include "plot/settings_panel_model.h"
#include "plot/ui/calculation_setup_dialog.h"
#include "plot/ui/draw_setup_dialog.h"
#include "plot/ui/settings_panel.h"
#include "view/axis_derivation.h"
#include "view/init_axis_param.h"
#include "view/ui/axis3d_dialog.h"
#include "view/ui/axis_setup_dialog.h"

namespace curvella {

namespace {

// Number 10 is absent because ToolCommand opens the Range dialog for it.
constexpr int CalculationButton = 7, DrawSetupButton = 8, AxisSetupButton = 9, Axis3DButton = 11;

// A named gradient shows its own two colours whatever the record holds.
ColourMarks MarksToShow(const DrawAtt& att) {
  ColourMarks marks = ColourMarksOf(att);
  // ColorMode counts the named gradients from 1, so mode 1 reads ColorSchemeNames[0]. Mode 0, a
  // mode past the list, or a name without colours keeps the marks taken from the record.
  if (att.ColorMode >= 1 && att.ColorMode <= ColorSchemeNames.size())
    if (const auto named = SetGradientColors(ColorSchemeNames[att.ColorMode - 1])) {
      marks.colour1 = named->first;
      marks.colour2 = named->second;
    }
  return marks;
}

}  // namespace

void MainWindow::BuildSettings() {
  Workspace& ws = *workspace_;
  settingsPanel_ = new SettingsPanel(ws.plotSlice(), ws.equationList.Marked, ws.prompts, formulaList_);
  // Stays hidden until FillSettingFrame puts it under the list and decides whether it shows.
  settingsPanel_->hide();
  axisSetup_ = new AxisSetupDialog(ws, central_);
  axis3DSetup_ = new Axis3DDialog(ws, central_);
  drawSetup_ = new DrawSetupDialog(ws.plotSlice(), ws.prompts, central_);
  calculationSetup_ = new CalculationSetupDialog(ws.modes, central_);

  SettingsPanel* panel = settingsPanel_;
  connect(panel, &SettingsPanel::colourMarksChanged, formulaList_, &FormulaList::setSwatch);
  // The scan options appear in both the panel and the calculation dialog. This connection and its
  // counterpart below make one reread them when the other changes them.
  connect(panel, &SettingsPanel::scanOptionsChanged, calculationSetup_, &CalculationSetupDialog::syncFromModes);
  // A save reaches every marked slot; their rows show the new colours at once.
  connect(panel, &SettingsPanel::settingsChanged, this, &MainWindow::UpdateColourMarks);
  connect(formulaList_, &FormulaList::currentBoxChanged, panel, &SettingsPanel::UpdateSettingFrame);
  connect(formulaList_, &FormulaList::settingsRefreshRequested, panel, &SettingsPanel::UpdateSettingFrame);
  connect(drawSetup_, &DrawSetupDialog::settingsChanged, panel, &SettingsPanel::UpdateSettingFrame);
  connect(calculationSetup_, &CalculationSetupDialog::scanOptionsChanged, panel, &SettingsPanel::syncScanOptions);
  connect(axisSetup_, &AxisSetupDialog::axesChanged, this, &MainWindow::InitBothAxis);
  // Derives the axis parameters again for the 3D area alone and repaints it; no draw pass is
  // started here.
  connect(axis3DSetup_, &Axis3DDialog::main3DAxesChanged, this, [this] {
    float height = 0, width = 0;
    InitAxisParam(*workspace_, drawBox3D_->surface(), true, height, width);
    drawBox3D_->update();
  });
  connect(axisSetup_, &AxisSetupDialog::helpRequested, this, &MainWindow::helpRequested);
  connect(calculationSetup_, &CalculationSetupDialog::helpRequested, this, &MainWindow::helpRequested);
  // Emitted by NewFile and LoadDocument after they replace the settings, so the dialog and the
  // rows do not go on showing the old ones.
  connect(this, &MainWindow::axisSetupLoaded, this, [this] {
    axisSetup_->LoadCurrentAtt();
    UpdateColourMarks();
  });
  connect(this, &MainWindow::menuCommandRequested, this, &MainWindow::SettingsMenuCommand);
  // ViewWiring::OpenAxisSetup3D calls this with a screen position. The dialog is set up for the
  // view mode first, because OpenAtPointer then fits its size and places it by that size.
  setAxisSetup3DOpener([this](QPoint globalPos) {
    axisSetup_->InitForMode3D();
    OpenAtPointer(*axisSetup_, globalPos);
  });
}

// Goes in below whatever the window put under the list before (the message
// line), then shows the selected slot.
void MainWindow::FillSettingFrame() {
  formulaList_->insertPanelWidget(settingsPanel_);
  // Without a layout the panel is shown; with one, its visible flag decides.
  settingsPanel_->setVisible(!layout_ || layout_->settings.visible);
  settingsPanel_->UpdateSettingFrame();
  UpdateColourMarks();
}

void MainWindow::SettingsMenuCommand(int button) {
  switch (button) {
    case CalculationButton:
      calculationSetup_->adjustSize();
      OpenFromMenuButton(*calculationSetup_, button);
      break;
    case DrawSetupButton:
      // Loads the current attributes before the dialog opens, so it does not show those of an
      // earlier visit.
      drawSetup_->LoadDrawAtt();
      drawSetup_->adjustSize();
      OpenFromMenuButton(*drawSetup_, button);
      break;
    case AxisSetupButton:
      axisSetup_->InitForMode3D();
      OpenFromMenuButton(*axisSetup_, button);
      break;
    case Axis3DButton:
      axis3DSetup_->adjustSize();
      OpenFromMenuButton(*axis3DSetup_, button);
      break;
    default:
      break;
  }
}

// Sizes and places the dialog, then runs it until it is closed. The size must be settled before
// the position is worked out, and the position before AnimateTo is given the dialog as its target.
void MainWindow::OpenAtPointer(QDialog& dialog, QPoint globalPos) {
  dialog.adjustSize();
  const QPoint at = globalPos + QPoint(0, qRound(1000 / TwipsPerPixel));
  const QRect screenRect = screen()->availableGeometry();
  const QSize size = dialog.frameGeometry().size();
  // Centres the dialog on the pointer but keeps its right side on the screen. With the pointer at
  // x 1900, a width of 400 and a right edge of 1919, centring gives 1700 and the limit gives 1519,
  // so 1519 is used.
  const int left = qMin(at.x() - size.width() / 2, screenRect.right() - size.width());
  // Starts above the anchor point, though not above the top of the screen. At 15 twips per pixel
  // the 3000 twips are 200 pixels: an anchor at y 150 would give -50, so the screen's top is
  // taken.
  const int top = qMax(screenRect.top(), at.y() - qRound(3000 / TwipsPerPixel));
  dialog.move(left, top);
  // An empty rectangle, so the opening animation grows out of a point and not out of a button.
  animForm_->setInitLocation(QRect(at, QSize(0, 0)));
  sounds_->Play("open.wav");
  animForm_->AnimateTo(dialog);
  dialog.exec();
  sounds_->Play("close.wav");
  animForm_->AnimateBack(dialog);
}

void MainWindow::ShowGrids(bool on) {
  // Set through the dialog's model, so its check box agrees with the drawing when the dialog is
  // next opened.
  axisSetup_->model().SetCheck(AxisCheck::Check1, on);
  WorkspaceAxisFraming(*workspace_).Frame(drawBox_->surface(), workspace_->view.View3D);
  drawBox_->update();
}

void MainWindow::UpdateColourMarks() {
  const Workspace& ws = *workspace_;
  for (int row = 0; row < FormulaBoxCount; ++row) {
    // A slot has separate 2D and 3D attributes; the row shows the colours of the kind its equation
    // is now.
    const bool mode3d = SlotIs3D(ws.equations, row);
    const DrawAtt& att = (mode3d ? ws.drawAtt.DrawAtt3D : ws.drawAtt.DrawAtt2D)[row];
    const ColourMarks marks = MarksToShow(att);
    formulaList_->setSwatch(row, marks.solid, marks.colour1, marks.colour2);
  }
}

// Start-up and resize: the axis dialog fits its preview to the drawing area
// and runs its OK; its preview overwrote the derived view, so derive again.
void MainWindow::ApplyAxisSettings() {
  // NewFile also comes here after resetting the axis settings, not just start-up and resize.
  axisSetup_->ResizePreview(drawBox_->size());
  axisSetup_->RunOk();
  InitAxisVal(*workspace_, drawBox_->surface());
}

}  // namespace curvella
