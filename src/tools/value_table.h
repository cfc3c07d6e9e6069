#pragma once
// The table of values of the first ticked equation: reading the dialog's
// fields, sizing the grid and producing the rows one at a time, so the
// window can fill its grid between events.
#include <array>
#include <optional>
#include <string>

namespace curvella {

struct Workspace;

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

// Step and range in world units, each held in single precision.
struct ValueTableRequest {
  double C = 0, X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
  bool mode3d = false;
};

// The fields for the current range and first ticked equation; empty when
// no equation is ticked (the dialog does not open).
std::optional<ValueTableFields> ValueTableLoad(const Workspace& ws);

// Reads and checks the fields, showing the "Invalid Entry" message of the
// first fault.
std::optional<ValueTableRequest> ReadValueTableRequest(Workspace& ws, const ValueTableFields& f);

// Rows of the grid, header included; empty, with the "too large" message,
// when the grid cannot hold them.
std::optional<int> ValueTableGridRows(Workspace& ws, const ValueTableRequest& r);

std::array<std::string, 3> ValueTableHeader(bool mode3d);

// The rows of a table in order; a value that cannot be evaluated shows "-".
class ValueTableSweep {
 public:
  ValueTableSweep(Workspace& ws, const ValueTableRequest& r, int slot);
  // The next row, or false when the table is complete.
  bool Next(std::array<std::string, 3>& row);

 private:
  std::string Format(double v) const;

  Workspace& ws_;
  ValueTableRequest r_;
  int slot_;
  double x_, y_;
  bool done_;
};

}  // namespace curvella
