/*
 * Applies the dialog's choices to the view as they are made. The spinner and the options both set
 * the frame model, pass angleText_ through TakeAngle into the view's ProjAngle and redraw the
 * preview; Ok applies both again and redraws the main area instead.
 */
#include "view/axis3d_model.h"

#include <algorithm>

#include "base/numbers.h"
#include "view/init_axis_param.h"

namespace curvella {

Axis3DModel::Axis3DModel(ViewSlice v) : v_(v) {}

void Axis3DModel::TakeAngle() {
  const auto angle = ReadStrict(angleText_);
  if (!angle) return;
  // The view holds half the shown angle as a 16-bit whole number: 60 is stored as 30. When the
  // conversion fails, the old angle stays.
  if (const auto half = ToInt16(*angle / 2)) v_.view.ProjAngle = *half;
}

void Axis3DModel::AngleChanged(int value) {
  angle_ = std::clamp(value, Axis3DAngleMin, Axis3DAngleMax);
  angleText_ = std::to_string(angle_);
  v_.view.RealWorldAxis = realWorld_;
  TakeAngle();
  DrawPreview();
}

void Axis3DModel::OptionReleased(bool realWorld) {
  realWorld_ = realWorld;
  v_.view.RealWorldAxis = realWorld_;
  TakeAngle();
  DrawPreview();
}

void Axis3DModel::Default() {
  // The model is set even when the spinner already shows 45, so that the
  // view never disagrees with the options shown.
  realWorld_ = false;
  AngleChanged(Axis3DAngleDefault);
}

void Axis3DModel::Ok() {
  TakeAngle();
  v_.view.RealWorldAxis = realWorld_;
  if (redrawMain3D) redrawMain3D();
}

void Axis3DModel::DrawPreview() {
  if (preview == nullptr) return;
  float height = 0, width = 0;
  InitAxisParam(v_, *preview, true, height, width);
  if (previewDrawn) previewDrawn();
}

}  // namespace curvella
