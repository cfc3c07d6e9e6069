/*
 * Keeps the settings panel and the slots' style records in step. UpdateSettingFrame compiles the
 * equations to learn the selected slot's dimension, then fills the fields from its record. The
 * slider, colour, line and draw handlers set a field with its changed flag and call
 * SaveSettingFrame, which writes just the flagged fields into the selected and marked slots; typed
 * quality text waits until the focus leaves. Updating and saving share guard_, so a call to either
 * that arrives while one is running does nothing.
 */
#include "plot/settings/settings_panel_model.h"

#include <algorithm>
#include <cmath>

#include "base/fault.h"
#include "base/numbers.h"
#include "language/compiler.h"

namespace curvella {

namespace {

constexpr int CustomEntry = 2;

// The range test comes first, so entry 0 (no scheme) does not reach the array index.
bool IsNamedGradient(int entry) {
  return entry >= 1 && entry <= static_cast<int>(ColorSchemeNames.size()) &&
         SetGradientColors(ColorSchemeNames[entry - 1]).has_value();
}

DrawAtt& RecordOf(const PlotSlice& p, int slot, bool mode3d) {
  BoxRecord& box = p.equations.boxes[slot];
  return mode3d ? box.style3D : box.style2D;
}

}  // namespace

ColourMarks ColourMarksOf(const DrawAtt& att) { return {att.ColorMode == ColorModeSolid, att.Color1, att.Color2}; }

// An index outside the table answers 3D; inside it, a type other than the two 3D ones counts as
// 2D.
bool SlotIs3D(const EquationTable& table, int slot) {
  if (slot < 0 || slot >= FormulaBoxCount) return true;
  const auto type = table.boxes[slot].equation.EqType;
  return type == EqExplicit3D || type == EqImplicit3D;
}

SettingsPanelModel::SettingsPanelModel(const PlotSlice& p, Prompts& prompts) : p_(p), prompts_(prompts) {}

// Also changes the shared View3D. It must run before a record is shown, because the slider limits
// and DrawComboCount set here bound the values taken from it.
void SettingsPanelModel::SetDimension(bool mode3d) {
  p_.view.View3D = mode3d;
  f_.SettingLabel = mode3d ? SettingLabel3D : SettingLabel2D;
  f_.QualitySliderMin = mode3d ? 4 : 10;
  f_.QualitySliderMax = mode3d ? 50 : 500;
  f_.QualitySliderTick = mode3d ? 2 : 20;
  f_.DrawComboCount = mode3d ? 4 : 2;
}

void SettingsPanelModel::ApplyGradientToBoxes() {
  if (!IsNamedGradient(f_.ColorCombo)) return;
  const auto named = SetGradientColors(ColorSchemeNames[f_.ColorCombo - 1]);
  f_.ColorBox = {named->first, named->second};
}

void SettingsPanelModel::ShowMarks(int slot) {
  if (marksChanged && slot >= 0 && slot < FormulaBoxCount)
    marksChanged(slot, ColourMarksOf(RecordOf(p_, slot, SlotIs3D(p_.equations, slot))));
}

void SettingsPanelModel::UpdateSettingFrame() {
  if (guard_) return;
  guard_ = true;
  // Compiling determines EqType, which SlotIs3D reads next.
  CompileEquations(p_.equations, p_.eval, p_.view.View3D, nullptr);
  const int slot = p_.equations.CurrentEq;
  const bool mode3d = SlotIs3D(p_.equations, slot);
  SetDimension(mode3d);
  if (slot >= 0 && slot < FormulaBoxCount) {
    DrawAtt& current = p_.drawAtt.CurrentDrawAtt;
    current = RecordOf(p_, slot, mode3d);
    f_.QualityText = std::to_string(current.Quality);
    f_.QualitySlider = std::clamp<int>(current.Quality, f_.QualitySliderMin, f_.QualitySliderMax);
    // A width or colour mode out of range shows as 0, no entry, instead of being forced to a valid
    // one.
    f_.LineCombo = current.DrawWidth >= 1 && current.DrawWidth <= 9 ? current.DrawWidth : 0;
    f_.ColorBox = {current.Color1, current.Color2};
    f_.ColorCombo = current.ColorMode >= 1 && current.ColorMode <= ColorSchemeNames.size() ? current.ColorMode : 0;
    // The fixed colours go into the record as well, so merely showing a slot can change its stored
    // Color1 and Color2.
    if (IsNamedGradient(f_.ColorCombo)) {
      ApplyGradientToBoxes();
      current.Color1 = f_.ColorBox[0];
      current.Color2 = f_.ColorBox[1];
    }
    // A 2D slot offers two modes, so a stored mode of 3 shows as -1, while the record keeps the 3.
    f_.DrawCombo = current.DrawMode < f_.DrawComboCount ? current.DrawMode : -1;
    RecordOf(p_, slot, mode3d) = current;
    f_.SecondBoxCrossed = f_.ColorCombo == ColorModeSolid;
    ShowMarks(slot);
  }
  guard_ = false;
}

// Edits a working copy of the slot's record and stores it at the very end, so a refused value
// leaves that record untouched. Fields without a changed flag keep the slot's own values, which
// lets marked slots differ in everything the user did not touch.
bool SettingsPanelModel::SaveSlot(int slot, std::string& failure) {
  const bool mode3d = SlotIs3D(p_.equations, slot);
  p_.view.View3D = mode3d;
  DrawAtt& current = p_.drawAtt.CurrentDrawAtt;
  current = RecordOf(p_, slot, mode3d);
  if (qualityChanged_) {
    if (f_.QualityText.empty()) f_.QualityText = "1";
    const auto v = ReadStrict(f_.QualityText);
    // Only whole numbers pass: 12.5 differs from its floor of 12 and is refused.
    if (!v || *v != std::floor(*v) || *v < 1 || *v > 1000) {
      failure = QualityRangeText;
      return false;
    }
    current.Quality = static_cast<std::int16_t>(*v);
    f_.QualitySlider = std::clamp<int>(current.Quality, f_.QualitySliderMin, f_.QualitySliderMax);
  }
  // Set in advance for the three range checks below and cleared once they have passed.
  failure = InvalidDrawSettingText;
  if (colorChanged_) {
    if (f_.ColorCombo < 1 || f_.ColorCombo > static_cast<int>(ColorSchemeNames.size())) return false;
    ApplyGradientToBoxes();
    current.Color1 = f_.ColorBox[0];
    current.Color2 = f_.ColorBox[1];
    current.ColorMode = static_cast<std::uint8_t>(f_.ColorCombo);
  }
  if (sizeChanged_) {
    if (f_.LineCombo < 1 || f_.LineCombo > 9) return false;
    current.DrawWidth = static_cast<std::uint8_t>(f_.LineCombo);
  }
  if (drawChanged_) {
    if (f_.DrawCombo < 0 || f_.DrawCombo >= f_.DrawComboCount) return false;
    current.DrawMode = static_cast<std::uint8_t>(f_.DrawCombo);
  }
  failure.clear();
  RecordOf(p_, slot, mode3d) = current;
  return true;
}

bool SettingsPanelModel::SaveSettingFrame() {
  if (guard_) return true;
  guard_ = true;
  const int selected = p_.equations.CurrentEq;
  std::string failure;
  bool ok = true;
  // Stops at the first refused slot; slots saved before it keep their new values.
  for (int i = 0; i < FormulaBoxCount && ok; ++i) {
    if (i != selected && !p_.equations.boxes[i].marked) continue;
    ok = SaveSlot(i, failure);
    // Every changed row shows its new marks, not only the selected one.
    if (ok) ShowMarks(i);
  }
  // The loop leaves View3D at the last slot's dimension; the panel shows
  // the selected slot's.
  p_.view.View3D = SlotIs3D(p_.equations, selected);
  if (!ok) {
    // Still guarded: the message box takes the focus from QualityText.
    ShowInvalidEntry(prompts_, failure);
    guard_ = false;
    if (focusQualityText) focusQualityText();
    return false;
  }
  guard_ = false;
  // Cleared only after full success, so a refused change is tried again by the next save.
  qualityChanged_ = colorChanged_ = sizeChanged_ = drawChanged_ = false;
  return true;
}

// The flag is set even for unreadable text, so the save can report it. The slider follows readable
// text only and stays within its range: typing 80 for a 3D slot moves it to 50.
void SettingsPanelModel::QualityTextChanged(const std::string& text) {
  f_.QualityText = text;
  qualityChanged_ = true;
  const auto v = ReadStrict(text);
  if (!v) return;
  if (const auto n = ToInt32(*v)) f_.QualitySlider = std::clamp(*n, f_.QualitySliderMin, f_.QualitySliderMax);
}

void SettingsPanelModel::QualitySliderReleased(int value) {
  qualityChanged_ = true;
  f_.QualitySlider = value;
  f_.QualityText = std::to_string(value);
  SaveSettingFrame();
}

void SettingsPanelModel::QualityCommand(DrawPreset preset) {
  // The Draw Setup dialog is modal, so it is never showing here: load it
  // for the selected slot, apply the preset and press its OK.
  DrawSetupModel setup(p_);
  setup.Load();
  setup.ApplyPreset(preset);
  Faults none;  // a preset's values are always accepted
  setup.Ok(none);
  // The setup model was never visible, so its Ok does not refresh the panel; this call does.
  UpdateSettingFrame();
}

void SettingsPanelModel::ColorBoxClicked(int k, Colour chosen) {
  colorChanged_ = true;
  // A new second colour fits only Custom, so Solid and the gradients switch to it. A new first
  // colour breaks only a named gradient: Red-Green becomes Custom, while Solid stays Solid.
  if ((k == 1 && f_.ColorCombo != CustomEntry) || (k == 0 && IsNamedGradient(f_.ColorCombo))) {
    f_.ColorCombo = CustomEntry;
    f_.SecondBoxCrossed = false;
  }
  f_.ColorBox[k] = chosen;
  SaveSettingFrame();
}

void SettingsPanelModel::ColorComboClicked(int entry) {
  colorChanged_ = true;
  f_.ColorCombo = entry;
  // Solid and Custom leave the boxes as they are, so the save stores the colours already shown.
  ApplyGradientToBoxes();
  SaveSettingFrame();
  f_.SecondBoxCrossed = entry == ColorModeSolid;
}

void SettingsPanelModel::LineComboClicked(int entry) {
  sizeChanged_ = true;
  f_.LineCombo = entry;
  SaveSettingFrame();
}

void SettingsPanelModel::DrawComboClicked(int position) {
  drawChanged_ = true;
  f_.DrawCombo = position;
  SaveSettingFrame();
}

// Scan options belong to the calculation modes and not to a slot's style, so no flag or save is
// involved.
void SettingsPanelModel::ComplexityCheckClicked(bool horizontally, bool vertically) {
  p_.modes.ScanHorizontally = horizontally;
  p_.modes.ScanVertically = vertically;
}

}  // namespace curvella
