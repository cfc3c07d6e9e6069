#pragma once
// The draw settings panel under the formula list, without its widgets: it
// shows the selected slot's style in that slot's dimension and writes the
// fields the user changed into the selected slot and every marked one.
#include <array>
#include <functional>
#include <string>

#include "base/colour.h"
#include "base/prompts.h"
#include "plot/plot_slice.h"
#include "plot/settings/draw_setup_model.h"
#include "plot/settings/style_schemes.h"

namespace curvella {

inline constexpr const char* QualityRangeText = "Invalid value for Quality! It should be an integer between 1 to 1000.";
inline constexpr const char* InvalidDrawSettingText = "Invalid draw setting value!";
inline constexpr const char* SettingLabel2D = " 2D Draw Setting ";
inline constexpr const char* SettingLabel3D = " 3D Draw Setting ";

// The colour marks of a row: EqColor for a solid style, else the half
// marks EqColorG1 (Color2) above EqColorG2 (Color1).
struct ColourMarks {
  bool solid = true;
  Colour colour1 = 0;
  Colour colour2 = 0;
  bool operator==(const ColourMarks&) const = default;
};
ColourMarks ColourMarksOf(const DrawAtt& att);

// 3D for slots holding z= or implicit 3D equations, and for slots whose
// kind cannot be read.
bool SlotIs3D(const EquationTable& table, int slot);

class SettingsPanelModel {
 public:
  // Changes go to the selected row and the rows marked in the formula list.
  // The prompts show a refused value at once, before the focus returns.
  SettingsPanelModel(const PlotSlice& p, Prompts& prompts);

  struct Fields {
    std::string SettingLabel = SettingLabel2D;
    std::string QualityText = "100";
    int QualitySliderMin = 10, QualitySliderMax = 500, QualitySliderTick = 20;
    int QualitySlider = 100;
    std::array<Colour, 2> ColorBox{0, 0};
    bool SecondBoxCrossed = false;    // white with a cross: second colour unused
    int ColorCombo = ColorModeSolid;  // entry 1-8, 0 for none
    int LineCombo = 1;                // entry 1-9, 0 for none
    int DrawComboCount = 2;
    int DrawCombo = DrawLines;  // position, -1 for none
  };

  // A row's marks changed; the window shows them in the formula list.
  std::function<void(int slot, const ColourMarks&)> marksChanged;
  // A save failed: the focus goes into QualityText.
  std::function<void()> focusQualityText;

  const Fields& fields() const { return f_; }
  bool QualityChanged() const { return qualityChanged_; }

  void UpdateSettingFrame();
  bool SaveSettingFrame();

  // Panel events.
  void QualityTextChanged(const std::string& text);
  void QualityLostFocus() { SaveSettingFrame(); }
  void QualitySliderReleased(int value);
  void QualityCommand(DrawPreset preset);
  // The colour dialog's choice for ColorBox(k).
  void ColorBoxClicked(int k, Colour chosen);
  void ColorComboClicked(int entry);
  void LineComboClicked(int entry);
  void DrawComboClicked(int position);
  void ComplexityCheckClicked(bool horizontally, bool vertically);

 private:
  void SetDimension(bool mode3d);
  bool SaveSlot(int slot, std::string& failure);
  void ApplyGradientToBoxes();
  void ShowMarks(int slot);

  PlotSlice p_;
  Prompts& prompts_;
  Fields f_;
  bool qualityChanged_ = false, colorChanged_ = false, sizeChanged_ = false, drawChanged_ = false;
  bool guard_ = false;
};

}  // namespace curvella
