/*
 * Each timeout advances the shared zoom state by one step, then Sync matches the four timers to
 * the flags that step left and repaints the overlay. A step thus hands over to another timer just
 * by changing flags.
 */
#include "tools/ui/zoom_animator.h"

#include "base/surface.h"
#include "tools/overlay_shapes.h"
#include "tools/zoom_animation.h"

namespace curvella {

ZoomAnimator::ZoomAnimator(const ViewState& view, ZoomState& zoom, const EquationTable& equations,
                           const PointerReadout& readout, std::function<Surface&(bool)> area, QObject* parent)
    : QObject(parent), view_(view), zoom_(zoom), equations_(equations), readout_(readout), area_(std::move(area)) {
  const std::pair<QTimer*, int> timers[] = {
      {&timer1_, Timer1Interval}, {&timer2_, Timer2Interval}, {&timer3_, Timer3Interval}, {&timer4_, Timer4Interval}};
  int index = 1;
  for (const auto& [timer, interval] : timers) {
    timer->setInterval(interval);
    // n copies index on this pass, so the third timer keeps calling Tick(3) after index moves on;
    // the list order must match the cases in Tick.
    connect(timer, &QTimer::timeout, this, [this, n = index] { Tick(n); });
    ++index;
  }
}

void ZoomAnimator::Tick(int timer) {
  const bool view3D = view_.View3D;
  Surface& area = area_(view3D);
  const double w = area.Width(), h = area.Height();
  bool redraw = false;
  switch (timer) {
    case 1: redraw = Timer1Tick(view_, zoom_.animation, equations_, w, h); break;
    case 2: Timer2Tick(zoom_.animation); break;
    case 3: redraw = Timer3Tick(view_, zoom_.animation, equations_, w, h); break;
    default: Timer4Tick(zoom_.animation, w, h); break;
  }
  // Runs before the signal, so a directly connected slot finds timers and overlay already matching
  // the new state.
  Sync();
  if (redraw) emit redrawRequested();
}

void ZoomAnimator::Sync() {
  const ZoomAnimation& a = zoom_.animation;
  const std::pair<QTimer*, bool> timers[] = {
      {&timer1_, a.Timer1}, {&timer2_, a.Timer2}, {&timer3_, a.Timer3}, {&timer4_, a.Timer4}};
  for (const auto& [timer, on] : timers) {
    // Starting an active QTimer restarts its interval, so a Sync between ticks would delay the
    // next one.
    if (on && !timer->isActive()) timer->start();
    if (!on) timer->stop();
  }
  const bool view3D = view_.View3D;
  RepaintOverlayShapes(zoom_, readout_, view3D, area_(view3D), view3D);
  emit shapesChanged(view3D);
}

}  // namespace curvella
