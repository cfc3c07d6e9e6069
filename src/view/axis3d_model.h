#pragma once
// The Axis3D Setup dialog without its window: the 3D frame model and the
// angle of the Real World model. Choices act on the view at once.
#include <functional>
#include <string>

namespace curvella {

struct Workspace;
class Surface;

// The angle spinner runs from 10 to 90 degrees: below 10 the x and y axes
// of the Real World frame nearly fall onto one line, and 90 is the widest
// angle at which the frame still stands (its heights vanish there).
inline constexpr int Axis3DAngleMin = 10, Axis3DAngleMax = 90;
inline constexpr int Axis3DAngleDefault = 45;

class Axis3DModel {
 public:
  explicit Axis3DModel(Workspace& ws);

  Surface* preview = nullptr;
  std::function<void()> previewDrawn;
  // OK redraws the frame of the main 3D area.
  std::function<void()> redrawMain3D;

  bool Option1() const { return realWorld_; }  // "Real World Axis"
  bool AngleEnabled() const { return realWorld_; }
  const std::string& Text1() const { return text1_; }
  int UpDown1() const { return upDown1_; }

  void Load() { DrawPreview(); }
  void UpDownChanged(int value);
  // Option1 (true) or Option2 (false) released.
  void OptionReleased(bool realWorld);
  void Default();
  void Ok();

  void DrawPreview();

 private:
  void TakeAngle();

  Workspace& ws_;
  bool realWorld_ = false;
  std::string text1_ = "45";
  int upDown1_ = Axis3DAngleDefault;
};

}  // namespace curvella
