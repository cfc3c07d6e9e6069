#pragma once
// The pointer's coordinate label and the trace marker of the 2D area.
#include <string>

#include "tools/point_marks.h"
#include "view/shape_rect.h"

namespace curvella {

struct AxisSettings;
struct EquationTable;
struct EvalContext;
struct ViewState;

struct LineShape {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool Visible = false;
  bool operator==(const LineShape&) const = default;
};

// Shape8, a circle 17 pixels across, with the cross-hair Line5 (vertical)
// and Line8 (horizontal) reaching 0.2 pixel beyond it.
struct TraceMarker {
  ShapeRect Shape8;
  LineShape Line5, Line8;
  bool operator==(const TraceMarker&) const = default;
};

inline constexpr double TraceMarkerSize = 17;

struct PointerReadout {
  std::string Answer = "(0,0)";
  TraceMarker marker;
  PointMarks points;  // the last Points search's, until the next Draw
};

TraceMarker TraceMarkerAt(double px, double py);
void HideTraceMarker(TraceMarker& marker);

// "(x,y)" of the world point, each rounded to the view; empty when a
// coordinate cannot be rounded.
std::string ReadoutText(const ViewState& view, double x, double y);

// The readout of a pointer at world (VarX, VarY) with the trace off.
// False, leaving Answer as it was, on failure.
bool ShowReadout(const ViewState& view, const EvalContext& eval, PointerReadout& readout);

// The readout with the trace off: over a point's mark its kind and
// coordinates, else as ShowReadout.
bool ShowPointerReadout(const ViewState& view, const AxisSettings& axis, const EvalContext& eval,
                        PointerReadout& readout);

// The trace at VarX and the pointer column px: marker on the first ticked
// graph and its coordinates in Answer; within MarkReach pixels of the
// column of a point of that graph, on the point. Nothing changes outside the visible
// x range or without a ticked equation; false on failure.
bool TraceAt(const EquationTable& equations, EvalContext& eval, const ViewState& view, const AxisSettings& axis,
             PointerReadout& readout, double px);

}  // namespace curvella
