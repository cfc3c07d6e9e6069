#include "view/axis_center_settings.h"

#include <optional>

#include "base/numbers.h"
#include "app/workspace.h"

namespace curvella {

namespace {

void ShowCenterFault(Workspace& ws) {
  ws.prompts.Message("Invalid Center Coordinate or Zoom Factor!", "Curvella", PromptIcon::None);
}

}  // namespace

bool AxisCenterOk(Workspace& ws, AxisCenterSettings& dialog) {
  const auto f = ReadStrict(dialog.Text4);
  const auto x = ReadStrict(dialog.Text1);
  const auto y = ReadStrict(dialog.Text2);
  const auto z = ReadStrict(dialog.Text3);
  // A factor of 0 would divide by zero.
  if (!f || *f == 0 || !x || !y || !z) {
    ShowCenterFault(ws);
    return false;
  }
  ViewState& v = ws.view;
  v.ZoomScale = *f > 0 ? 1 / *f : -*f;
  if (v.View3D) {
    v.CenterShiftH = *y;
    v.CenterShiftV = -*z;
  } else {
    v.CenterShiftH = *x;
    v.CenterShiftV = -*y;
  }
  ws.axis.AxisCenterX = dialog.Text1;
  ws.axis.AxisCenterY = dialog.Text2;
  ws.axis.AxisCenterZ = dialog.Text3;
  return true;
}

void AxisCenterDefault(AxisCenterSettings& dialog) {
  dialog.Text1 = dialog.Text2 = dialog.Text3 = "0";
  dialog.Text4 = "1";
}

void AxisCenterSpin(AxisCenterSettings& dialog, int value) {
  if (value != -1 && value != 0) {
    dialog.UpDown1 = value;
    dialog.Text4 = std::to_string(value);
    return;
  }
  const int next = ReadLenient(dialog.Text4) >= value ? -2 : 1;
  dialog.UpDown1 = next;
  dialog.Text4 = std::to_string(next);
}

}  // namespace curvella
