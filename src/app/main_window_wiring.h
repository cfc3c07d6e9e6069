#pragma once
// The main window's share of the view commands, the pointer handling of
// the drawing areas and the analysis tools: the objects that live as long
// as the window and the glue between the core's hooks and the widgets.
#include <QLabel>
#include <QPoint>
#include <array>
#include <functional>
#include <memory>

#include "app/main_window.h"
#include "app/workspace_axis_framing.h"
#include "plot/draw_driver.h"
#include "tools/draw_box_pointer.h"
#include "tools/ui/matrix_dialog.h"
#include "tools/ui/rotate_dialog.h"
#include "tools/ui/tool_actions.h"
#include "tools/draw_box_3d_pointer.h"
#include "view/pointer_target.h"
#include "view/ui/axis_center_dialog.h"
#include "view/ui/range_dialog.h"
#include "tools/ui/zoom_animator.h"

namespace curvella {

// Passes each event on, then runs a follow-up (the readout label, the
// message line) once the handler is done.
class PointerFollowUp : public PointerTarget {
 public:
  PointerFollowUp(PointerTarget& inner, std::function<void()> after) : inner_(inner), after_(std::move(after)) {}

  void MouseDown(int button, double x, double y) override {
    inner_.MouseDown(button, x, y);
    after_();
  }
  void MouseMove(int buttons, double x, double y) override {
    inner_.MouseMove(buttons, x, y);
    after_();
  }
  void MouseUp(int button, double x, double y) override {
    inner_.MouseUp(button, x, y);
    after_();
  }
  void Click() override {
    inner_.Click();
    after_();
  }
  void DoubleClick() override {
    inner_.DoubleClick();
    after_();
  }

 private:
  PointerTarget& inner_;
  std::function<void()> after_;
};

struct MainWindow::ViewWiring : PointerWindowHooks {
  explicit ViewWiring(MainWindow& window);

  void PointerOverArea(double x, double y) override;
  void RestoreHotMenuButton() override;
  void ShowDrawSheetMenu(double x, double y) override;
  void WindowZoomStarted() override;
  void OpenAxisSetup3D(double x, double y) override;

  void ShowTopButtons();
  void AxisCenter();
  void OpenRange();

  MainWindow& w;
  ZoomAnimator animator;
  DrawBox3DPointer pointer3D;
  PointerFollowUp followUp3D;
  std::unique_ptr<AxisCenterDialog> axisCenter;
  std::unique_ptr<RangeDialog> range;
};

struct MainWindow::ToolWiring : ToolPointerHooks {
  explicit ToolWiring(MainWindow& window);

  void PolygonMove(double x, double y) override;
  void DistanceMove(double x, double y) override;
  void DistanceUp(double x, double y) override;
  void SlopeUp(double pixelX) override;
  void PolygonClick(double x, double y) override;
  void PolygonDoubleClick() override;

  // Built anew when a resize replaced a drawing area's surface.
  ToolActions& Actions();
  // After every pointer event and tool command.
  void ShowReadout();
  void SwitchTool(int button);
  void OpenRotate();
  void OpenMatrix();
  void OpenValueTable();
  void OpenSearchValue();

  MainWindow& w;
  MessageLineWidget* messageLine = nullptr;
  QLabel* answer = nullptr;
  DrawBoxPointer pointer2D;
  PointerFollowUp followUp2D;
  WorkspaceAxisFraming framing;
  DrawAreas areas;
  std::unique_ptr<ToolActions> actions;
  std::unique_ptr<RotateDialog> rotate;
  std::array<std::unique_ptr<MatrixDialog>, 2> matrix;  // 2D, 3D
};

}  // namespace curvella
