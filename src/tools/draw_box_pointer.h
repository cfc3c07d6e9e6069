#pragma once
// The 2D drawing area's mouse: coordinate readout, trace, the window-zoom
// rubber band, and the hand-over to the slope, polygon and distance tools.
#include <functional>

#include "language/eval_context.h"
#include "plot/draw_pass_state.h"
#include "tools/pointer_readout.h"
#include "tools/tool_state.h"
#include "view/pointer_target.h"
#include "view/view_slice.h"

namespace curvella {

class Surface;

// The pointer tools' share of the 2D area's events. World coordinates are
// those of the pointer (PixelToWorld2D). Each implementation draws on the
// area and types its results into the message line itself.
class ToolPointerHooks {
 public:
  virtual ~ToolPointerHooks() = default;
  // Moves with the trace off: the readout of world (VarX, VarY); false on
  // failure.
  virtual bool PointerReadout() { return false; }
  // Moves with the trace on: the trace at the pointer's pixel column;
  // false on failure.
  virtual bool PointerTrace(double /*pixelX*/) { return false; }
  // Moves while a polygon is open: the band from the last vertex.
  virtual void PolygonMove(double /*x*/, double /*y*/) {}
  // Moves after the first distance point: the band and the live distance.
  virtual void DistanceMove(double /*x*/, double /*y*/) {}
  // Release while the distance tool is on: a pick.
  virtual void DistanceUp(double /*x*/, double /*y*/) {}
  // Release while the slope tool is on, at the pointer's pixel column.
  virtual void SlopeUp(double /*pixelX*/) {}
  // Click and double click while the polygon tool is on.
  virtual void PolygonClick(double /*x*/, double /*y*/) {}
  virtual void PolygonDoubleClick() {}
};

class DrawBoxPointer : public PointerTarget {
 public:
  // area: the 2D area's surface as it is now (a resize replaces it).
  // readout: the trace marker and the points' marks painted over the area.
  DrawBoxPointer(ViewSlice v, EvalContext& eval, ToolState& tools, const DrawPassState& draw,
                 const PointerReadout& readout, std::function<Surface&()> area, PointerWindowHooks& window,
                 ToolPointerHooks& hooks);

  void MouseDown(int button, double x, double y) override;
  void MouseMove(int buttons, double x, double y) override;
  void MouseUp(int button, double x, double y) override;
  void Click() override;
  void DoubleClick() override;

 private:
  // Converts into VarX, VarY; false when the point has no finite value.
  bool PointerToWorld(double x, double y);
  void MoveSteps(int buttons, double x, double y);

  ViewSlice v_;
  EvalContext& eval_;
  ToolState& tools_;
  const DrawPassState& draw_;
  const PointerReadout& readout_;
  std::function<Surface&()> area_;
  PointerWindowHooks& window_;
  ToolPointerHooks& hooks_;
};

}  // namespace curvella
