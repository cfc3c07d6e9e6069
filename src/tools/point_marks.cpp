/*
 * Paints found points as diamonds, picks the one near the pointer or the trace, and writes points
 * out as text. The lists found and marks run in parallel: a search filters by the boxes in found,
 * measures distance on marks, and returns an index good for both. The displayed coordinates share
 * one rule for when a value is marked approximate, while PointLine writes the exact flag as a
 * field instead.
 */
#include "tools/point_marks.h"

#include <cmath>
#include <cstdio>

#include "base/numbers.h"
#include "base/surface.h"

namespace curvella {

namespace {

std::string Digits17(double v) {
  // The longest finite result takes 24 characters: a sign, 17 digits, the point and an exponent
  // such as e-308.
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v == 0 ? 0.0 : v);  // no "-0"
  return text;
}

}  // namespace

void PaintPointMarks(const PointMarks& marks, Surface& area) {
  const int pen = area.PenWidth();
  area.SetPenWidth(2);
  constexpr double r = MarkRadius;
  for (const PointMark& m : marks.marks) {
    // Clockwise on screen from the left corner: a mark at (100, 50) runs through (95, 50), (100,
    // 45), (105, 50) and (100, 55).
    area.Line(m.px - r, m.py, m.px, m.py - r, m.colour);
    area.Line(m.px, m.py - r, m.px + r, m.py, m.colour);
    area.Line(m.px + r, m.py, m.px, m.py + r, m.colour);
    area.Line(m.px, m.py + r, m.px - r, m.py, m.colour);
  }
  area.SetPenWidth(pen);
}

namespace {

// The nearest mark of box (any box when negative) by the distance given.
template <typename Distance>
int Nearest(const PointMarks& marks, int box, Distance distance) {
  int best = -1;
  // Starting at the reach itself rules out anything farther. A mark at exactly 5 pixels is still
  // taken while best is -1, but a later one at an equal distance does not replace it.
  double bestDistance = MarkReach;
  for (std::size_t i = 0; i < marks.marks.size(); ++i) {
    const PointOfInterest& p = marks.found[i];
    // An intersection belongs to two boxes, so a match on either one keeps it.
    if (box >= 0 && p.box != box && p.otherBox != box) continue;
    const double d = distance(marks.marks[i]);
    // Marks on one spot: the first listed is named.
    if (d < bestDistance || (best < 0 && d == bestDistance)) best = static_cast<int>(i), bestDistance = d;
  }
  return best;
}

}  // namespace

int PointNear(const PointMarks& marks, double px, double py, int box) {
  return Nearest(marks, box, [&](const PointMark& m) { return std::hypot(m.px - px, m.py - py); });
}

int PointInColumn(const PointMarks& marks, double px, int box) {
  // The mark's height is ignored, so one far above or below the pointer still counts if its column
  // is near.
  return Nearest(marks, box, [&](const PointMark& m) { return std::fabs(m.px - px); });
}

std::string PointBoxesText(const PointOfInterest& p) {
  std::string text = std::to_string(p.box + 1);
  if (p.otherBox >= 0) text += "+" + std::to_string(p.otherBox + 1);
  return text;
}

bool CoordinateApproximate(const PointOfInterest& p, int coordinate) {
  // The exact flag overrides the kind, so an exact intersection has no approximate coordinate.
  if (p.exact) return false;
  switch (p.kind) {
    case PointKind::YIntercept:
    case PointKind::VerticalTangent: return coordinate == 1;
    case PointKind::Intersection: return true;
    default: return coordinate == 0;
  }
}

namespace {

std::string Coordinate(const PointOfInterest& p, int coordinate, const char* approximate) {
  const double v = coordinate == 0 ? p.x : p.y;
  // Negative zero compares equal to 0 and is printed without its sign. The approximate sign goes
  // before any minus.
  return (CoordinateApproximate(p, coordinate) ? approximate : "") + GeneralNumberText(v == 0 ? 0.0 : v);
}

}  // namespace

std::string PointCoordinateText(const PointOfInterest& p, int coordinate) {
  return Coordinate(p, coordinate, "\u2248");
}

std::string PointKindCaption(PointKind kind) {
  switch (kind) {
    case PointKind::Root: return "Root";
    case PointKind::YIntercept: return "Y-intercept";
    case PointKind::Maximum: return "Maximum";
    case PointKind::Minimum: return "Minimum";
    case PointKind::HorizontalTangent: return "Horizontal tangent";
    case PointKind::VerticalTangent: return "Vertical tangent";
    case PointKind::Intersection: return "Intersection";
  }
  // A kind without a case above gets an empty caption.
  return {};
}

std::string PointReadoutText(const PointOfInterest& p) {
  return std::string(PointKindName(p.kind)) + " (" + Coordinate(p, 0, "~") + "," + Coordinate(p, 1, "~") + ")";
}

std::string PointLine(const PointOfInterest& p) {
  return std::string(PointKindName(p.kind)) + "," + PointBoxesText(p) + "," + Digits17(p.x) + "," + Digits17(p.y) +
         "," + (p.exact ? "1" : "0");
}

}  // namespace curvella
