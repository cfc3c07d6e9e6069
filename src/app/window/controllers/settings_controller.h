#pragma once
// The draw settings panel and the setup dialogs: the commands that open
// them, what their changes redraw, the drawing area's pop-up menu and the
// colour marks of the formula rows.
#include <QDir>
#include <QObject>
#include <QPoint>

#include "app/window/panels/menu_table.h"

class QAction;
class QWidget;

namespace curvella {

class Axis3DDialog;
class AxisSetupDialog;
class CalculationSetupDialog;
class DialogOpener;
class DrawBox;
class DrawSetupDialog;
class FormulaList;
class SettingsPanel;
struct Workspace;

class SettingsController : public QObject {
  Q_OBJECT
 public:
  // The dialogs are children of dialogParent; the pop-up menu and the Zoom
  // Setup dialog belong to window.
  SettingsController(Workspace& ws, QWidget& window, QWidget& dialogParent, FormulaList& list, DrawBox& area2D,
                     DrawBox& area3D, DialogOpener& opener, const QDir& pictureFolder);

  void Run(MenuCommand command);
  SettingsPanel* panel() const { return panel_; }
  // Puts the panel below the formula list and shows the selected slot.
  void FillSettingFrame(bool visible);
  // Start-up and resize: the axis dialog fits its preview to the drawing
  // area and runs its OK.
  void ApplyAxisSettings();
  // New or Open replaced the axis settings: the dialog takes them in.
  void ReloadAxisSetup();
  // Axis Setup prepared for 3D, opened at the pointer (global pixels).
  void OpenAxisSetup3D(QPoint globalPos);
  // The menu of the area the user sees: its tab, not the selected box,
  // decides between the 3D and the 2D items.
  void ShowDrawSheetMenu(QPoint globalPos, bool area3D);
  // The rows' colour marks from their styles.
  void UpdateColourMarks();
  // Undo and Redo head the drawing area's pop-up menu.
  void setUndoActions(QAction* undo, QAction* redo) {
    undo_ = undo;
    redo_ = redo;
  }
  // "Save Picture As..." for the 2D or the 3D area.
  void SavePicture(bool area3D);

 signals:
  void axesChanged();
  void clearRequested();
  void helpRequested(const QString& keyword);

 private:
  void Wire();
  void ShowGrids(bool on);

  Workspace& ws_;
  QWidget& window_;
  FormulaList& list_;
  DrawBox& area2D_;
  DrawBox& area3D_;
  DialogOpener& opener_;
  QString pictureFolder_;  // where exported pictures go, as the preview's do
  SettingsPanel* panel_;
  AxisSetupDialog* axisSetup_;
  Axis3DDialog* axis3DSetup_;
  DrawSetupDialog* drawSetup_;
  CalculationSetupDialog* calculationSetup_;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
};

}  // namespace curvella
