#pragma once
// The zoom commands' state between events: the rubber bands, the pending
// window zoom and the rectangle animation with its four timers.
#include <optional>

#include "view/shape_rect.h"

namespace curvella {

// What follows the blink: the grow of a zoom in or the shrink of a zoom out.
enum class BlinkNext { Grow = 1, Shrink = 2 };

// Shape1/Shape2 in 2D, Zoom3DIn/Zoom3DOut in 3D: the shapes belong to the
// view that is current while they run.
struct ZoomAnimation {
  ShapeRect Inner, Outer;
  bool InnerRed = false;  // the inner border blinks black/red
  bool Timer1 = false;    // grow, 1 ms
  bool Timer2 = false;    // blink, 200 ms
  bool Timer3 = false;    // shrink, 1 ms
  bool Timer4 = false;    // move, 1 ms
  BlinkNext Timer2Tag = BlinkNext::Grow;
  int BlinkCount = 0;
  std::optional<double> GrowSize;    // empty between animations
  std::optional<double> ShrinkSize;  // empty between animations
};

inline constexpr int Timer1Interval = 1;
inline constexpr int Timer2Interval = 200;
inline constexpr int Timer3Interval = 1;
inline constexpr int Timer4Interval = 1;

struct ZoomState {
  ShapeRect ZoomBox;    // 2D rubber band
  ShapeRect ZoomBox3D;  // 3D rubber band
  bool WindowZoomPending = false;
  ZoomAnimation animation;
};

}  // namespace curvella
