/*
 * Turns the dialog's text fields into rows of values. ValueTableLoad fills the fields,
 * ReadValueTableRequest parses them, ValueTableGridRows checks the size, and ValueTableSweep
 * yields one row per Next call. Grid size and sweep both count with ValueTableSteps, so they agree
 * on the number of points. The sweep writes each point into the shared EvalContext and refers to
 * it, the equations and the view, which must all outlive it.
 */
#include "tools/value_table.h"

#include <cmath>

#include "base/fault.h"
#include "base/numbers.h"
#include "language/evaluator.h"
#include "view/range_settings.h"
#include "view/view_number.h"

namespace curvella {

std::optional<ValueTableFields> ValueTableLoad(const EquationTable& equations, const RangeSettings& range) {
  const int slot = FirstSelectedEq(equations);
  if (slot < 0) return std::nullopt;
  ValueTableFields f;
  for (int i = 0; i < 4; ++i) f.XX[i] = range.text[i];
  const auto type = equations.boxes[slot].equation.EqType;
  if (type == EqExplicit2D || type == EqImplicit2D) {
    // ReadValueTableRequest skips these two fields while YEnabled is false, so the placeholder is
    // not parsed.
    f.XX[2] = f.XX[3] = "n/a";
    f.YEnabled = false;
    f.Step = "0.1";
  } else if (type == EqExplicit3D || type == EqImplicit3D) {
    f.mode3d = true;
    f.Step = "1";
  }
  return f;
}

std::optional<ValueTableRequest> ReadValueTableRequest(const ValueTableFields& f, Faults& faults) {
  auto invalid = [&](const std::string& text) { faults.push_back(InvalidEntry(text)); };
  auto read = [&](const std::string& text, const char* name) -> std::optional<double> {
    const auto v = ReadStrict(text);
    if (!v) invalid(std::string("Invalid ") + name + "!");
    return v;
  };
  ValueTableRequest r;
  r.mode3d = f.mode3d;
  // The step is read before the range, so it is the one reported when both are bad.
  const auto c = read(f.Step, "step size");
  if (!c) return std::nullopt;
  if (*c < 0 || *c == 0) {
    invalid(*c < 0 ? "Step size must be a positive number!" : "Step size cannot be zero!");
    return std::nullopt;
  }
  r.C = *c;
  const auto x1 = read(f.XX[0], "from-x");
  if (!x1) return std::nullopt;
  const auto x2 = read(f.XX[1], "to-x");
  if (!x2) return std::nullopt;
  r.X1 = *x1, r.X2 = *x2;
  if (f.YEnabled) {
    const auto y1 = read(f.XX[2], "from-y");
    if (!y1) return std::nullopt;
    const auto y2 = read(f.XX[3], "to-y");
    if (!y2) return std::nullopt;
    r.Y1 = *y1, r.Y2 = *y2;
  }
  return r;
}

double ValueTableSteps(double from, double to, double step) {
  // 0.001 has no exact binary form: allow a little rounding, so -6..6 in
  // steps of 0.001 still ends on 6, but never half a step.
  const double slack = std::fmin(std::ldexp(std::fabs(from) + std::fabs(to) + step, -40), step / 2);
  // From 0 to 1 in steps of 0.1 the slack is about 2e-12 and the result 10, which makes 11 points;
  // from 1 to 0 it is -10.
  return std::floor((to - from + slack) / step);
}

std::optional<int> ValueTableGridRows(const ValueTableRequest& r, Faults& faults) {
  const double columnX = ValueTableSteps(r.X1, r.X2, r.C) + 1;
  const double columnY = r.mode3d ? ValueTableSteps(r.Y1, r.Y2, r.C) + 1 : 1;
  // The last 1 is the header: in 3D, x from 0 to 1 and y from 0 to 2 in steps of 1 want 2 * 3 + 1
  // = 7 rows.
  const double wanted = columnX * columnY + 1;
  // The limit is tested on doubles, before a cast that could overflow int. Each count is tested
  // for its sign because two negative ones have a positive product, and NaN fails the test too.
  if (columnX >= 0 && columnY >= 0 && wanted <= MaxValueTableRows) return static_cast<int>(wanted);
  faults.push_back(
      InvalidEntry("Invalid request. The value table is too large for selected step size. Try a bigger step size!"));
  return std::nullopt;
}

ValueTableSweep::ValueTableSweep(const ValueTableInputs& in, const ValueTableRequest& r, int slot)
    : equations_(in.equations),
      eval_(in.eval),
      view_(in.view),
      r_(r),
      slot_(slot),
      xSteps_(ValueTableSteps(r.X1, r.X2, r.C)),
      ySteps_(r.mode3d ? ValueTableSteps(r.Y1, r.Y2, r.C) : 0) {}

std::string ValueTableSweep::Format(double v) const {
  // Digits as if one division were one step, whatever the view's scale.
  ViewState view = view_;
  // Set on a copy, so the view being drawn keeps its own division size.
  view.DivPixelsX = r_.C;
  const double raw = v;
  const std::string text = ViewNumberText(view, v);
  return text.empty() ? GeneralNumberText(raw) : text;
}

bool ValueTableSweep::Next(std::array<std::string, 3>& row) {
  // A negative step count makes the very first call return false.
  if (!(i_ <= xSteps_ && j_ <= ySteps_)) return false;
  // A point that ends on the to-field but for rounding shows that field's value.
  const double x = std::fmin(r_.X1 + i_ * r_.C, r_.X2);
  const double y = std::fmin(r_.Y1 + j_ * r_.C, r_.Y2);
  EvalContext& ctx = eval_;
  ctx.VarX = x;
  ctx.VarY = y;
  const double value = r_.mode3d ? EvalExplicit3D(equations_, ctx, slot_) : EvalExplicit2D(equations_, ctx, slot_);
  // A failed evaluation leaves no meaningful number to show.
  const std::string shown = ctx.EqError != 0 ? "-" : Format(value);
  if (r_.mode3d)
    row = {Format(x), Format(y), shown};
  else
    row = {Format(x), shown, ""};
  // y runs fastest: every y for one x is listed before x moves on. In 2D ySteps_ is 0, so each row
  // advances x.
  if (++j_ > ySteps_) j_ = 0, ++i_;
  return true;
}

}  // namespace curvella
