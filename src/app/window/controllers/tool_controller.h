#pragma once
// The analysis tools: the 2D area's pointer, the coordinate readout, the
// message line under the formula list and the tool commands of the menu.
#include <QObject>
#include <array>
#include <memory>

#include "app/window/panels/menu_table.h"
#include "app/window/panels/pointer_follow_up.h"
#include "plot/axis_framing.h"
#include "tools/draw_box_pointer.h"
#include "tools/ui/tool_actions.h"

class QLabel;
class QWidget;

namespace curvella {

class CentreMarker;
class DialogOpener;
class DrawBox;
class FormulaList;
class MatrixDialog;
class MenuPanel;
class MessageLineWidget;
class RotateDialog;
struct Workspace;

class ToolController : public QObject, public ToolPointerHooks {
  Q_OBJECT
 public:
  // The dialogs belong to window; the message line goes under the list.
  // quick: Find Value does not wait for the centre marker.
  ToolController(Workspace& ws, QWidget& window, FormulaList& list, DrawBox& area2D, DrawBox& area3D, DrawHooks& hooks,
                 PointerWindowHooks& viewHooks, MenuPanel& menu, DialogOpener& opener, CentreMarker& centreMarker,
                 bool quick);
  ~ToolController() override;

  void Run(MenuCommand command);
  // Whether the tool of a tool button is on.
  bool ToolActive(int button) const;
  // After every pointer event and tool command.
  void ShowReadout();
  MessageLineWidget& messageLine() const { return *messageLine_; }

  bool PointerReadout() override;
  bool PointerTrace(double pixelX) override;
  void PolygonMove(double x, double y) override;
  void DistanceMove(double x, double y) override;
  void DistanceUp(double x, double y) override;
  void SlopeUp(double pixelX) override;
  void PolygonClick(double x, double y) override;
  void PolygonDoubleClick() override;

 signals:
  void redrawRequested();
  void helpRequested(const QString& keyword);

 private:
  // Built anew when a resize replaced a drawing area's surface.
  ToolActions& Actions();
  void SwitchTool(MenuCommand command);
  void OpenRotate();
  void OpenMatrix();
  void OpenValueTable();
  void OpenSearchValue();
  // The Points buttons: a search over the view, its marks and its list.
  void FindPoints(MenuCommand command);
  void ClearPoints();
  void RepaintArea2D();

  Workspace& ws_;
  QWidget& window_;
  DrawBox& area2D_;
  DrawBox& area3D_;
  DrawHooks& hooks_;
  MenuPanel& menu_;
  DialogOpener& opener_;
  CentreMarker& centreMarker_;
  bool quick_;
  MessageLineWidget* messageLine_;
  QLabel* answer_;
  DrawBoxPointer pointer2D_;
  PointerFollowUp followUp2D_;
  AxisFraming framing_;
  DrawAreas areas_;
  std::unique_ptr<ToolActions> actions_;
  std::unique_ptr<RotateDialog> rotate_;
  std::array<std::unique_ptr<MatrixDialog>, 2> matrix_;  // 2D, 3D
};

}  // namespace curvella
