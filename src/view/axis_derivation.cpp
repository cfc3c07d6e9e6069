/*
 * Works out the pixel geometry of the axes from the sheet size and the axis settings. The order
 * matters: the vertical half axis comes first, the horizontal one may depend on it, pixels per
 * division divide both, and the full range is computed from all of these. InitAxisVal runs the
 * whole chain for a surface. Division counts are not compared with zero; the quotients are tested
 * for being finite instead. After a failure, values derived earlier stay in the view.
 */
#include "view/axis_derivation.h"

#include <cmath>
#include <cstdio>

#include "base/numbers.h"
#include "base/surface.h"
#include "view/range_settings.h"
#include "view/view_slice.h"

namespace curvella {

namespace {

bool Finite(double v) { return std::isfinite(v); }

// Shortens the horizontal half axis to a whole number of divisions.
bool CutToDivisions(ViewState& v, const AxisSettings& a) {
  if (a.sameDivisions) {
    const auto count = ReadStrict(a.scaleText[0]);
    if (!count) return false;
    const double d = v.HalfAxisY / *count;
    // With HalfAxisY 200 and 5 divisions, d is 40; a HalfAxisX of 310 holds 7 whole ones and is
    // cut to 280.
    const double n = std::floor(v.HalfAxisX / d);
    // A count of 0 makes d infinite and n 0, and their product is NaN, which is refused here.
    if (!Finite(d * n)) return false;
    v.HalfAxisX = d * n;
  } else {
    const auto count = ReadStrict(a.scaleText[1]);
    if (!count) return false;
    const double d = v.HalfAxisX / *count;
    // The quotient is the typed count again, so this matters for fractions: 4.5 divisions over 180
    // pixels give d 40 and n 4, cutting the axis to 160.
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
  if (a.sameDivisions) {
    const auto d = PixelsPerDivision(v.HalfAxisY, a.scaleText[0]);
    if (!d) return false;
    v.DivPixelsX = v.DivPixelsY = v.DivPixelsZ = *d;
    return true;
  }
  // target refers to the view's own field, so assigning it updates the view. z is measured along
  // HalfAxisY, as y is.
  struct Axis {
    double halfAxis;
    const std::string& count;
    double& target;
  } axes[] = {{v.HalfAxisX, a.scaleText[1], v.DivPixelsX},
              {v.HalfAxisY, a.scaleText[2], v.DivPixelsY},
              {v.HalfAxisY, a.scaleText[3], v.DivPixelsZ}};
  bool ok = true;
  for (auto& axis : axes) {
    const auto d = PixelsPerDivision(axis.halfAxis, axis.count);
    if (d) {
      axis.target = *d;
      continue;
    }
    ok = false;
    // Without stop, the bad axis keeps its old pixel size and the remaining ones are still
    // derived.
    if (stop) return false;
  }
  return ok;
}

// Range fields hold single-precision numbers, shown with up to 7 digits.
std::string SingleText(double v) {
  char buf[32];
  // Narrowing to float first drops digits that a single cannot hold. The longest results, such as
  // -1.234567E-38, fit the buffer easily.
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(static_cast<float>(v)));
  return buf;
}

}  // namespace

bool DeriveAxisValues(ViewState& v, const AxisSettings& a, const SheetMetrics& sheet, bool mode3d, bool takeUnits,
                      StepFailure onFailure) {
  const bool stop = onFailure == StepFailure::Stop;
  const double margin = mode3d ? sheet.height * 10 / 100 : sheet.textHeight;
  bool ok = true;
  if (takeUnits) {
    // A unit of 0 would divide every mapping by zero: keep the last good
    // one and report the step as failed.
    double* units[3] = {&v.UnitX, &v.UnitY, &v.UnitZ};
    for (int i = 0; i < 3; ++i) {
      const double unit = a.unit[i];
      if (unit != 0 && std::isfinite(unit)) {
        *units[i] = unit;
      } else {
        ok = false;
        if (stop) return false;
      }
    }
  }

  // In 3D a sheet 400 high has a margin of 40 and a half axis of 160.
  v.HalfAxisY = sheet.height / 2 - margin;
  if (!mode3d && a.showXYLabels) v.HalfAxisY -= LabelAllowance;
  if (!mode3d && a.showArrows) v.HalfAxisY -= ArrowAllowance;

  if (!mode3d && !a.sameLengthAxes) {
    v.HalfAxisX = sheet.width / 2 - margin;
    if (a.showArrows) v.HalfAxisX -= ArrowAllowance;
    // Has to run before the pixels per division are derived, since those divide the shortened
    // length.
    if (!CutToDivisions(v, a)) {
      ok = false;
      if (stop) return false;
    }
  } else {
    // 3D, and 2D with equal axes, ignore the sheet's width.
    v.HalfAxisX = v.HalfAxisY;
  }
  // The call stands left of && so that it runs even when ok is already false.
  return DerivePixelsPerDivision(v, a, stop) && ok;
}

bool UpdateFullRange(ViewState& v, RangeSettings& range) {
  if (!range.fullRange) return true;
  // Half axis over pixels per division counts the divisions, and the unit turns them into world
  // units: 200 / 40 * 0.5 gives a range of -2.5 to 2.5.
  const double half[3] = {v.HalfAxisX / v.DivPixelsX * v.UnitX, v.HalfAxisY / v.DivPixelsY * v.UnitY,
                          v.HalfAxisY / v.DivPixelsZ * v.UnitZ};
  std::array<std::string, 6> texts;
  for (int axis = 0; axis < 3; ++axis) {
    // Tested after narrowing, since 1e39 is finite as a double but too large for a single.
    if (!Finite(ToSingle(half[axis]))) return false;
    texts[2 * axis] = SingleText(-half[axis]);
    texts[2 * axis + 1] = SingleText(half[axis]);
  }
  // Texts of finite single-precision numbers always read back.
  const auto values = ReadPlotRange(texts);
  if (!values) return false;
  // Written only after every check has passed, so a failure leaves the old range whole.
  range.text = texts;
  AcceptRange(v, range, *values);
  return true;
}

bool InitAxisVal(ViewSlice s, Surface& area2D) {
  const double width = area2D.Width(), height = area2D.Height();
  s.view.CenterPixelX = width / 2;
  s.view.CenterPixelY = height / 2;
  // The font must be set before MeasureText below, whose height becomes the 2D margin.
  area2D.SetFont(s.axis.font);
  area2D.SetPenWidth(1);
  const SheetMetrics sheet{width, height, area2D.MeasureText("y").height};
  // The units already in the view are kept, and a failed derivation skips the range update.
  return DeriveAxisValues(s.view, s.axis, sheet, s.view.View3D, false, StepFailure::Stop) &&
         UpdateFullRange(s.view, s.range);
}

RulerLayout RulersFor(const ViewState& v, bool mode3d) {
  // In 3D the horizontal ruler follows the y divisions and the vertical one those of z.
  const double p = mode3d ? v.DivPixelsY : v.DivPixelsX;
  const double q = mode3d ? v.DivPixelsZ : v.DivPixelsY;
  RulerLayout r;
  r.horizontalWidth = v.HalfAxisX * 567 / 38 * 2 + 400;
  r.verticalHeight = v.HalfAxisY * 567 / 38 * 2 + 400;
  // The inner quotient is the number of divisions on the half axis: 5 of them give 200.
  r.horizontalTickFrequency = ToInt32(1000 / (v.HalfAxisX / p));
  r.verticalTickFrequency = ToInt32(1000 / (v.HalfAxisY / q));
  return r;
}

}  // namespace curvella
