/*
 * Carries the typed centre and zoom into the view. AxisCenterOk parses and checks all the fields
 * before its first write, so a refused dialog changes nothing but the fault list. The other two
 * functions edit the dialog alone.
 */
#include "view/axis_center_settings.h"

#include <optional>

#include "base/numbers.h"
#include "view/axis_settings.h"
#include "view/view_state.h"

namespace curvella {

bool AxisCenterOk(ViewState& v, AxisSettings& axis, const AxisCenterSettings& dialog, Faults& faults) {
  const auto f = ReadStrict(dialog.zoomFactor);
  const auto x = ReadStrict(dialog.x);
  const auto y = ReadStrict(dialog.y);
  const auto z = ReadStrict(dialog.z);
  // A factor of 0 would divide by zero.
  if (!f || *f == 0 || !x || !y || !z) {
    faults.push_back({"Invalid Center Coordinate or Zoom Factor!", "Curvella", PromptIcon::None});
    return false;
  }
  // The scale is the inverse of the magnification: 2 gives 0.5, and -2 gives 2.
  v.ZoomScale = *f > 0 ? 1 / *f : -*f;
  if (v.View3D) {
    // In 3D the shifts come from y and z; x reaches only the centre text.
    v.CenterShiftH = *y;
    v.CenterShiftV = -*z;
  } else {
    v.CenterShiftH = *x;
    v.CenterShiftV = -*y;
  }
  axis.centerX = dialog.x;
  axis.centerY = dialog.y;
  axis.centerZ = dialog.z;
  return true;
}

void AxisCenterDefault(AxisCenterSettings& dialog) {
  dialog.x = dialog.y = dialog.z = "0";
  dialog.zoomFactor = "1";
}

void AxisCenterSpin(AxisCenterSettings& dialog, int value) {
  if (value != -1 && value != 0) {
    dialog.zoomSpin = value;
    dialog.zoomFactor = std::to_string(value);
    return;
  }
  // The old factor tells the direction: moving from 1 to 0 gives -2, as 1 >= 0, and moving from -2
  // to -1 gives 1.
  const int next = ReadLenient(dialog.zoomFactor) >= value ? -2 : 1;
  dialog.zoomSpin = next;
  dialog.zoomFactor = std::to_string(next);
}

}  // namespace curvella
