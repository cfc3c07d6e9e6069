#pragma once
// The Range dialog's fields and the rules that turn them into PlotRange.
#include <array>
#include <optional>
#include <string>

#include "base/fault.h"
#include "view/view_state.h"

namespace curvella {

struct ViewSlice;

struct RangeSettings {
  // x min, x max, y min, y max, z min, z max.
  std::array<std::string, 6> text{"-5", "5", "-5", "5", "-5", "5"};
  bool fullRange = true;
  // The values of the last OK, put back by Cancel.
  std::array<std::string, 6> acceptedText{"-5", "5", "-5", "5", "-5", "5"};
  bool acceptedFullRange = true;
  bool operator==(const RangeSettings&) const = default;
};

// All six texts read strictly; empty when any is not a number.
std::optional<PlotRangeValues> ReadPlotRange(const std::array<std::string, 6>& texts);

// OK: PlotRange from the six fields and the accepted list from the
// dialog. A field that is not a number adds "Invalid Range Value!" and
// changes nothing.
bool RangeOk(ViewState& view, RangeSettings& range, Faults& faults);

// Takes a range read from the fields: PlotRange and the accepted list.
void AcceptRange(ViewState& view, RangeSettings& range, const PlotRangeValues& values);

// The fields become -X Divs, X Divs, ... of the axis settings and PlotRange
// follows them; sets FullRangeOn. False, changing nothing, when a division
// count is not a number.
bool FullRange(ViewSlice v);

// The "Full Range" box clicked to the given state.
void FullRangeClicked(ViewSlice v, bool ticked);

// First load of the dialog: accept the defaults, fill the full range, OK.
void RangeLoad(ViewSlice v, Faults& faults);

// Puts the accepted fields and box back.
void RangeCancel(ViewSlice v);

// A field's spinner: its number plus step (+1 or -1) written back. A field
// that is not a number adds "Invalid Range Value!" and stays as it is.
bool RangeSpin(RangeSettings& range, int field, int step, Faults& faults);

}  // namespace curvella
