#pragma once
// The view commands: the top buttons over the drawing area, the zoom
// animation, the 3D area's pointer, Axis Center and the Range dialog.
#include <QObject>
#include <QPoint>
#include <array>
#include <memory>

#include "app/window/panels/menu_hover.h"
#include "app/window/panels/pointer_follow_up.h"
#include "tools/draw_box_3d_pointer.h"
#include "tools/ui/zoom_animator.h"
#include "view/pointer_target.h"

class QDir;
class QWidget;

namespace curvella {

class AxisCenterDialog;
class DialogOpener;
class DrawBox;
class ImageButton;
class MenuPanel;
class RangeDialog;
class SoundPlayer;
struct Workspace;

class ViewController : public QObject, public PointerWindowHooks {
  Q_OBJECT
 public:
  // The top buttons go on drawFrame; the dialogs belong to window.
  ViewController(Workspace& ws, QWidget& window, QWidget& drawFrame, DrawBox& area2D, DrawBox& area3D, MenuPanel& menu,
                 DialogOpener& opener, SoundPlayer& sounds);
  ~ViewController() override;

  void Run(MenuCommand command);
  void TopButtonCommand(int button);
  void LoadPictures(const QDir& icons);
  void PlaceTopButtons(int left);
  // The pointer left the buttons for the strip, the window or the area.
  void PointerLeftButtons();

  void PointerOverArea(double x, double y) override;
  void RestoreHotMenuButton() override;
  void ShowDrawSheetMenu(double x, double y) override;
  void WindowZoomStarted() override;
  void OpenAxisSetup3D(double x, double y) override;

 signals:
  void redrawRequested();
  void clearRequested();
  // area3D: the pointer is over the 3D area, the one its tab shows.
  void drawSheetMenuRequested(QPoint globalPos, bool area3D);
  void axisSetup3DRequested(QPoint globalPos);
  void helpRequested(const QString& keyword);
  // After every pointer event on the 3D area.
  void pointerHandled();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildTopButtons(QWidget& drawFrame);
  void ShowTopButtons();
  void OpenAxisCenter();
  void OpenRange();

  Workspace& ws_;
  QWidget& window_;
  QWidget& drawFrame_;
  DrawBox& area2D_;
  DrawBox& area3D_;
  MenuPanel& menu_;
  DialogOpener& opener_;
  SoundPlayer& sounds_;
  QWidget* topStrip_ = nullptr;
  std::array<ImageButton*, TopButtonCount> topButtons_{};
  TopButtonsState topState_;
  ZoomAnimator animator_;
  DrawBox3DPointer pointer3D_;
  PointerFollowUp followUp3D_;
  std::unique_ptr<AxisCenterDialog> axisCenter_;
  std::unique_ptr<RangeDialog> range_;
};

}  // namespace curvella
