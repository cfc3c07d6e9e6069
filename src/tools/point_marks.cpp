#include "tools/point_marks.h"

#include <cmath>
#include <cstdio>

#include "base/numbers.h"
#include "base/surface.h"

namespace curvella {

namespace {

std::string Digits17(double v) {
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
    area.Line(m.px - r, m.py, m.px, m.py - r, m.colour);
    area.Line(m.px, m.py - r, m.px + r, m.py, m.colour);
    area.Line(m.px + r, m.py, m.px, m.py + r, m.colour);
    area.Line(m.px, m.py + r, m.px - r, m.py, m.colour);
  }
  area.SetPenWidth(pen);
}

int PointNear(const PointMarks& marks, double px, double py, int box) {
  int best = -1;
  double bestDistance = MarkReach;
  for (std::size_t i = 0; i < marks.marks.size(); ++i) {
    const PointOfInterest& p = marks.found[i];
    if (box >= 0 && p.box != box && p.otherBox != box) continue;
    const double d = std::hypot(marks.marks[i].px - px, marks.marks[i].py - py);
    if (d <= bestDistance) best = static_cast<int>(i), bestDistance = d;
  }
  return best;
}

std::string PointBoxesText(const PointOfInterest& p) {
  std::string text = std::to_string(p.box + 1);
  if (p.otherBox >= 0) text += "+" + std::to_string(p.otherBox + 1);
  return text;
}

std::string PointCoordinateText(const PointOfInterest& p, double v) {
  return (p.exact ? "" : "\u2248") + GeneralNumberText(v == 0 ? 0.0 : v);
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
  return {};
}

std::string PointReadoutText(const PointOfInterest& p) {
  return std::string(PointKindName(p.kind)) + (p.exact ? " (" : " ~(") + GeneralNumberText(p.x == 0 ? 0.0 : p.x) + "," +
         GeneralNumberText(p.y == 0 ? 0.0 : p.y) + ")";
}

std::string PointLine(const PointOfInterest& p) {
  return std::string(PointKindName(p.kind)) + "," + PointBoxesText(p) + "," + Digits17(p.x) + "," + Digits17(p.y) +
         "," + (p.exact ? "1" : "0");
}

}  // namespace curvella
