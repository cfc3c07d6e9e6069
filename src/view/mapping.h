#pragma once
// World <-> pixel mapping of the 2D area and the 3D projection. The world
// centre comes from the axis settings; callers read it once per drawing.
#include "view/view_state.h"

namespace curvella {

struct WorldPoint3 {
  double x = 0, y = 0, z = 0;
};

struct PixelPos {
  double x = 0, y = 0;
};

PixelPos WorldToPixel2D(const ViewState& v, const WorldPoint3& center, double x, double y);
PixelPos PixelToWorld2D(const ViewState& v, const WorldPoint3& center, double px, double py);

// Offsets of a world point from the view centre to a pixel of the 3D area.
PixelPos Project3D(const ViewState& v, double dx, double dy, double dz);

// The world extent shown on the 2D area (x) or along each axis in 3D.
struct VisibleRange {
  double xMin, xMax, yMin, yMax, zMin, zMax;
};
VisibleRange VisibleRangeOf(const ViewState& v, const WorldPoint3& center);

// The stored pi of the projection, a few units in the last place low.
inline constexpr double StoredPi = 3.14159265358979;

}  // namespace curvella
