/*
 * Draws the grids, axes and ticks of two 3D frame models by projecting a cube onto the screen. The
 * simple model shows y and z at full length and slants x by 45 degrees; the real-world model tilts
 * x and y by ProjAngle and scales z by the cosine of twice that angle. HY is half the cube's edge
 * in all three directions. The grids go through the map types, while axes and ticks write the same
 * projection out by hand, so a change to a model has to be made in both.
 */
#include "view/axis_frame.h"

#include <cmath>

#include "view/mapping.h"

namespace curvella {

namespace {

// The frame converts degrees with 3.14, not with the stored pi.
constexpr double FramePi = 3.14;
// Twice FramePi, so that degrees times this over 180 give the doubled angle in radians; the two
// constants have to change together.
constexpr double DoubleFramePi = 6.28;

struct Space {
  double X, Y, Z;
};

// Screen positions of the two frame models for points of the viewing box.
struct SimpleMap {
  double X0, Y0, s, c;
  // Positive x runs down to the left, y to the right and z upwards. With s and c near 0.707, the
  // point {10, 0, 0} lands about 7.07 pixels left of and below X0, Y0.
  PixelPos operator()(const Space& p) const { return {X0 + p.Y - s * p.X, Y0 + c * p.X - p.Z}; }
};

struct RealWorldMap {
  double X0, Y0, sinA, cosA, cos2A;
  // Positive x runs down to the left and y down to the right. At 30 degrees {10, 0, 0} lands about
  // 8.7 pixels left and 5 below, and z is drawn at about half its length.
  PixelPos operator()(const Space& p) const { return {X0 + cosA * (p.Y - p.X), Y0 + sinA * (p.X + p.Y) - cos2A * p.Z}; }
};

// Meant for grid lines: the colour is fixed to gridColour, and the caller sets the pen beforehand.
template <typename Map>
void SpaceLine(const AxisFrame& f, const Map& map, const Space& a, const Space& b) {
  const PixelPos p = map(a), q = map(b);
  f.Line(p.x, p.y, q.x, q.y, f.style.gridColour);
}

// Calls draw(k * step) for k = 0, 1, ... while k * step <= limit.
template <typename Draw>
void ForEachMultiple(double step, double limit, Draw draw) {
  // An unusable step skips just this set of lines; the caller goes on with its other directions.
  if (!UsableStep(step)) return;
  for (int k = 0; k * step <= limit; ++k) draw(k * step);
}

// Calls draw(t) for t = step, 2 step, ... <= limit.
template <typename Draw>
void ForEachTick(double step, double limit, Draw draw) {
  if (!UsableStep(step)) return;
  for (int k = 1; k * step <= limit; ++k) draw(k * step);
}

struct Angles {
  double sinA, cosA, cos2A;
};

Angles RealWorldAngles(const ViewState& v) {
  const double a = v.ProjAngle;
  return {std::sin(a * FramePi / 180), std::cos(a * FramePi / 180), std::cos(a * DoubleFramePi / 180)};
}

double SimpleSin() { return std::sin(45 * FramePi / 180); }
double SimpleCos() { return std::cos(45 * FramePi / 180); }

}  // namespace

// Covers the three cube faces x = -H, y = -H and z = -H, each with two sets of lines. The y and z
// lines spread from the middle in both directions, so one always passes through 0.
void DrawSimpleGrid(const AxisFrame& f) {
  const ViewState& v = f.view;
  // Lines spread from the middle need half the edge, those counted from -H the whole edge. With H
  // 100 and a division of 20, d runs to 100 in the first case and to 200 in the second.
  const double H = f.HY, limit = H + EdgeTolerance, wide = 2 * (H + EdgeTolerance);
  const SimpleMap map{f.X0, f.Y0, SimpleSin(), SimpleCos()};
  f.surface.SetPenWidth(1);
  ForEachMultiple(v.DivPixelsY, limit, [&](double d) {
    for (const double Y : {d, -d}) SpaceLine(f, map, {-H, Y, H}, {-H, Y, -H});
  });
  ForEachMultiple(v.DivPixelsZ, limit, [&](double d) {
    for (const double Z : {d, -d}) SpaceLine(f, map, {-H, -H, Z}, {-H, H, Z});
  });
  ForEachMultiple(v.DivPixelsZ, limit, [&](double d) {
    for (const double Z : {d, -d}) SpaceLine(f, map, {-H, -H, Z}, {H, -H, Z});
  });
  ForEachMultiple(v.DivPixelsX, wide, [&](double d) { SpaceLine(f, map, {-H + d, -H, H}, {-H + d, -H, -H}); });
  ForEachMultiple(v.DivPixelsX, wide, [&](double d) { SpaceLine(f, map, {-H + d, -H, -H}, {-H + d, H, -H}); });
  ForEachMultiple(v.DivPixelsY, limit, [&](double d) {
    for (const double Y : {d, -d}) SpaceLine(f, map, {-H, Y, -H}, {H, Y, -H});
  });
}

// Covers the same three faces, but counts every set from an edge instead of the middle. With H 100
// and a division of 30 the y lines lie at -100, -70 and so on to 80, whereas the simple grid has
// them at 0, 30, 60, 90 and their negatives.
void DrawRealWorldGrid(const AxisFrame& f) {
  const ViewState& v = f.view;
  const double H = f.HY, span = 2 * H + EdgeTolerance;
  const Angles a = RealWorldAngles(v);
  const RealWorldMap map{f.X0, f.Y0, a.sinA, a.cosA, a.cos2A};
  f.SetPen(f.style.gridWidth);
  // t runs from -H to H + tolerance, written as -H + d with d up to 2H + tolerance.
  ForEachMultiple(v.DivPixelsZ, span, [&](double d) {
    // Negated so that z is counted from the top edge H downwards. Each z value serves two faces,
    // hence two lines per step.
    const double Z = -(-H + d);
    SpaceLine(f, map, {-H, -H, Z}, {H, -H, Z});
    SpaceLine(f, map, {-H, -H, Z}, {-H, H, Z});
  });
  ForEachMultiple(v.DivPixelsY, span, [&](double d) { SpaceLine(f, map, {-H, -H + d, H}, {-H, -H + d, -H}); });
  ForEachMultiple(v.DivPixelsX, span, [&](double d) { SpaceLine(f, map, {-H + d, -H, H}, {-H + d, -H, -H}); });
  ForEachMultiple(v.DivPixelsY, span, [&](double d) { SpaceLine(f, map, {-H, -H + d, -H}, {H, -H + d, -H}); });
  ForEachMultiple(v.DivPixelsX, span, [&](double d) { SpaceLine(f, map, {-H + d, -H, -H}, {-H + d, H, -H}); });
}

// In this model y and z lie horizontally and vertically on the screen, so only the slanted x axis
// needs its own drawing. Its line and its ticks are switched separately.
void DrawSimpleXAxis(const AxisFrame& f) {
  const double H = f.HY, s = SimpleSin(), tick = f.style.tick;
  const Colour c = f.style.axisColour;
  if (f.axis.showAxis) {
    f.SetPen(f.style.axisWidth);
    f.Line(f.X0 + H * s, f.Y0 - H * s, f.X0 - H * s, f.Y0 + H * s, c);
  }
  if (!f.axis.showTicks) return;
  f.SetPen(f.style.gridWidth);
  ForEachTick(f.view.DivPixelsX, H + EdgeTolerance, [&](double t) {
    // This is the negative x side, up to the right. The tick runs along (s, s), at right angles to
    // the axis direction (s, -s).
    const double px = f.X0 + s * t, py = f.Y0 - s * t;
    f.Line(px + s * tick, py + s * tick - 0.03 * s, px - s * (tick + 0.03), py - s * (tick + 0.06), c);
    const double qx = f.X0 - s * t, qy = f.Y0 + s * t;
    f.Line(qx + s * tick, qy + s * tick, qx - s * tick, qy - s * tick, c);
  });
}

void DrawRealWorldAxes(const AxisFrame& f) {
  const double H = f.HY, X0 = f.X0, Y0 = f.Y0;
  const Angles a = RealWorldAngles(f.view);
  const Colour c = f.style.axisColour;
  f.SetPen(f.style.axisWidth);
  // In order: z, then x from upper right to lower left, then y from upper left to lower right. The
  // ends are the projections of -H and H, so they meet the faces of the grid.
  f.Line(X0, Y0 - H * a.cos2A, X0, Y0 + H * a.cos2A, c);
  f.Line(X0 + H * a.cosA, Y0 - H * a.sinA, X0 - H * a.cosA, Y0 + H * a.sinA, c);
  f.Line(X0 + H * a.cosA, Y0 + H * a.sinA, X0 - H * a.cosA, Y0 - H * a.sinA, c);
}

void DrawRealWorldTicks(const AxisFrame& f) {
  const ViewState& v = f.view;
  const double X0 = f.X0, Y0 = f.Y0, tick = f.style.tick, limit = f.HY + EdgeTolerance;
  const Angles a = RealWorldAngles(v);
  const double sa = a.sinA, ca = a.cosA;
  const Colour c = f.style.axisColour;
  f.SetPen(f.style.gridWidth);
  // Ticks towards negative x and negative y get the small extensions of
  // the simple model's x ticks, mirrored for the y axis.
  ForEachTick(v.DivPixelsX, limit, [&](double t) {
    // The tick direction (sa, ca) is perpendicular to the x axis direction (ca, -sa); the y axis
    // below uses (sa, -ca) against (ca, sa) for the same reason.
    const double px = X0 + ca * t, py = Y0 - sa * t;
    f.Line(px + sa * tick, py + ca * tick - 0.03 * ca, px - sa * (tick + 0.03), py - ca * (tick + 0.06), c);
  });
  ForEachTick(v.DivPixelsX, limit, [&](double t) {
    const double px = X0 - ca * t, py = Y0 + sa * t;
    f.Line(px + sa * tick, py + ca * tick, px - sa * tick, py - ca * tick, c);
  });
  ForEachTick(v.DivPixelsY, limit, [&](double t) {
    const double px = X0 + ca * t, py = Y0 + sa * t;
    f.Line(px + sa * tick, py - ca * tick, px - sa * tick, py + ca * tick, c);
  });
  ForEachTick(v.DivPixelsY, limit, [&](double t) {
    const double px = X0 - ca * t, py = Y0 - sa * t;
    f.Line(px + sa * tick, py - ca * tick + 0.03 * ca, px - sa * (tick + 0.03), py + ca * (tick + 0.06), c);
  });
  for (const int side : {1, -1}) {
    ForEachTick(v.DivPixelsZ, limit, [&](double t) {
      // The spacing is scaled by cos2A like the z axis itself, while the tick keeps its full
      // length.
      const double y = Y0 + side * a.cos2A * t;
      f.Line(X0 + tick, y, X0 - tick, y, c);
    });
  }
}

}  // namespace curvella
