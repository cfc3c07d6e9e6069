/*
 * Owns the draw settings panel and the setup dialogs, opens them from the menu or the drawing
 * area's pop-up, and passes on what they change. The panel and dialogs are built once, and Wire
 * connects them so that a change in one is shown in the others and the affected area is redrawn.
 * Several of them work on whichever dimension View3D names, so the pop-up sets that flag to the
 * clicked area before preparing such a dialog. The colour marks of the formula rows are worked out
 * here from each slot's style and pushed to the list.
 */
#include "app/window/controllers/settings_controller.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "app/render/picture_export.h"
#include "app/window/dialog_opener.h"
#include "app/window/draw_box.h"
#include "app/workspace.h"
#include "editor/ui/formula_list.h"
#include "plot/axis_framing.h"
#include "plot/draw_driver.h"
#include "plot/settings/settings_panel_model.h"
#include "plot/ui/calculation_setup_dialog.h"
#include "plot/ui/draw_setup_dialog.h"
#include "plot/ui/settings_panel.h"
#include "view/axis_derivation.h"
#include "view/init_axis_param.h"
#include "view/ui/axis3d_dialog.h"
#include "view/ui/axis_setup_dialog.h"
#include "view/ui/zoom_setup_dialog.h"

namespace curvella {

namespace {

// A named gradient shows its own two colours whatever the record holds.
ColourMarks MarksToShow(const DrawAtt& att) {
  // ColorMode counts from 1 while the name table counts from 0: mode 1 takes the first name. Mode
  // 0, a mode past the table or a name without colours keeps the marks from the record.
  ColourMarks marks = ColourMarksOf(att);
  if (att.ColorMode >= 1 && att.ColorMode <= ColorSchemeNames.size())
    if (const auto named = SetGradientColors(ColorSchemeNames[att.ColorMode - 1])) {
      marks.colour1 = named->first;
      marks.colour2 = named->second;
    }
  return marks;
}

}  // namespace

SettingsController::SettingsController(Workspace& ws, QWidget& window, QWidget& dialogParent, FormulaList& list,
                                       DrawBox& area2D, DrawBox& area3D, DialogOpener& opener,
                                       const QDir& pictureFolder)
    : ws_(ws),
      window_(window),
      list_(list),
      area2D_(area2D),
      area3D_(area3D),
      opener_(opener),
      pictureFolder_(pictureFolder.filePath("ScreenShots")),
      panel_(new SettingsPanel(ws.plotSlice(), ws.prompts, &list)),
      axisSetup_(new AxisSetupDialog(ws.viewSlice(), ws.prompts, &dialogParent)),
      axis3DSetup_(new Axis3DDialog(ws.viewSlice(), &dialogParent)),
      drawSetup_(new DrawSetupDialog(ws.plotSlice(), ws.prompts, &dialogParent)),
      calculationSetup_(new CalculationSetupDialog(ws.modes, &dialogParent)) {
  // Hidden until FillSettingFrame puts it into the list's layout; as a bare child of the list it
  // could otherwise appear on top of the rows.
  panel_->hide();
  Wire();
}

void SettingsController::Wire() {
  SettingsPanel* panel = panel_;
  connect(panel, &SettingsPanel::colourMarksChanged, &list_, &FormulaList::setSwatch);
  // The panel and the calculation dialog both show the scan options, so each tells the other of a
  // change; the opposite link is made below.
  connect(panel, &SettingsPanel::scanOptionsChanged, calculationSetup_, &CalculationSetupDialog::syncFromModes);
  // A save reaches every marked slot; their rows show the new colours at once.
  connect(panel, &SettingsPanel::settingsChanged, this, &SettingsController::UpdateColourMarks);
  connect(&list_, &FormulaList::currentBoxChanged, panel, &SettingsPanel::UpdateSettingFrame);
  connect(&list_, &FormulaList::settingsRefreshRequested, panel, &SettingsPanel::UpdateSettingFrame);
  connect(drawSetup_, &DrawSetupDialog::settingsChanged, panel, &SettingsPanel::UpdateSettingFrame);
  connect(calculationSetup_, &CalculationSetupDialog::scanOptionsChanged, panel, &SettingsPanel::syncScanOptions);
  connect(axisSetup_, &AxisSetupDialog::axesChanged, this, &SettingsController::axesChanged);
  // Only the 3D area is derived again and repainted. The call needs the two size variables, but
  // nothing here reads them afterwards.
  connect(axis3DSetup_, &Axis3DDialog::main3DAxesChanged, this, [this] {
    float height = 0, width = 0;
    InitAxisParam(ws_.viewSlice(), area3D_.surface(), true, height, width);
    area3D_.update();
  });
  connect(axisSetup_, &AxisSetupDialog::helpRequested, this, &SettingsController::helpRequested);
  connect(calculationSetup_, &CalculationSetupDialog::helpRequested, this, &SettingsController::helpRequested);
}

// Goes in below whatever the window put under the list before (the message
// line), then shows the selected slot.
void SettingsController::FillSettingFrame(bool visible) {
  list_.insertPanelWidget(panel_);
  panel_->setVisible(visible);
  panel_->UpdateSettingFrame();
  UpdateColourMarks();
}

// Each dialog is filled or sized before it goes to the opener, which places it beside its menu
// button by its size.
void SettingsController::Run(MenuCommand command) {
  switch (command) {
    case MenuCommand::CalculationSetup:
      calculationSetup_->adjustSize();
      opener_.FromMenuButton(*calculationSetup_, command);
      break;
    case MenuCommand::DrawSetup:
      drawSetup_->LoadDrawAtt();
      drawSetup_->adjustSize();
      opener_.FromMenuButton(*drawSetup_, command);
      break;
    case MenuCommand::AxisSetup:
      axisSetup_->InitForMode3D();
      opener_.FromMenuButton(*axisSetup_, command);
      break;
    case MenuCommand::Axis3DSetup:
      axis3DSetup_->adjustSize();
      opener_.FromMenuButton(*axis3DSetup_, command);
      break;
    // The area on show decides, not View3D, which follows the selected box and may name the other
    // dimension.
    case MenuCommand::SavePicture: SavePicture(!area3D_.isHidden()); break;
    default: break;
  }
}

void SettingsController::OpenAxisSetup3D(QPoint globalPos) {
  axisSetup_->InitForMode3D();
  opener_.AtPointer(*axisSetup_, globalPos);
}

void SettingsController::ShowDrawSheetMenu(QPoint globalPos, bool area3D) {
  QMenu menu("Draw Sheet", &window_);
  menu.setObjectName("DrawSheetMenu");
  // The window supplies these two through setUndoActions; without both, the menu simply starts at
  // Clean.
  if (undo_ && redo_) {
    menu.addActions({undo_, redo_});
    menu.addSeparator();
  }
  menu.addAction("&Clean", this, &SettingsController::clearRequested);
  menu.addAction("Copy &Graph", this, [this, area3D] {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage((area3D ? area3D_ : area2D_).surface().Composite());
  });
  menu.addAction("Save &Picture As...", this, [this, area3D] { SavePicture(area3D); });
  menu.addSeparator();
  // The setup dialogs work in View3D, which the selected box may have set
  // to the other dimension; over this area they work in its own.
  menu.addAction("&Axis Setup...", this, [this, globalPos, area3D] {
    ws_.view.View3D = area3D;
    OpenAxisSetup3D(globalPos);
  });
  // addAction returns the new action, which is disabled at once over the 2D area.
  menu.addAction("&3D Setup...", this, [this, globalPos] { opener_.AtPointer(*axis3DSetup_, globalPos); })
      ->setEnabled(area3D);
  // The handler hangs on the action's triggered signal, which setChecked does not send, so setting
  // the initial check mark below does not run ShowGrids.
  QAction* grids = menu.addAction("&Show Grids", this, [this](bool on) { ShowGrids(on); });
  grids->setCheckable(true);
  grids->setChecked(!area3D && ws_.axis.showGrid);
  grids->setEnabled(!area3D);
  menu.addSeparator();
  menu.addAction("&Draw Setup...", this, [this, globalPos, area3D] {
    // Set before LoadDrawAtt, which takes no dimension of its own.
    ws_.view.View3D = area3D;
    drawSetup_->LoadDrawAtt();
    opener_.AtPointer(*drawSetup_, globalPos);
  });
  // The zoom factors' dialog has no menu button of its own; it lives here.
  menu.addAction("&Zoom Setup...", this, [this, globalPos] {
    auto* zoomSetup = window_.findChild<ZoomSetupDialog*>("ZoomSetup");
    if (!zoomSetup) zoomSetup = new ZoomSetupDialog(ws_.view, ws_.prompts, &window_);
    opener_.AtPointer(*zoomSetup, globalPos);
  });
  // exec returns only when the menu has closed, so the menu can live on the stack.
  menu.exec(globalPos);
}

void SettingsController::SavePicture(bool area3D) {
  const QPainterSurface& area = (area3D ? area3D_ : area2D_).surface();
  // Makes the folder if needed, so the save dialog can start in it; an existing one is left as it
  // is.
  QDir().mkpath(pictureFolder_);
  SavePictureAs(ws_, area3D, QSize(area.Width(), area.Height()), pictureFolder_.toStdString(), &window_);
}

void SettingsController::ShowGrids(bool on) {
  // The switch goes through the Axis Setup dialog's model instead of being written to the axis
  // settings here, and the 2D frame is then worked out anew.
  axisSetup_->model().SetCheck(AxisCheck::ShowGrid, on);
  // Offered only over the 2D area, whichever box is selected.
  AxisFraming(ws_.viewSlice()).Frame(area2D_.surface(), false);
  area2D_.update();
}

// Goes through all slots, shown or not, and takes the 2D or 3D style by the slot's own dimension,
// not by View3D.
void SettingsController::UpdateColourMarks() {
  const Workspace& ws = ws_;
  for (int row = 0; row < FormulaBoxCount; ++row) {
    const bool mode3d = SlotIs3D(ws.equations, row);
    const DrawAtt& att = (mode3d ? ws.equations.boxes[row].style3D : ws.equations.boxes[row].style2D);
    const ColourMarks marks = MarksToShow(att);
    list_.setSwatch(row, marks.solid, marks.colour1, marks.colour2);
  }
}

// Open replaces the box styles along with the axes, so the marks are renewed too; this also gives
// named gradients their own colours.
void SettingsController::ReloadAxisSetup() {
  axisSetup_->LoadCurrentAtt();
  UpdateColourMarks();
}

// Its preview overwrote the derived view, so derive again.
void SettingsController::ApplyAxisSettings() {
  // The preview size and the final derivation both use the 2D area, whichever dimension is
  // current.
  axisSetup_->ResizePreview(area2D_.size());
  axisSetup_->RunOk();
  InitAxisVal(ws_.viewSlice(), area2D_.surface());
}

}  // namespace curvella
