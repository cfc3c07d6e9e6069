#pragma once
// The pieces of one axis frame drawing, shared by the 2D and 3D frames.
#include <optional>
#include <string>

#include "base/surface.h"
#include "view/axis_settings.h"
#include "view/view_state.h"

namespace curvella {

// Added to loop ends so that a division ending exactly at the axis end is
// still drawn (one screen pixel of 15 twips).
inline constexpr double EdgeTolerance = 0.03;

// Colours and sizes of the frame, read once per drawing. A width that is
// not a whole positive number is empty and leaves the pen as it is.
struct FrameStyle {
  Colour axisColour = 0, numberColour = 0, gridColour = 0, sheetColour = 0;
  std::optional<int> axisWidth, gridWidth;
  double tick = 0;  // half length of a tick
};
FrameStyle FrameStyleOf(const AxisSettings& axis);

// Where the axes cross: the shift from the sheet centre in pixels and the
// world coordinates there, from which the tick numbers count.
struct CrossingPoint {
  double dx = 0, dy = 0;
  double baseX = 0, baseY = 0;
};
CrossingPoint FindCrossingPoint(const ViewState& view, const AxisSettings& axis, bool mode3d);

// One drawing in progress: X0, Y0 is the crossing point, HX, HY the half
// axes.
struct AxisFrame {
  Surface& surface;
  const ViewState& view;
  const AxisSettings& axis;
  FrameStyle style;
  CrossingPoint cross;
  double X0, Y0, HX, HY;

  void SetPen(const std::optional<int>& width) const;
  // Coordinates go to the surface in single precision.
  void Line(double x1, double y1, double x2, double y2, Colour colour) const;
  void Text(double x, double y, const std::string& text, Colour colour) const;
};

// Ticks drawn on each half axis and the widest x number measured.
struct TickCounts {
  int right = 0, left = 0, down = 0, up = 0;
  double widestNumber = 0;
};

// A division that cannot be stepped through (0, negative, not a number or
// far below a pixel) ends the frame drawing.
bool UsableStep(double pixels);

void DrawAxisLabels(const AxisFrame& f);
void DrawArrows(const AxisFrame& f);
void DrawAxisLines(const AxisFrame& f);
// Straight ticks every stepH along the horizontal axis and stepV along the
// vertical one, with grid lines in 2D; empty when a step is unusable.
std::optional<TickCounts> DrawGridAndTicks(const AxisFrame& f, double stepH, double stepV, bool mode3d);
void DrawTickNumbers(const AxisFrame& f, const TickCounts& counts);
// Text of an x number (in multiples of pi on the pi axis) or a y number.
std::string AxisNumberText(const ViewState& view, double value, bool piAxis);

void DrawSimpleGrid(const AxisFrame& f);
void DrawRealWorldGrid(const AxisFrame& f);
void DrawSimpleXAxis(const AxisFrame& f);
void DrawRealWorldAxes(const AxisFrame& f);
void DrawRealWorldTicks(const AxisFrame& f);

}  // namespace curvella
