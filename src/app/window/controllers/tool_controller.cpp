/*
 * Runs the drawing tools: the switched ones (trace, slope, polygon, distance), the area and points
 * commands, and the rotate, matrix, value table and find value dialogs. Pointer events on the 2D
 * area arrive through a bridge at pointer2D_, which calls back into the pointer, polygon, distance
 * and slope methods here; ShowReadout then brings the labels up to date. The tools leave their
 * results in the workspace, and the overlay has to be repainted from there before the area is
 * updated. Commands that can fail collect faults, show them, and only then decide whether to go
 * on.
 */
#include "app/window/controllers/tool_controller.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QTextDocument>
#include <QTextEdit>

#include "app/window/centre_marker.h"
#include "app/window/dialog_opener.h"
#include "app/window/draw_box.h"
#include "app/window/panels/menu_panel.h"
#include "app/workspace.h"
#include "editor/ui/formula_list.h"
#include "language/compiler.h"
#include "platform/code_page.h"
#include "plot/draw_driver.h"
#include "tools/overlay_shapes.h"
#include "tools/pointer_readout.h"
#include "tools/points_tool.h"
#include "tools/polygon_tool.h"
#include "tools/tool_switches.h"
#include "tools/ui/matrix_dialog.h"
#include "tools/ui/message_line_widget.h"
#include "tools/ui/points_list_dialog.h"
#include "tools/ui/rotate_dialog.h"
#include "tools/ui/search_value_dialog.h"
#include "tools/ui/value_table_dialog.h"
#include "view/ui/pointer_bridge.h"

namespace curvella {

// pointer2D_ is given a function that returns the surface, not the surface itself, because the
// area can replace its surface on a resize and a kept reference would then dangle.
ToolController::ToolController(Workspace& ws, QWidget& window, FormulaList& list, DrawBox& area2D, DrawBox& area3D,
                               DrawHooks& hooks, PointerWindowHooks& viewHooks, MenuPanel& menu, DialogOpener& opener,
                               CentreMarker& centreMarker, bool quick)
    : ws_(ws),
      window_(window),
      area2D_(area2D),
      area3D_(area3D),
      hooks_(hooks),
      menu_(menu),
      opener_(opener),
      centreMarker_(centreMarker),
      quick_(quick),
      messageLine_(new MessageLineWidget(ws.messageLine)),
      answer_(new QLabel(FromCodePage(ws.readout.Answer), &area2D)),
      pointer2D_(
          ws.viewSlice(), ws.eval, ws.tools, ws.draw, ws.readout, [this]() -> Surface& { return area2D_.surface(); },
          viewHooks, *this),
      followUp2D_(pointer2D_, [this] { ShowReadout(); }),
      framing_(ws.viewSlice()) {
  // Two lines of results are enough (the latest stays in view); the rows of
  // formulas need the room. The rest is the two frames and the text margins.
  const QTextEdit* text2 = messageLine_->text2();
  // With a line spacing of 15, a document margin of 4, a text frame of 1 and an outer line width
  // of 1, this is 30 + 8 + 2 + 6 = 46 pixels.
  messageLine_->setFixedHeight(2 * text2->fontMetrics().lineSpacing() +
                               2 * static_cast<int>(text2->document()->documentMargin()) + 2 * text2->frameWidth() +
                               2 * (messageLine_->lineWidth() + 2));
  list.insertPanelWidget(messageLine_);
  answer_->setObjectName("Answer");
  // The label lies over the drawing area's top-left corner; without this, clicks and moves there
  // would not reach the area below.
  answer_->setAttribute(Qt::WA_TransparentForMouseEvents);
  answer_->move(0, 0);
  answer_->adjustSize();
  new PointerBridge(&area2D, followUp2D_);
}

// Defined here, where the types held by the unique_ptr members are complete, as deleting them
// requires.
ToolController::~ToolController() = default;

// The actions are bound to the surfaces they were built with, so they are kept while both surface
// addresses stay the same and built anew otherwise. A new set destroys the old one, so the
// returned reference should be used at once and not kept across events.
ToolActions& ToolController::Actions() {
  const DrawAreas now{&area2D_.surface(), &area3D_.surface(), &framing_};
  if (actions_ && now.area2D == areas_.area2D && now.area3D == areas_.area3D) return *actions_;
  areas_ = now;
  actions_ = std::make_unique<ToolActions>(ws_.plotSlice(), ws_.tools, ws_.prompts, areas_, hooks_, &window_);
  ToolActions* a = actions_.get();
  // Connected for each new object; the links of the former one went when it was destroyed.
  connect(a, &ToolActions::showMessage, messageLine_,
          [this](const QString& text) { messageLine_->ShowMessage(text, true); });
  connect(a, &ToolActions::clearMessageLine, messageLine_, [this] { messageLine_->SetText(QString()); });
  // The flag is stored first because the repaint takes the zoom box from the workspace.
  connect(a, &ToolActions::zoomBoxVisible, this, [this](bool visible) {
    ws_.zoom.ZoomBox.Visible = visible;
    RepaintOverlayShapes(ws_.zoom, ws_.readout, ws_.view.View3D, area2D_.surface(), false);
    area2D_.update();
  });
  connect(a, &ToolActions::restoreHotMenuButton, this, [this] {
    menu_.RestoreHotMenuButton();
    menu_.ReleaseIdleToolButtons();
  });
  return *actions_;
}

// True only for the four tools that stay switched on. A button without a command, or one whose
// command runs once, gives false.
bool ToolController::ToolActive(int button) const {
  const ToolState& t = ws_.tools;
  const auto command = CommandOfButton(button);
  if (!command) return false;
  switch (*command) {
    case MenuCommand::TraceGraph: return t.TraceOn;
    case MenuCommand::DrawSlope: return t.SlopeOn;
    case MenuCommand::PolygonArea: return t.PolygonToolOn;
    case MenuCommand::PointDistance: return t.DistanceToolOn;
    default: return false;
  }
}

void ToolController::ShowReadout() {
  answer_->setText(FromCodePage(ws_.readout.Answer));
  // The label is in no layout, so it must be resized by hand or a longer answer would be cut off.
  answer_->adjustSize();
  messageLine_->Sync();
}

bool ToolController::PointerReadout() { return ShowPointerReadout(ws_.view, ws_.axis, ws_.eval, ws_.readout); }

bool ToolController::PointerTrace(double pixelX) {
  return TraceAt(ws_.equations, ws_.eval, ws_.view, ws_.axis, ws_.readout, pixelX);
}

void ToolController::PolygonMove(double x, double y) {
  PolygonRubberBand(ws_.tools, {ws_.equations, ws_.view, ws_.axis}, area2D_.surface(), x, y);
}

// Unlike the polygon's rubber band, this one also returns a text, which replaces the message line
// at each move.
void ToolController::DistanceMove(double x, double y) {
  messageLine_->SetText(
      FromCodePage(DistanceRubberBand(ws_.tools, {ws_.equations, ws_.view, ws_.axis}, area2D_.surface(), x, y)));
}

void ToolController::DistanceUp(double, double) {
  // The tool reads the pick from the released pixel.
  const DragRectangle& d = ws_.tools.DragRect;
  Actions().distancePick(d.UpX, d.UpY);
}

void ToolController::SlopeUp(double pixelX) {
  // Events run during the slope's pause: a resize must not replace the
  // surface the tangent was drawn on.
  area2D_.holdSurface(true);
  Actions().slopeAt(pixelX);
  area2D_.holdSurface(false);
}

void ToolController::PolygonClick(double x, double y) { Actions().polygonClick(x, y); }

void ToolController::PolygonDoubleClick() { Actions().polygonDoubleClick(); }

void ToolController::Run(MenuCommand command) {
  switch (command) {
    case MenuCommand::TraceGraph:
    case MenuCommand::DrawSlope:
    case MenuCommand::PolygonArea:
    case MenuCommand::PointDistance: SwitchTool(command); break;
    case MenuCommand::AreaUnderCurve: {
      Faults faults;
      const bool available = ToolAvailable(ws_.plotSlice(), "Area", faults);
      // Shown whether or not the tool is available, so the user learns why nothing opens.
      ShowFaults(ws_.prompts, faults);
      if (available)
        Actions().runAreaCommand(ws_.zoom.ZoomBox.Width,
                                 [this, command](QDialog& options) { opener_.FromMenuButton(options, command); });
      break;
    }
    case MenuCommand::RotateGraph: OpenRotate(); break;
    case MenuCommand::MatrixTransform: OpenMatrix(); break;
    case MenuCommand::ValueTable: OpenValueTable(); break;
    case MenuCommand::FindValue: OpenSearchValue(); break;
    case MenuCommand::PointRoots:
    case MenuCommand::PointExtrema:
    case MenuCommand::PointIntersections:
    case MenuCommand::PointsAll: FindPoints(command); break;
    case MenuCommand::PointsClear: ClearPoints(); break;
    default: break;
  }
}

// Run passes only the four switched tools, so the default case is the distance tool.
void ToolController::SwitchTool(MenuCommand command) {
  Surface& area = area2D_.surface();
  Faults faults;
  switch (command) {
    case MenuCommand::TraceGraph: TraceButton(ws_.tools, ws_.readout.marker, ws_.plotSlice(), faults); break;
    case MenuCommand::DrawSlope: SlopeButton(ws_.tools, ws_.plotSlice(), faults); break;
    case MenuCommand::PolygonArea: PolygonButton(ws_.tools, area); break;
    default: DistanceButton(ws_.tools, ws_.view, area, faults); break;
  }
  ShowFaults(ws_.prompts, faults);
  RepaintOverlayShapes(ws_.zoom, ws_.readout, ws_.view.View3D, area, false);
  area2D_.update();
  // Done last, when the tool flags that ToolActive reads have their final values; a tool may have
  // been refused or switched off above.
  menu_.ReleaseIdleToolButtons();
}

// The shapes are first renewed on the surface; update only schedules the widget's own paint, which
// would otherwise show the old ones.
void ToolController::RepaintArea2D() {
  RepaintOverlayShapes(ws_.zoom, ws_.readout, ws_.view.View3D, area2D_.surface(), false);
  area2D_.update();
}

void ToolController::FindPoints(MenuCommand command) {
  Faults faults;
  const bool available = PointsToolAvailable(ws_.plotSlice(), faults);
  ShowFaults(ws_.prompts, faults);
  if (!available) return;
  // Run sends four commands here, so what is left after the three named ones is the search for all
  // points.
  const PointSearch search = command == MenuCommand::PointRoots           ? PointSearch::Roots
                             : command == MenuCommand::PointExtrema       ? PointSearch::Extrema
                             : command == MenuCommand::PointIntersections ? PointSearch::Intersections
                                                                          : PointSearch::All;
  // Override cursors stack, so this one must be taken off again before the message and the list
  // appear.
  QApplication::setOverrideCursor(Qt::BusyCursor);
  MarkPointsOfInterest(ws_.plotSlice(), search, ws_.readout.points);
  QApplication::restoreOverrideCursor();
  RepaintArea2D();
  messageLine_->ShowMessage(FromCodePage(PointsFoundText(ws_.readout.points)), true);
  // With nothing found, the message line has already said so and no list is opened.
  if (ws_.readout.points.found.empty()) return;
  // The list can live on the stack because FromMenuButton returns only after the dialog has
  // closed.
  PointsList list(ws_.readout.points, &window_);
  list.setObjectName("PointsList");
  connect(&list, &PointsList::helpRequested, this, &ToolController::helpRequested);
  opener_.FromMenuButton(list, command);
}

void ToolController::ClearPoints() {
  // Resets the whole record, so the repaint that follows draws no marks.
  ws_.readout.points = {};
  RepaintArea2D();
}

void ToolController::OpenRotate() {
  // Kept between openings, so helpRequested is connected just once, when the dialog is made.
  if (!rotate_) {
    rotate_ = std::make_unique<RotateDialog>(ws_.transform, ws_.view, ws_.equations, ws_.prompts, &window_);
    rotate_->setObjectName("Rotate");
    connect(rotate_.get(), &RotateDialog::helpRequested, this, &ToolController::helpRequested);
  }
  bool draw = false;
  // Made anew for each opening because it writes to a local variable; it has to be cut before that
  // variable goes out of scope, as the dialog lives on.
  const auto connection = connect(rotate_.get(), &RotateDialog::drawRequested, this, [&draw] { draw = true; });
  opener_.FromMenuButton(*rotate_, MenuCommand::RotateGraph);
  disconnect(connection);
  // Drawn once the dialog has gone, not from inside its event loop.
  if (draw) emit redrawRequested();
}

void ToolController::OpenMatrix() {
  const bool view3D = ws_.view.View3D;
  // The 2D and 3D matrices have a dialog each: index 0 for size 2, index 1 for size 3. What is
  // entered for one dimension does not pass to the other's dialog.
  std::unique_ptr<MatrixDialog>& dialog = matrix_[view3D ? 1 : 0];
  if (!dialog) {
    dialog = std::make_unique<MatrixDialog>(ws_.transform, ws_.prompts, view3D ? 3 : 2, &window_);
    dialog->setObjectName(view3D ? "Matrix3D" : "Matrix2D");
    connect(dialog.get(), &MatrixDialog::helpRequested, this, &ToolController::helpRequested);
  }
  opener_.FromMenuButton(*dialog, MenuCommand::MatrixTransform);
}

void ToolController::OpenValueTable() {
  Faults faults;
  // The table needs compiled equations, so a compile failure shows its faults and ends here; Open
  // may still decline and return null.
  const bool compiled = CompileEquations(ws_.equations, ws_.eval, ws_.view.View3D, &faults);
  ShowFaults(ws_.prompts, faults);
  if (!compiled) return;
  const std::unique_ptr<ValueTable> table =
      ValueTable::Open({ws_.equations, ws_.eval, ws_.view, ws_.range}, ws_.prompts, &window_);
  if (!table) return;
  table->setObjectName("ValueTable");
  connect(table.get(), &ValueTable::helpRequested, this, &ToolController::helpRequested);
  opener_.FromMenuButton(*table, MenuCommand::ValueTable);
}

void ToolController::OpenSearchValue() {
  SearchValue dialog({ws_.equations, ws_.eval, ws_.view, ws_.axis}, ws_.prompts, &window_);
  dialog.setObjectName("SearchValue");
  // Only notes the wish; the view is moved after the dialog has closed, when the marker is no
  // longer covered by it.
  bool centre = false;
  connect(&dialog, &SearchValue::makeCenterRequested, this, [&centre] { centre = true; });
  opener_.FromMenuButton(dialog, MenuCommand::FindValue);
  if (!centre) return;
  centreMarker_.Blink();
  // Waits for the blinking to end, so the marker is seen on the old drawing before the view is
  // framed anew. WaitForMoreEvents sleeps between events instead of spinning, and the blink
  // timer's own events move the loop on. In quick mode the marker still starts, but nothing waits
  // for it.
  if (!quick_)
    while (centreMarker_.blinking()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  framing_.Frame((ws_.view.View3D ? area3D_ : area2D_).surface(), ws_.view.View3D);
  emit redrawRequested();
}

}  // namespace curvella
