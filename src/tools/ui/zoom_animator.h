#pragma once
// Runs the zoom animation timers Timer1-Timer4 from the zoom state and
// paints the rectangles on the current view's area.
#include <QObject>
#include <QTimer>
#include <functional>

#include "language/eq_slot.h"
#include "tools/pointer_readout.h"
#include "view/view_state.h"
#include "view/zoom_state.h"

namespace curvella {

class Surface;

class ZoomAnimator : public QObject {
  Q_OBJECT
 public:
  // area(view3D): the surface of DrawBox or DrawBox3D as it is now.
  // equations: an end of the animation asks for a redraw when one is
  // ticked. readout: the trace marker and the points' marks repainted with
  // the shapes.
  ZoomAnimator(const ViewState& view, ZoomState& zoom, const EquationTable& equations, const PointerReadout& readout,
               std::function<Surface&(bool view3D)> area, QObject* parent = nullptr);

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

  const ViewState& view_;
  ZoomState& zoom_;
  const EquationTable& equations_;
  const PointerReadout& readout_;
  std::function<Surface&(bool)> area_;
  QTimer timer1_, timer2_, timer3_, timer4_;
};

}  // namespace curvella
