#pragma once
// The Draw Setup dialog without its window: one slot's style in the
// current dimension, the presets and the checked OK.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "base/colour.h"
#include "base/fault.h"
#include "plot/plot_slice.h"

namespace curvella {

enum class DrawPreset { WireFrame, RenderFast, RenderNice };
inline constexpr std::array<std::string_view, 3> DrawPresetNames{"Wire Frame", "Render Fast", "Render Nice"};

inline constexpr const char* ResolutionNotPositiveText = "The resolution value must be greater than zero.";
// Quality is a 16-bit field.
inline constexpr const char* ResolutionTooLargeText = "The resolution value must not be greater than 32767.";
inline constexpr const char* BadValueTitle = "Bad Value";
inline constexpr int MaxQuality = 32767;

class DrawSetupModel {
 public:
  explicit DrawSetupModel(const PlotSlice& p);

  struct Fields {
    bool Mode3D = false;
    std::string QualityText = "20";
    int QualitySliderMax = 100;
    int QualitySlider = 20;
    int DrawModes = 1;            // selected option, DrawModeCode
    bool SurfaceChoices = false;  // "Polygons", "Polygon + Lines" and "Z" enabled
    int LineCombo = 1;            // entry 1-9
    bool Solid = true;            // else "Gradual"
    std::array<Colour, 2> ColorBox{0, 0};
    bool SecondBoxCrossed = true;  // white with a cross, disabled
    int ColorCombo = 1;            // entry 1-8
    int GradAxis = 1;              // 0 X, 1 Y, 2 Z
  };
  static constexpr int QualitySliderMin = 1;

  // OK of a showing dialog refreshes the panel (UpdateSettingFrame).
  std::function<void()> panelRefresh;

  const Fields& fields() const { return f_; }
  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }

  void Load();
  // Shows the selected slot's record of the current dimension (View3D).
  void LoadDrawAtt();

  void ModeClicked(bool mode3d);
  void SolidClicked();
  void GradualClicked();
  void ColorComboChanged(int entry);
  void DrawModeClicked(int mode) { f_.DrawModes = mode; }
  void LineComboChanged(int entry) { f_.LineCombo = entry; }
  void GradAxisClicked(int axis) { f_.GradAxis = axis; }
  void ColorBoxClicked(int k, Colour colour) { f_.ColorBox[k] = colour; }
  void QualityTextChanged(const std::string& text);
  void QualitySliderChanged(int value);
  void ApplyPreset(DrawPreset preset);

  // Stores the controls into the selected slot; false with a "Bad Value"
  // fault appended.
  bool Ok(Faults& faults);
  void Cancel() { visible_ = false; }

 private:
  void ShowScheme(int entry);
  void SetQuality(int quality);

  PlotSlice p_;
  Fields f_;
  bool visible_ = false;
};

}  // namespace curvella
