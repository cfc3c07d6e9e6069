/*
 * Edits one slot's style on a separate set of fields: Load or LoadDrawAtt fills them from the
 * slot's record, the event methods change them, and Ok checks the quality and writes them back.
 * Solid, ColorCombo, SecondBoxCrossed and the colour boxes depend on each other, so scheme changes
 * go through SolidClicked, GradualClicked and ColorComboChanged. ModeClicked reaches further: it
 * sets the shared View3D at once and reloads from the other record.
 */
#include "plot/settings/draw_setup_model.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "plot/settings/style_schemes.h"

namespace curvella {

namespace {

constexpr Colour White = MakeColour(255, 255, 255);
constexpr int CustomEntry = 2;
constexpr int BlackGreenEntry = 3;

// A CurrentEq outside the table is clamped to the first or last box.
DrawAtt& SelectedRecord(const PlotSlice& p) {
  BoxRecord& box = p.equations.boxes[std::clamp<int>(p.equations.CurrentEq, 0, FormulaBoxCount - 1)];
  return p.view.View3D ? box.style3D : box.style2D;
}

}  // namespace

DrawSetupModel::DrawSetupModel(const PlotSlice& p) : p_(p) {}

// Both combos start at 1 because LoadDrawAtt does not take them from a record whose width or
// colour mode is out of range.
void DrawSetupModel::Load() {
  f_.LineCombo = 1;
  f_.ColorCombo = 1;
  LoadDrawAtt();
}

void DrawSetupModel::LoadDrawAtt() {
  const bool mode3d = p_.view.View3D;
  f_.Mode3D = mode3d;
  f_.SurfaceChoices = mode3d;
  // The dimension's defaults go in first; valid values from the record then replace them.
  if (mode3d) {
    f_.QualitySliderMax = 30;
    f_.GradAxis = 2;
    f_.DrawModes = DrawPolyLine;
    if (f_.Solid) GradualClicked();
  } else {
    f_.QualitySliderMax = 100;
    if (f_.DrawModes >= DrawPolygons) f_.DrawModes = DrawLines;
    if (f_.GradAxis == 2) f_.GradAxis = 1;
    if (!f_.Solid) SolidClicked();
  }
  const DrawAtt& rec = SelectedRecord(p_);
  // Needs the slider maximum set above: a 3D quality of 50 puts the slider at 30 while the text
  // still says 50.
  SetQuality(rec.Quality);
  if (rec.DrawWidth >= 1 && rec.DrawWidth <= 9) f_.LineCombo = rec.DrawWidth;
  // A 2D record holding a surface mode draws points.
  f_.DrawModes = !mode3d && rec.DrawMode >= DrawPolygons ? DrawPoints : std::min<int>(rec.DrawMode, DrawPolyLine);
  ShowScheme(rec.ColorMode);
  f_.ColorBox = {rec.Color1, rec.Color2};
  // A named gradient overrides the record's colours; Solid and Custom keep them.
  if (const auto named = SetGradientColors(ColorSchemeNames[f_.ColorCombo - 1])) {
    f_.ColorBox = {named->first, named->second};
  }
  // Z exists only in 3D, so a 2D record with axis 2 or more shows Y.
  f_.GradAxis = !mode3d && rec.GradAxis >= 2 ? 1 : std::min<int>(rec.GradAxis, 2);
}

// The scheme entry and its option, keeping the colours the boxes hold.
void DrawSetupModel::ShowScheme(int entry) {
  if (entry < 1 || entry > static_cast<int>(ColorSchemeNames.size())) return;
  f_.ColorCombo = entry;
  f_.Solid = entry == ColorModeSolid;
  f_.SecondBoxCrossed = f_.Solid;
}

void DrawSetupModel::SetQuality(int quality) {
  f_.QualityText = std::to_string(quality);
  f_.QualitySlider = std::clamp(quality, QualitySliderMin, f_.QualitySliderMax);
}

void DrawSetupModel::ModeClicked(bool mode3d) {
  p_.view.View3D = mode3d;
  LoadDrawAtt();
}

void DrawSetupModel::SolidClicked() {
  f_.Solid = true;
  f_.SecondBoxCrossed = true;
  f_.ColorCombo = ColorModeSolid;
}

void DrawSetupModel::GradualClicked() {
  f_.Solid = false;
  f_.SecondBoxCrossed = false;
  f_.ColorBox[1] = 0;
  // Solid cannot stay selected beside Gradual, so it becomes Custom; a gradient entry is kept.
  if (f_.ColorCombo == ColorModeSolid) f_.ColorCombo = CustomEntry;
}

// The entry indexes ColorSchemeNames, so it must be 1 to 8.
void DrawSetupModel::ColorComboChanged(int entry) {
  f_.ColorCombo = entry;
  if (entry == ColorModeSolid) {
    SolidClicked();
  } else if (f_.Solid) {
    GradualClicked();
  }
  // Comes last because GradualClicked blanks the second box.
  if (const auto named = SetGradientColors(ColorSchemeNames[entry - 1])) f_.ColorBox = {named->first, named->second};
}

void DrawSetupModel::QualityTextChanged(const std::string& text) {
  f_.QualityText = text;
  const auto v = ReadStrict(text);
  if (!v) return;
  if (const auto n = ToInt32(*v)) f_.QualitySlider = std::clamp(*n, QualitySliderMin, f_.QualitySliderMax);
}

void DrawSetupModel::QualitySliderChanged(int value) {
  f_.QualitySlider = value;
  f_.QualityText = std::to_string(value);
}

void DrawSetupModel::ApplyPreset(DrawPreset preset) {
  // In 2D a preset changes only the quality. Render Nice leaves the slider at its maximum of 100,
  // but the text says 500, and Ok reads the text.
  if (!f_.Mode3D) {
    SetQuality(preset == DrawPreset::WireFrame ? 25 : preset == DrawPreset::RenderFast ? 100 : 500);
    return;
  }
  f_.LineCombo = 1;
  if (preset == DrawPreset::WireFrame) {
    SetQuality(10);
    f_.DrawModes = DrawPolyLine;
    SolidClicked();
    f_.ColorBox[0] = White;
    return;
  }
  SetQuality(preset == DrawPreset::RenderFast ? 10 : 20);
  f_.DrawModes = preset == DrawPreset::RenderFast ? DrawPolyLine : DrawPolygons;
  if (f_.Solid) GradualClicked();
  ColorComboChanged(BlackGreenEntry);
}

bool DrawSetupModel::Ok(Faults& faults) {
  const auto v = ReadStrict(f_.QualityText);
  // A resolution that rounds to 0 would stop the next draw pass at this slot.
  if (!v || RoundHalfEven(*v) < 1) {
    faults.push_back({ResolutionNotPositiveText, BadValueTitle, PromptIcon::Error});
    return false;
  }
  // Keeps the cast to 16 bits below from overflowing.
  if (RoundHalfEven(*v) > MaxQuality) {
    faults.push_back({ResolutionTooLargeText, BadValueTitle, PromptIcon::Error});
    return false;
  }
  DrawAtt& current = p_.drawAtt.CurrentDrawAtt;
  // Starts from the stored record, so a field without a control here would keep its value.
  current = SelectedRecord(p_);
  current.Quality = static_cast<std::int16_t>(RoundHalfEven(*v));
  current.DrawWidth = static_cast<std::uint8_t>(f_.LineCombo);
  current.DrawMode = static_cast<std::uint8_t>(f_.DrawModes);
  current.Color1 = f_.ColorBox[0];
  current.Color2 = f_.ColorBox[1];
  current.ColorMode = static_cast<std::uint8_t>(f_.ColorCombo);
  current.GradAxis = static_cast<std::uint8_t>(f_.GradAxis);
  SelectedRecord(p_) = current;
  // The record is already written when the panel refreshes. A model that was never shown, like the
  // one in QualityCommand, skips this.
  if (visible_) {
    visible_ = false;
    if (panelRefresh) panelRefresh();
  }
  return true;
}

}  // namespace curvella
