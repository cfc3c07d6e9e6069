#pragma once
// The 2D drawing area's mouse: coordinate readout, trace, the window-zoom
// rubber band, and the hand-over to the slope, polygon and distance tools.
#include <functional>

#include "view/pointer_target.h"

namespace curvella {

struct Workspace;
class Surface;

// The pointer tools' share of the 2D area's events. World coordinates are
// those of the pointer (PixelToWorld2D). Each implementation draws on the
// area and types its results into the message line itself.
class ToolPointerHooks {
 public:
  virtual ~ToolPointerHooks() = default;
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
  DrawBoxPointer(Workspace& ws, std::function<Surface&()> area, PointerWindowHooks& window,
                 ToolPointerHooks& tools);

  void MouseDown(int button, double x, double y) override;
  void MouseMove(int buttons, double x, double y) override;
  void MouseUp(int button, double x, double y) override;
  void Click() override;
  void DoubleClick() override;

 private:
  // Converts into VarX, VarY; false when the point has no finite value.
  bool PointerToWorld(double x, double y);
  void MoveSteps(int buttons, double x, double y);

  Workspace& ws_;
  std::function<Surface&()> area_;
  PointerWindowHooks& window_;
  ToolPointerHooks& tools_;
};

}  // namespace curvella
