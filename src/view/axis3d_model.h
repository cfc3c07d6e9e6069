#pragma once
// The Axis3D Setup dialog without its window: the 3D frame model and the
// angle of the Real World model. Choices act on the view at once.
#include <functional>
#include <string>

#include "view/view_slice.h"

namespace curvella {

class Surface;

// The angle spinner runs from 10 to 90 degrees: below 10 the x and y axes
// of the Real World frame nearly fall onto one line, and 90 is the widest
// angle at which the frame still stands (its heights vanish there).
inline constexpr int Axis3DAngleMin = 10, Axis3DAngleMax = 90;
inline constexpr int Axis3DAngleDefault = 45;

class Axis3DModel {
 public:
  explicit Axis3DModel(ViewSlice v);

  Surface* preview = nullptr;
  std::function<void()> previewDrawn;
  // OK redraws the frame of the main 3D area.
  std::function<void()> redrawMain3D;

  bool realWorld() const { return realWorld_; }  // "Real World Axis"
  bool AngleEnabled() const { return realWorld_; }
  const std::string& angleText() const { return angleText_; }
  int angle() const { return angle_; }

  void Load() { DrawPreview(); }
  // The angle spinner moved to value (kept within its range).
  void AngleChanged(int value);
  // Option1 (true) or Option2 (false) released.
  void OptionReleased(bool realWorld);
  void Default();
  void Ok();

  void DrawPreview();

 private:
  void TakeAngle();

  ViewSlice v_;
  bool realWorld_ = false;
  std::string angleText_ = "45";
  int angle_ = Axis3DAngleDefault;
};

}  // namespace curvella
