#pragma once
// The Range dialog's fields and the rules that turn them into PlotRange.
#include <array>
#include <optional>
#include <string>

#include "view/view_state.h"

namespace curvella {

struct Workspace;

struct RangeSettings {
  // x min, x max, y min, y max, z min, z max.
  std::array<std::string, 6> Text1{"-5", "5", "-5", "5", "-5", "5"};
  bool Check1 = true;  // Full Range
  // The values of the last OK, put back by Cancel.
  std::array<std::string, 6> AcceptedText{"-5", "5", "-5", "5", "-5", "5"};
  bool AcceptedCheck = true;
};

// All six texts read strictly; empty when any is not a number.
std::optional<PlotRangeValues> ReadPlotRange(const std::array<std::string, 6>& texts);

// OK: PlotRange from the six fields and the accepted list from the
// dialog. A field that is not a number shows "Invalid Range Value!" and
// changes nothing.
bool RangeOk(Workspace& ws);

// The fields become -X Divs, X Divs, ... of the axis settings and PlotRange
// follows them; sets FullRangeOn. False, changing nothing, when a division
// count is not a number.
bool FullRange(Workspace& ws);

// The "Full Range" box clicked to the given state.
void FullRangeClicked(Workspace& ws, bool ticked);

// First load of the dialog: accept the defaults, fill the full range, OK.
void RangeLoad(Workspace& ws);

// Puts the accepted fields and box back.
void RangeCancel(Workspace& ws);

// A field's spinner: its number plus step (+1 or -1) written back. A field
// that is not a number shows "Invalid Range Value!" and stays as it is.
bool RangeSpin(Workspace& ws, int field, int step);

}  // namespace curvella
