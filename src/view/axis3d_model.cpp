#include "view/axis3d_model.h"

#include <algorithm>

#include "base/numbers.h"
#include "view/init_axis_param.h"
#include "app/workspace.h"

namespace curvella {

Axis3DModel::Axis3DModel(Workspace& ws) : ws_(ws) {}

void Axis3DModel::TakeAngle() {
  const auto angle = ReadStrict(text1_);
  if (!angle) return;
  if (const auto half = ToInt16(*angle / 2)) ws_.view.ProjAngle = *half;
}

void Axis3DModel::UpDownChanged(int value) {
  upDown1_ = std::clamp(value, Axis3DAngleMin, Axis3DAngleMax);
  text1_ = std::to_string(upDown1_);
  ws_.view.RealWorldAxis = realWorld_;
  TakeAngle();
  DrawPreview();
}

void Axis3DModel::OptionReleased(bool realWorld) {
  realWorld_ = realWorld;
  ws_.view.RealWorldAxis = realWorld_;
  TakeAngle();
  DrawPreview();
}

void Axis3DModel::Default() {
  // The model is set even when the spinner already shows 45, so that the
  // view never disagrees with the options shown.
  realWorld_ = false;
  UpDownChanged(Axis3DAngleDefault);
}

void Axis3DModel::Ok() {
  TakeAngle();
  ws_.view.RealWorldAxis = realWorld_;
  if (redrawMain3D) redrawMain3D();
}

void Axis3DModel::DrawPreview() {
  if (preview == nullptr) return;
  float height = 0, width = 0;
  InitAxisParam(ws_, *preview, true, height, width);
  if (previewDrawn) previewDrawn();
}

}  // namespace curvella
