#pragma once
// Runs the zoom animation timers Timer1-Timer4 from the workspace's zoom
// state and paints the rectangles on the current view's area.
#include <QObject>
#include <QTimer>
#include <functional>

namespace curvella {

struct Workspace;
class Surface;

class ZoomAnimator : public QObject {
  Q_OBJECT
 public:
  // area(view3D): the surface of DrawBox or DrawBox3D as it is now.
  ZoomAnimator(Workspace& ws, std::function<Surface&(bool view3D)> area, QObject* parent = nullptr);

 public slots:
  // Starts and stops the timers as the state asks and repaints the shapes;
  // call after every zoom command.
  void Sync();

 signals:
  // The area's overlay changed: repaint the widget.
  void shapesChanged(bool view3D);
  // The animation ended with an equation ticked: run the Draw command.
  void redrawRequested();

 private:
  void Tick(int timer);

  Workspace& ws_;
  std::function<Surface&(bool)> area_;
  QTimer timer1_, timer2_, timer3_, timer4_;
};

}  // namespace curvella
