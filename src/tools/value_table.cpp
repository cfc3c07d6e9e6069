#include "tools/value_table.h"

#include "base/numbers.h"
#include "base/fault.h"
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
    f.XX[2] = f.XX[3] = "n/a";
    f.YEnabled = false;
    f.Step = "0.1";
  } else if (type == EqExplicit3D || type == EqImplicit3D) {
    f.mode3d = true;
    f.Step = "1";
  }
  return f;
}

std::optional<ValueTableRequest> ReadValueTableRequest(const ViewState& view, const ValueTableFields& f, Faults& faults) {
  auto invalid = [&](const std::string& text) { faults.push_back(InvalidEntry(text)); };
  auto read = [&](const std::string& text, const char* name) -> std::optional<double> {
    const auto v = ReadStrict(text);
    if (!v) invalid(std::string("Invalid ") + name + "!");
    return v ? std::optional(ToSingle(*v)) : std::nullopt;
  };
  ValueTableRequest r;
  r.mode3d = f.mode3d;
  const auto c = read(f.Step, "step size");
  if (!c) return std::nullopt;
  if (*c < 0 || *c == 0) {
    invalid(*c < 0 ? "Step size must be a positive number!" : "Step size cannot be zero!");
    return std::nullopt;
  }
  r.C = *c;
  const double zoom = view.ZoomScale;
  const auto x1 = read(f.XX[0], "from-x");
  if (!x1) return std::nullopt;
  const auto x2 = read(f.XX[1], "to-x");
  if (!x2) return std::nullopt;
  r.X1 = ToSingle(*x1 * zoom), r.X2 = ToSingle(*x2 * zoom);
  if (f.YEnabled) {
    const auto y1 = read(f.XX[2], "from-y");
    if (!y1) return std::nullopt;
    const auto y2 = read(f.XX[3], "to-y");
    if (!y2) return std::nullopt;
    r.Y1 = ToSingle(*y1 * zoom), r.Y2 = ToSingle(*y2 * zoom);
  }
  return r;
}

std::optional<int> ValueTableGridRows(const ValueTableRequest& r, Faults& faults) {
  const double nx = (r.X2 - r.X1) / r.C;
  const double wanted = r.mode3d ? ((r.Y2 - r.Y1) / r.C + 1) * (nx + 1) + 2 : nx + 2;
  const auto rows = ToInt32(wanted);
  if (rows && *rows >= 1 && *rows <= MaxValueTableRows) return *rows;
  faults.push_back(
      InvalidEntry("Invalid request. The value table is too large for selected step size. Try a bigger step size!"));
  return std::nullopt;
}

std::array<std::string, 3> ValueTableHeader(bool mode3d) {
  return {"X-Value", "Y-Value", mode3d ? "Z-Value" : ""};
}

ValueTableSweep::ValueTableSweep(const ValueTableInputs& in, const ValueTableRequest& r, int slot)
    : equations_(in.equations), eval_(in.eval), view_(in.view), r_(r), slot_(slot), x_(r.X1), y_(r.Y1), done_(!(r.X1 <= r.X2) || (r.mode3d && !(r.Y1 <= r.Y2))) {}

std::string ValueTableSweep::Format(double v) const {
  // Digits as if one division were one step, whatever the view's scale.
  ViewState view = view_;
  view.DivPixelsX = r_.C;
  const double raw = v;
  const std::string text = ViewNumberText(view, v);
  return text.empty() ? GeneralNumberText(raw) : text;
}

bool ValueTableSweep::Next(std::array<std::string, 3>& row) {
  if (done_) return false;
  EvalContext& ctx = eval_;
  ctx.VarX = x_;
  ctx.VarY = y_;
  const double value =
      r_.mode3d ? EvalExplicit3D(equations_, ctx, slot_) : EvalExplicit2D(equations_, ctx, slot_);
  // A failed evaluation leaves no meaningful number to show.
  const std::string shown = ctx.EqError != 0 ? "-" : Format(value);
  if (r_.mode3d)
    row = {Format(x_), Format(y_), shown};
  else
    row = {Format(x_), shown, ""};

  // The same running sums as a stepped loop, ending when a step no longer moves.
  if (r_.mode3d) {
    const double y = y_ + r_.C;
    if (y <= r_.Y2 && y != y_) {
      y_ = y;
      return true;
    }
    y_ = r_.Y1;
  }
  const double x = x_ + r_.C;
  done_ = !(x <= r_.X2) || x == x_;
  x_ = x;
  return true;
}

}  // namespace curvella
