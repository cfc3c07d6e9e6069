#include "view/range_settings.h"

#include "base/numbers.h"
#include "base/fault.h"
#include "app/workspace.h"

namespace curvella {

std::optional<PlotRangeValues> ReadPlotRange(const std::array<std::string, 6>& texts) {
  std::array<double, 6> v{};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto n = ReadStrict(texts[i]);
    if (!n) return std::nullopt;
    v[i] = *n;
  }
  return PlotRangeValues{v[0], v[1], v[2], v[3], v[4], v[5]};
}

bool RangeOk(Workspace& ws) {
  const auto range = ReadPlotRange(ws.range.Text1);
  if (!range) {
    ShowInvalidEntry(ws.prompts, "Invalid Range Value!");
    return false;
  }
  ws.view.PlotRange = *range;
  ws.range.AcceptedText = ws.range.Text1;
  ws.range.AcceptedCheck = ws.range.Check1;
  return true;
}

bool FullRange(Workspace& ws) {
  std::array<std::string, 6> texts;
  for (int axis = 0; axis < 3; ++axis) {
    const std::string& divs = ws.axis.Div[1 + axis];
    const auto n = ReadStrict(divs);
    if (!n) return false;
    texts[2 * axis] = GeneralNumberText(-*n);
    texts[2 * axis + 1] = divs;
  }
  const auto range = ReadPlotRange(texts);
  if (!range) return false;
  ws.view.FullRangeOn = true;
  ws.range.Text1 = texts;
  ws.view.PlotRange = *range;
  return true;
}

void FullRangeClicked(Workspace& ws, bool ticked) {
  ws.range.Check1 = ticked;
  if (ticked) {
    ws.view.FullRangeOn = true;
    FullRange(ws);
  } else {
    ws.view.FullRangeOn = false;
  }
}

void RangeLoad(Workspace& ws) {
  ws.range.AcceptedText = ws.range.Text1;
  ws.range.AcceptedCheck = ws.range.Check1;
  FullRange(ws);
  RangeOk(ws);
}

void RangeCancel(Workspace& ws) {
  ws.range.Text1 = ws.range.AcceptedText;
  if (ws.range.Check1 != ws.range.AcceptedCheck) FullRangeClicked(ws, ws.range.AcceptedCheck);
}

bool RangeSpin(Workspace& ws, int field, int step) {
  std::string& text = ws.range.Text1.at(static_cast<std::size_t>(field));
  const auto n = ReadStrict(text);
  if (!n) {
    ShowInvalidEntry(ws.prompts, "Invalid Range Value!");
    return false;
  }
  text = GeneralNumberText(*n + step);
  return true;
}

}  // namespace curvella
