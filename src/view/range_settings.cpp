/*
 * Turns six text fields into the plotted range. Reading is all or nothing: the fields are parsed
 * into a complete set of values before the view's PlotRange is written, so one bad field leaves
 * the previous range in force. The accepted copies follow a successful OK and are what Cancel
 * restores.
 */
#include "view/range_settings.h"

#include "base/numbers.h"
#include "view/view_slice.h"

namespace curvella {

namespace {

constexpr const char* InvalidRangeText = "Invalid Range Value!";

}  // namespace

std::optional<PlotRangeValues> ReadPlotRange(const std::array<std::string, 6>& texts) {
  std::array<double, 6> v{};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto n = ReadStrict(texts[i]);
    if (!n) return std::nullopt;
    v[i] = *n;
  }
  return PlotRangeValues{v[0], v[1], v[2], v[3], v[4], v[5]};
}

// The accepted list copies the current texts, not the values, so the caller must pass values read
// from those same texts.
void AcceptRange(ViewState& view, RangeSettings& range, const PlotRangeValues& values) {
  view.PlotRange = values;
  range.acceptedText = range.text;
  range.acceptedFullRange = range.fullRange;
}

bool RangeOk(ViewState& view, RangeSettings& range, Faults& faults) {
  const auto values = ReadPlotRange(range.text);
  if (!values) {
    faults.push_back(InvalidEntry(InvalidRangeText));
    return false;
  }
  AcceptRange(view, range, *values);
  return true;
}

// Division counts "5", "4" and "3" give the fields -5, 5, -4, 4, -3, 3. Texts are built locally
// first, so a failure at the third axis has changed nothing.
bool FullRange(ViewSlice v) {
  std::array<std::string, 6> texts;
  for (int axis = 0; axis < 3; ++axis) {
    const std::string& divs = v.axis.scaleText[1 + axis];
    const auto n = ReadStrict(divs);
    if (!n) return false;
    texts[2 * axis] = GeneralNumberText(-*n);
    texts[2 * axis + 1] = divs;
  }
  const auto range = ReadPlotRange(texts);
  if (!range) return false;
  v.view.FullRangeOn = true;
  v.range.text = texts;
  v.view.PlotRange = *range;
  return true;
}

// Unticking only clears FullRangeOn; the fields and PlotRange keep their last values.
void FullRangeClicked(ViewSlice v, bool ticked) {
  v.range.fullRange = ticked;
  if (ticked) {
    v.view.FullRangeOn = true;
    FullRange(v);
  } else {
    v.view.FullRangeOn = false;
  }
}

void RangeLoad(ViewSlice v, Faults& faults) {
  v.range.acceptedText = v.range.text;
  v.range.acceptedFullRange = v.range.fullRange;
  FullRange(v);
  RangeOk(v.view, v.range, faults);
}

void RangeCancel(ViewSlice v) {
  v.range.text = v.range.acceptedText;
  if (v.range.fullRange != v.range.acceptedFullRange) FullRangeClicked(v, v.range.acceptedFullRange);
}

bool RangeSpin(RangeSettings& range, int field, int step, Faults& faults) {
  // at() throws for a field outside 0-5. PlotRange does not follow a spin until the fields are
  // accepted.
  std::string& text = range.text.at(static_cast<std::size_t>(field));
  const auto n = ReadStrict(text);
  if (!n) {
    faults.push_back(InvalidEntry(InvalidRangeText));
    return false;
  }
  text = GeneralNumberText(*n + step);
  return true;
}

}  // namespace curvella
