#pragma once
// The table of values of the first ticked equation: reading the dialog's
// fields, sizing the grid and producing the rows one at a time, so the
// window can fill its grid between events.
#include <array>
#include <optional>
#include <string>

#include "base/fault.h"

namespace curvella {

struct EquationTable;
struct EvalContext;
struct RangeSettings;
struct ViewState;

// What the table reads: the equations evaluated over the range fields, with
// the view's zoom and digits.
struct ValueTableInputs {
  const EquationTable& equations;
  EvalContext& eval;
  const ViewState& view;
  const RangeSettings& range;
};

inline const std::array<std::string, 5> StepChoices{"1", "0.1", "0.5", "0.001", "0.005"};

// Most rows the grid takes, header included; the requests beyond get the
// "too large" message instead of exhausting memory.
inline constexpr int MaxValueTableRows = 2'000'000;

// The dialog's fields: XX(0)..XX(3) (from-x, to-x, from-y, to-y) and the
// step text of Combo1.
struct ValueTableFields {
  std::array<std::string, 4> XX;
  std::string Step = "1";
  bool YEnabled = true;
  bool mode3d = false;
};

// Step and range in world units, as typed.
struct ValueTableRequest {
  double C = 0, X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
  bool mode3d = false;
};

// The fields for the current range and first ticked equation; empty when
// no equation is ticked (the dialog does not open).
std::optional<ValueTableFields> ValueTableLoad(const EquationTable& equations, const RangeSettings& range);

// Reads and checks the fields; the "Invalid Entry" fault of the first bad
// one goes to the sink. The range is listed as the fields show it.
std::optional<ValueTableRequest> ReadValueTableRequest(const ValueTableFields& f, Faults& faults);

// Steps of `step` that fit from `from` to `to`, counting one that ends on
// `to` but for rounding; negative when `to` lies below `from`.
double ValueTableSteps(double from, double to, double step);

// Rows of the grid, header included, one per listed point; empty, with the
// "too large" fault, when the grid cannot hold them.
std::optional<int> ValueTableGridRows(const ValueTableRequest& r, Faults& faults);

// The rows of a table in order; a value that cannot be evaluated shows "-".
class ValueTableSweep {
 public:
  ValueTableSweep(const ValueTableInputs& in, const ValueTableRequest& r, int slot);
  // The next row, or false when the table is complete.
  bool Next(std::array<std::string, 3>& row);

 private:
  std::string Format(double v) const;

  const EquationTable& equations_;
  EvalContext& eval_;
  const ViewState& view_;
  ValueTableRequest r_;
  int slot_;
  // Points are counted, not summed, so the last one is not lost to rounding.
  double xSteps_, ySteps_;
  double i_ = 0, j_ = 0;
};

}  // namespace curvella
