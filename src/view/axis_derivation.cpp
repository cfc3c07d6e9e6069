#include "view/axis_derivation.h"

#include <cmath>
#include <cstdio>

#include "base/numbers.h"
#include "base/surface.h"
#include "view/range_settings.h"
#include "app/workspace.h"

namespace curvella {

namespace {

bool Finite(double v) { return std::isfinite(v); }

// Shortens the horizontal half axis to a whole number of divisions.
bool CutToDivisions(ViewState& v, const AxisSettings& a) {
  if (a.SameDivisionsCheck) {
    const auto count = ReadStrict(a.Div[0]);
    if (!count) return false;
    const double d = v.HalfAxisY / *count;
    const double n = std::floor(v.HalfAxisX / d);
    if (!Finite(d * n)) return false;
    v.HalfAxisX = d * n;
  } else {
    const auto count = ReadStrict(a.Div[1]);
    if (!count) return false;
    const double d = v.HalfAxisX / *count;
    const double n = RoundHalfEven(v.HalfAxisX / d);
    if (!Finite(d * n)) return false;
    v.HalfAxisX = d * n;
  }
  return true;
}

// Half axis divided by a division count; empty when not computable.
std::optional<double> PixelsPerDivision(double halfAxis, const std::string& count) {
  const auto n = ReadStrict(count);
  if (!n) return std::nullopt;
  const double d = halfAxis / *n;
  if (!Finite(d)) return std::nullopt;
  return d;
}

bool DerivePixelsPerDivision(ViewState& v, const AxisSettings& a, bool stop) {
  if (a.SameDivisionsCheck) {
    const auto d = PixelsPerDivision(v.HalfAxisY, a.Div[0]);
    if (!d) return false;
    v.DivPixelsX = v.DivPixelsY = v.DivPixelsZ = *d;
    return true;
  }
  struct Axis {
    double halfAxis;
    const std::string& count;
    double& target;
  } axes[] = {{v.HalfAxisX, a.Div[1], v.DivPixelsX},
              {v.HalfAxisY, a.Div[2], v.DivPixelsY},
              {v.HalfAxisY, a.Div[3], v.DivPixelsZ}};
  bool ok = true;
  for (auto& axis : axes) {
    const auto d = PixelsPerDivision(axis.halfAxis, axis.count);
    if (d) {
      axis.target = *d;
      continue;
    }
    ok = false;
    if (stop) return false;
  }
  return ok;
}

// Range fields hold single-precision numbers, shown with up to 7 digits.
std::string SingleText(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(static_cast<float>(v)));
  return buf;
}

}  // namespace

bool DeriveAxisValues(Workspace& ws, const SheetMetrics& sheet, bool mode3d, bool rereadUnits,
                      StepFailure onFailure) {
  ViewState& v = ws.view;
  const AxisSettings& a = ws.axis;
  const bool stop = onFailure == StepFailure::Stop;
  const double margin = mode3d ? sheet.height * 10 / 100 : sheet.textHeight;
  bool ok = true;
  if (rereadUnits) {
    // A unit of 0 would divide every mapping by zero: keep the last good
    // one and report the step as failed.
    double* units[3] = {&v.UnitX, &v.UnitY, &v.UnitZ};
    for (int i = 0; i < 3; ++i) {
      const double unit = ReadLenient(a.Div[5 + i]);
      if (unit != 0 && std::isfinite(unit)) {
        *units[i] = unit;
      } else {
        ok = false;
        if (stop) return false;
      }
    }
  }

  v.HalfAxisY = sheet.height / 2 - margin;
  if (!mode3d && a.ShowXYLabels) v.HalfAxisY -= LabelAllowance;
  if (!mode3d && a.ShowArrows) v.HalfAxisY -= ArrowAllowance;

  if (!mode3d && !a.SameLenghtAxis) {
    v.HalfAxisX = sheet.width / 2 - margin;
    if (a.ShowArrows) v.HalfAxisX -= ArrowAllowance;
    if (!CutToDivisions(v, a)) {
      ok = false;
      if (stop) return false;
    }
  } else {
    v.HalfAxisX = v.HalfAxisY;
  }
  return DerivePixelsPerDivision(v, a, stop) && ok;
}

bool UpdateFullRange(Workspace& ws) {
  if (!ws.range.Check1) return true;
  const ViewState& v = ws.view;
  const double half[3] = {v.HalfAxisX / v.DivPixelsX * v.UnitX, v.HalfAxisY / v.DivPixelsY * v.UnitY,
                          v.HalfAxisY / v.DivPixelsZ * v.UnitZ};
  std::array<std::string, 6> texts;
  for (int axis = 0; axis < 3; ++axis) {
    if (!Finite(ToSingle(half[axis]))) return false;
    texts[2 * axis] = SingleText(-half[axis]);
    texts[2 * axis + 1] = SingleText(half[axis]);
  }
  ws.range.Text1 = texts;
  return RangeOk(ws);
}

bool InitAxisVal(Workspace& ws, Surface& area2D) {
  const double width = area2D.Width(), height = area2D.Height();
  ws.view.CenterPixelX = width / 2;
  ws.view.CenterPixelY = height / 2;
  area2D.SetFont(ws.axis.AxisFont);
  area2D.SetPenWidth(1);
  const SheetMetrics sheet{width, height, area2D.MeasureText("y").height};
  return DeriveAxisValues(ws, sheet, ws.view.View3D, false, StepFailure::Stop) && UpdateFullRange(ws);
}

RulerLayout RulersFor(const ViewState& v, bool mode3d) {
  const double p = mode3d ? v.DivPixelsY : v.DivPixelsX;
  const double q = mode3d ? v.DivPixelsZ : v.DivPixelsY;
  RulerLayout r;
  r.horizontalWidth = v.HalfAxisX * 567 / 38 * 2 + 400;
  r.verticalHeight = v.HalfAxisY * 567 / 38 * 2 + 400;
  r.horizontalTickFrequency = ToInt32(1000 / (v.HalfAxisX / p));
  r.verticalTickFrequency = ToInt32(1000 / (v.HalfAxisY / q));
  return r;
}

}  // namespace curvella
