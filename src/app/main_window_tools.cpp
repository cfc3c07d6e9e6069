// The analysis tools in the main window: the 2D area's pointer, the
// coordinate readout, the message line and the tool commands of the menu.
#include <QCoreApplication>

#include "app/draw_box.h"
#include "app/gui_draw_hooks.h"
#include "app/main_window_wiring.h"
#include "app/menu_panel.h"
#include "app/workspace_axis_framing.h"
#include "document/ui/formula_list.h"
#include "editor/power_hint.h"
#include "language/compiler.h"
#include "platform/code_page.h"
#include "tools/overlay_shapes.h"
#include "tools/polygon_tool.h"
#include "tools/tool_switches.h"
#include "tools/ui/message_line_widget.h"
#include "tools/ui/search_value_dialog.h"
#include "tools/ui/value_table_dialog.h"
#include "view/ui/pointer_bridge.h"

namespace curvella {

// Needs view_ to exist already, because it is dereferenced here, so WireViewCommands must run
// before WireTools. The surface is handed over as a function and looked up when needed, since a
// resize can replace it.
MainWindow::ToolWiring::ToolWiring(MainWindow& window)
    : w(window),
      pointer2D(
          *window.workspace_, [&window]() -> Surface& { return window.drawBox_->surface(); }, *window.view_, *this),
      followUp2D(pointer2D, [this] { ShowReadout(); }),
      framing(*window.workspace_) {
  messageLine = new MessageLineWidget(*w.workspace_);
  // A few lines of results are enough; the rows of formulas need the room.
  messageLine->setMaximumHeight(84);
  w.formulaList_->insertPanelWidget(messageLine);
  answer = new QLabel(FromCodePage(w.workspace_->readout.Answer), w.drawBox_);
  answer->setObjectName("Answer");
  // The label lies over the corner of the drawing area; without this, presses and moves there
  // would not reach the area below.
  answer->setAttribute(Qt::WA_TransparentForMouseEvents);
  answer->move(0, 0);
  answer->adjustSize();
  // Made last, because the pointer events it passes on end in ShowReadout, which uses both answer
  // and messageLine.
  new PointerBridge(w.drawBox_, followUp2D);
}

// Gives the actions bound to the present surfaces, building them anew when either surface has been
// replaced. A rebuild destroys the earlier object and its connections, so call this for every use
// and do not keep the reference.
ToolActions& MainWindow::ToolWiring::Actions() {
  const DrawAreas now{&w.drawBox_->surface(), &w.drawBox3D_->surface(), &framing};
  if (actions && now.area2D == areas.area2D && now.area3D == areas.area3D) return *actions;
  areas = now;
  actions = std::make_unique<ToolActions>(*w.workspace_, areas, *w.hooks_, &w);
  ToolActions* a = actions.get();
  QObject::connect(a, &ToolActions::showMessage, messageLine, [this](const QString& text) {
    messageLine->ShowMessage(text, true);
  });
  QObject::connect(a, &ToolActions::clearMessageLine, messageLine, [this] { messageLine->SetText(QString()); });
  QObject::connect(a, &ToolActions::zoomBoxVisible, &w, [this](bool visible) {
    // The flag must be set before the overlay shapes are repainted, or they would be painted for
    // the old state.
    w.workspace_->zoom.ZoomBox.Visible = visible;
    RepaintOverlayShapes(*w.workspace_, w.drawBox_->surface(), false);
    w.drawBox_->update();
  });
  QObject::connect(a, &ToolActions::restoreHotMenuButton, &w, [this] {
    w.menu_->RestoreHotMenuButton();
    w.menu_->ReleaseIdleToolButtons();
  });
  return *actions;
}

// Runs after pointer events in both areas: followUp2D calls it directly, and the 3D follow-up
// calls it through tools_.
void MainWindow::ToolWiring::ShowReadout() {
  answer->setText(FromCodePage(w.workspace_->readout.Answer));
  answer->adjustSize();
  messageLine->Sync();
}

void MainWindow::ToolWiring::PolygonMove(double x, double y) {
  PolygonRubberBand(*w.workspace_, w.drawBox_->surface(), x, y);
}

void MainWindow::ToolWiring::DistanceMove(double x, double y) {
  messageLine->SetText(FromCodePage(DistanceRubberBand(*w.workspace_, w.drawBox_->surface(), x, y)));
}

void MainWindow::ToolWiring::DistanceUp(double, double) {
  // The tool reads the pick from the released pixel.
  const DragRectangle& d = w.workspace_->tools.DragRect;
  Actions().distancePick(d.UpX, d.UpY);
}

void MainWindow::ToolWiring::SlopeUp(double pixelX) {
  // Events run during the slope's pause: a resize must not replace the
  // surface the tangent was drawn on.
  w.drawBox_->holdSurface(true);
  // Fetched only after the surface is held, so the actions are bound to the surface that stays in
  // place during the pause.
  Actions().slopeAt(pixelX);
  w.drawBox_->holdSurface(false);
}

void MainWindow::ToolWiring::PolygonClick(double x, double y) { Actions().polygonClick(x, y); }

void MainWindow::ToolWiring::PolygonDoubleClick() { Actions().polygonDoubleClick(); }

// ToolCommand sends only 14, 15, 21 and 22 here, so the default case stands for 22, the distance
// tool. A further tool needs its own case, or it would switch the distance tool.
void MainWindow::ToolWiring::SwitchTool(int button) {
  Workspace& ws = *w.workspace_;
  Surface& area = w.drawBox_->surface();
  // Trace and Slope compile the boxes as they read now.
  if (button == 14 || button == 15) w.formulaList_->CollectFormulaText();
  switch (button) {
    case 14: TraceButton(ws); break;
    case 15: SlopeButton(ws); break;
    case 21: PolygonButton(ws, area); break;
    default: DistanceButton(ws, area); break;
  }
  RepaintOverlayShapes(ws, area, false);
  w.drawBox_->update();
  // Comes after the switch, when the tool flags already have their new values.
  w.menu_->ReleaseIdleToolButtons();
}

void MainWindow::ToolWiring::OpenRotate() {
  if (!rotate) {
    rotate = std::make_unique<RotateDialog>(*w.workspace_, &w);
    rotate->setObjectName("Rotate");
    QObject::connect(rotate.get(), &RotateDialog::helpRequested, &w, &MainWindow::helpRequested);
  }
  bool draw = false;
  // Connected anew for each opening because the lambda writes to a local variable of this call,
  // while the help connection above is made once with the dialog.
  const auto connection = QObject::connect(rotate.get(), &RotateDialog::drawRequested, &w, [&draw] { draw = true; });
  w.OpenFromMenuButton(*rotate, 17);
  // The dialog outlives this call; a connection left in place would write to a variable that no
  // longer exists.
  QObject::disconnect(connection);
  // Drawn once the dialog has gone, not from inside its event loop.
  if (draw) w.DrawButtonClicked();
}

void MainWindow::ToolWiring::OpenMatrix() {
  const bool view3D = w.workspace_->view.View3D;
  // The 2D and 3D views have a dialog each, at index 0 with size 2 and at index 1 with size 3.
  // Both are kept, so changing the view does not disturb the other one.
  std::unique_ptr<MatrixDialog>& dialog = matrix[view3D ? 1 : 0];
  if (!dialog) {
    dialog = std::make_unique<MatrixDialog>(*w.workspace_, view3D ? 3 : 2, &w);
    dialog->setObjectName(view3D ? "Matrix3D" : "Matrix2D");
    QObject::connect(dialog.get(), &MatrixDialog::helpRequested, &w, &MainWindow::helpRequested);
  }
  w.OpenFromMenuButton(*dialog, 18);
}

void MainWindow::ToolWiring::OpenValueTable() {
  Workspace& ws = *w.workspace_;
  // The compiler works on the workspace, so the boxes have to be read into it first.
  w.formulaList_->CollectFormulaText();
  Faults faults;
  const bool compiled = CompileEquations(ws.equations, ws.eval, ws.view.View3D, &faults);
  // Shown before the result is tested, so that a failed compilation is reported and not just left
  // without a table.
  ShowFaults(ws.prompts, faults);
  if (!compiled) return;
  const std::unique_ptr<ValueTable> table = ValueTable::Open(ws, &w);
  // Open can give no table; the command then ends without opening a dialog.
  if (!table) return;
  table->setObjectName("ValueTable");
  QObject::connect(table.get(), &ValueTable::helpRequested, &w, &MainWindow::helpRequested);
  w.OpenFromMenuButton(*table, 19);
}

void MainWindow::ToolWiring::OpenSearchValue() {
  Workspace& ws = *w.workspace_;
  w.formulaList_->CollectFormulaText();
  SearchValue dialog(ws, &w);
  dialog.setObjectName("SearchValue");
  // The request is only noted while the dialog runs. The marker, the new framing and the drawing
  // follow once it has closed.
  bool centre = false;
  QObject::connect(&dialog, &SearchValue::makeCenterRequested, &w, [&centre] { centre = true; });
  w.OpenFromMenuButton(dialog, 20);
  if (!centre) return;
  w.ShowCentreMarker();
  if (!w.options_.quick)
    while (w.timer9_.isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  WorkspaceAxisFraming(ws).Frame(w.drawBox(ws.view.View3D)->surface(), ws.view.View3D);
  w.DrawButtonClicked();
}

// Null until WireTools has run, so callers during start-up must test it.
MessageLineWidget* MainWindow::messageLine() const { return tools_ ? tools_->messageLine : nullptr; }

void MainWindow::WireTools() {
  tools_ = std::make_unique<ToolWiring>(*this);
  setToolActive([this](int button) {
    const ToolState& t = workspace_->tools;
    switch (button) {
      case 14: return t.TraceOn;
      case 15: return t.SlopeOn;
      case 21: return t.PolygonToolOn;
      case 22: return t.DistanceToolOn;
      default: return false;
    }
  });
  FormulaList* list = formulaList_;
  setPowerModeTick([this, list] {
    // The hint appears only on ticks for which the list returns true.
    if (list->powerIndicatorTick()) tools_->messageLine->ShowMessage(PowerModeHint, false);
  });
}

// Returns false for a number that is not a tool command, so the caller can tell that nothing was
// done.
bool MainWindow::ToolCommand(int menuButton) {
  ToolWiring& t = *tools_;
  switch (menuButton) {
    case 10: view_->OpenRange(); break;
    case 14:
    case 15:
    case 21:
    case 22: t.SwitchTool(menuButton); break;
    case 16:
      // Reads the boxes first, so the area command works on the formulas as they now stand.
      formulaList_->CollectFormulaText();
      t.Actions().runAreaCommand(workspace_->zoom.ZoomBox.Width);
      break;
    case 17: t.OpenRotate(); break;
    case 18: t.OpenMatrix(); break;
    case 19: t.OpenValueTable(); break;
    case 20: t.OpenSearchValue(); break;
    default: return false;
  }
  return true;
}

}  // namespace curvella
