#pragma once
// The one view shared by both drawing areas and the previews.
#include <cstdint>

namespace curvella {

struct PlotRangeValues {
  double XMin = -5, XMax = 5, YMin = -5, YMax = 5, ZMin = -5, ZMax = 5;
  bool operator==(const PlotRangeValues&) const = default;
};

struct ViewState {
  bool View3D = false;
  // Until the first derivation these hold the 600 x 400 area's values.
  double CenterPixelX = 300, CenterPixelY = 200;
  double HalfAxisX = 268.8, HalfAxisY = 168;
  double DivPixelsX = 33.6, DivPixelsY = 33.6, DivPixelsZ = 33.6;
  double UnitX = 1, UnitY = 1, UnitZ = 1;
  double ZoomScale = 1.0;
  double PrevZoomScale = 1.0;
  double ZoomInFactor = 2.0, ZoomOutFactor = 2.0;
  bool RealWorldAxis = false;
  std::int16_t ProjAngle = 22;
  PlotRangeValues PlotRange;
  bool FullRangeOn = true;
  double CenterShiftH = 0, CenterShiftV = 0;
  // 2D axis frames drawn so far; the polygon tool starts over when it moves.
  std::uint64_t Frames2D = 0;
  bool operator==(const ViewState&) const = default;
};

// World length of the visible part of the axis of x (1), y (2) or z (3).
double VisibleSpan(const ViewState& view, int variable);

}  // namespace curvella
