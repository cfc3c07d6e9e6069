#include "tools/value_table.h"

#include "base/numbers.h"
#include "base/fault.h"
#include "language/evaluator.h"
#include "view/view_number.h"
#include "app/workspace.h"

namespace curvella {

std::optional<ValueTableFields> ValueTableLoad(const Workspace& ws) {
  const int slot = FirstSelectedEq(ws.equations);
  if (slot < 0) return std::nullopt;
  ValueTableFields f;
  for (int i = 0; i < 4; ++i) f.XX[i] = ws.range.text[i];
  const auto type = ws.equations.EqSlots[slot].EqType;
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

std::optional<ValueTableRequest> ReadValueTableRequest(Workspace& ws, const ValueTableFields& f) {
  auto read = [&](const std::string& text, const char* name) -> std::optional<double> {
    const auto v = ReadStrict(text);
    if (!v) ShowInvalidEntry(ws.prompts, std::string("Invalid ") + name + "!");
    return v ? std::optional(ToSingle(*v)) : std::nullopt;
  };
  ValueTableRequest r;
  r.mode3d = f.mode3d;
  const auto c = read(f.Step, "step size");
  if (!c) return std::nullopt;
  if (*c < 0 || *c == 0) {
    ShowInvalidEntry(ws.prompts, *c < 0 ? "Step size must be a positive number!" : "Step size cannot be zero!");
    return std::nullopt;
  }
  r.C = *c;
  const double zoom = ws.view.ZoomScale;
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

std::optional<int> ValueTableGridRows(Workspace& ws, const ValueTableRequest& r) {
  const double nx = (r.X2 - r.X1) / r.C;
  const double wanted = r.mode3d ? ((r.Y2 - r.Y1) / r.C + 1) * (nx + 1) + 2 : nx + 2;
  const auto rows = ToInt32(wanted);
  if (rows && *rows >= 1 && *rows <= MaxValueTableRows) return *rows;
  ShowInvalidEntry(ws.prompts,
                   "Invalid request. The value table is too large for selected step size. Try a bigger step size!");
  return std::nullopt;
}

std::array<std::string, 3> ValueTableHeader(bool mode3d) {
  return {"X-Value", "Y-Value", mode3d ? "Z-Value" : ""};
}

ValueTableSweep::ValueTableSweep(Workspace& ws, const ValueTableRequest& r, int slot)
    : ws_(ws), r_(r), slot_(slot), x_(r.X1), y_(r.Y1), done_(!(r.X1 <= r.X2) || (r.mode3d && !(r.Y1 <= r.Y2))) {}

std::string ValueTableSweep::Format(double v) const {
  // Digits as if one division were one step, whatever the view's scale.
  ViewState view = ws_.view;
  view.DivPixelsX = r_.C;
  const double raw = v;
  const std::string text = ViewNumberText(view, v);
  return text.empty() ? GeneralNumberText(raw) : text;
}

bool ValueTableSweep::Next(std::array<std::string, 3>& row) {
  if (done_) return false;
  EvalContext& ctx = ws_.eval;
  ctx.VarX = x_;
  ctx.VarY = y_;
  const double value =
      r_.mode3d ? EvalExplicit3D(ws_.equations, ctx, slot_) : EvalExplicit2D(ws_.equations, ctx, slot_);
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
