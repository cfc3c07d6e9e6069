/*
 * Applies edits to the axis settings and keeps the dependent fields in step: divisions, units,
 * range, centre, sliders and check boxes. A setter stores its value and then, unless guard_ is
 * set, recomputes the related fields through the other setters; guard_ keeps those writes from
 * starting further rounds. sliderSync_ does the same for slider positions and preview drawings
 * during a slider move. Load, InitForMode3D and Ok each take the copy that Cancel puts back.
 */
#include "view/axis_setup_model.h"

#include <cmath>
#include <optional>

#include "base/fault.h"
#include "base/numbers.h"
#include "view/init_axis_param.h"
#include "view/mapping.h"
#include "view/range_settings.h"

namespace curvella {

namespace {

// Sets a flag for a scope and puts back what it was.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
  // Restoring instead of clearing matters because scopes nest: updateRange opens one on guard_
  // inside that of SetDiv, and the flag must stay set until the outer one ends.
  ~FlagScope() { flag_ = before_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool before_;
};

bool AxisSettings::*CheckField(AxisCheck box) {
  switch (box) {
    case AxisCheck::SameDivisions: return &AxisSettings::sameDivisions;
    case AxisCheck::SameUnits: return &AxisSettings::sameUnits;
    case AxisCheck::PiXAxis: return &AxisSettings::piXAxis;
    case AxisCheck::ShowAxis: return &AxisSettings::showAxis;
    case AxisCheck::ShowTicks: return &AxisSettings::showTicks;
    case AxisCheck::ShowTickNumbers: return &AxisSettings::showTickNumbers;
    case AxisCheck::ShowGrid: return &AxisSettings::showGrid;
    case AxisCheck::ShowArrows: return &AxisSettings::showArrows;
    case AxisCheck::ShowXYLabels: return &AxisSettings::showXYLabels;
    case AxisCheck::SameLengthAxes: return &AxisSettings::sameLengthAxes;
    case AxisCheck::KeepAxisCenter: return &AxisSettings::keepAxisCenter;
  }
  return &AxisSettings::showAxis;
}

// Indices 0 to 3 are division counts and 4 to 7 units, in the order of scaleText.
bool InSliderRange(int i, double v) {
  return i <= 3 ? v >= DivSliderMin && v <= DivSliderMax : v >= UnitSliderMin && v <= UnitSliderMax;
}

// A quotient or product written to a field; empty when it cannot be computed.
std::optional<std::string> NumberText(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  return GeneralNumberText(v);
}

std::string& CenterField(AxisSettings& a, int axis) {
  return axis == 0 ? a.centerX : axis == 1 ? a.centerY : a.centerZ;
}

}  // namespace

AxisSetupModel::AxisSetupModel(ViewSlice v) : v_(v) {}

// The units come first so that the preview drawn by init has them in the view. The Cancel copy
// comes last and therefore includes the range fields that init writes.
void AxisSetupModel::Load() {
  TakeUnits();
  SnapshotAxisAtt(v_.axis, AxisSnapshot::FirstLoad, v_.axisAtt);
  init();
  RememberForCancel();
}

void AxisSetupModel::RememberForCancel() {
  opened_ = {v_.view, v_.axis, v_.axisAtt, v_.range, fields_, rememberedUnit_};
}

// SetDiv reads typed units only into the axis settings; this step carries them over to the view.
void AxisSetupModel::TakeUnits() {
  ReadUnits(v_.axis);
  v_.view.UnitX = v_.axis.unit[0];
  v_.view.UnitY = v_.axis.unit[1];
  v_.view.UnitZ = v_.axis.unit[2];
}

void AxisSetupModel::init() {
  // Forced, because the dialog may not be visible yet and the half axes are needed below.
  RefreshAxisPreview(true);
  if (!v_.axis.sameDivisions) return;
  const auto divs = ReadStrict(v_.axis.scaleText[0]);
  if (!divs) return;
  // The number of whole divisions on the x half axis. With half axes of 200 and 100 and 5
  // divisions, one division is 20 pixels, n is 10 and the x range becomes -10 to 10.
  const double n = std::floor(v_.view.HalfAxisX / (v_.view.HalfAxisY / *divs));
  const auto low = NumberText(-n), high = NumberText(n);
  if (!low || !high) return;
  // Without the guard, writing a range field in a visible dialog would recompute centres and
  // divisions from it.
  FlagScope g(guard_);
  WriteRange(0, *low);
  WriteRange(1, *high);
}

void AxisSetupModel::InitForMode3D() {
  // Taken before init, unlike in Load, so Cancel also undoes the change of preview mode and what
  // init writes.
  RememberForCancel();
  fields_.preview3D = v_.view.View3D;
  init();
}

void AxisSetupModel::RefreshAxisPreview(bool force) {
  // force overrides a hidden dialog but not a missing preview surface.
  if (!(force || visible_) || preview == nullptr) return;
  float height = 0, width = 0;
  InitAxisParam(v_, *preview, fields_.preview3D, height, width);
  if (previewDrawn) previewDrawn();
}

// Text that is no number or lies outside the slider's range leaves the slider where it was; the
// typed text is kept all the same.
void AxisSetupModel::SyncSlider(int i, const std::string& text) {
  const auto v = ReadStrict(text);
  if (!v) return;
  const auto n = ToInt16(*v);
  if (n && InSliderRange(i, *n)) fields_.slider[i] = *n;
}

void AxisSetupModel::SetDiv(int i, const std::string& text) {
  v_.axis.scaleText[i] = text;
  // Only 5 to 7 hold the units of single axes. Entry 4 reaches them through DivChanged, which
  // copies it by calling SetDiv for each.
  if (i > 4) ReadUnits(v_.axis);
  if (!sliderSync_) {
    SyncSlider(i, text);
    RefreshAxisPreview(false);
  }
  // Writes made by another recalculation end here, with text, slider and preview already updated.
  if (guard_) return;
  FlagScope g(guard_);
  DivChanged(i);
}

void AxisSetupModel::DivChanged(int i) {
  // The shared entry is copied to the three that follow it: 0 to 1-3 and 4 to 5-7.
  if (i == 0 || i == 4) {
    const std::string text = v_.axis.scaleText[i];
    const auto n = ToInt16(ReadLenient(text));
    for (int j = i + 1; j <= i + 3; ++j) {
      SetDiv(j, text);
      // Set here as well, because SetDiv leaves the sliders alone while sliderSync_ is set.
      if (n && InSliderRange(j, *n)) fields_.slider[j] = *n;
    }
  }
  // Half a range is unit times divisions, so one of the three has to give way. By default the
  // range follows; if it is to be kept, new units change the divisions and new divisions change
  // the units.
  const bool keepRange = i > 3 ? fields_.unitsKeepRange : fields_.divisionsKeepRange;
  if (!keepRange) {
    updateRange();
  } else if (i > 3) {
    updateDiv();
  } else {
    updateUnit();
  }
}

void AxisSetupModel::MoveSlider(int i, int value) {
  {
    // Holds back the preview in each SetDiv this move sets off, so that the call after the block
    // draws once for all fields.
    FlagScope s(sliderSync_);
    fields_.slider[i] = value;
    SetDiv(i, std::to_string(value));
    if (i == 0)
      for (int j = 1; j <= 3; ++j) fields_.slider[j] = value;
  }
  RefreshAxisPreview(false);
}

void AxisSetupModel::updateRange() {
  FlagScope g(guard_);
  const AxisSettings& a = v_.axis;
  const ViewState& v = v_.view;
  // On the flat sheet x covers more or less than y according to the shape of the area; the 3D
  // preview uses the same extent for all axes.
  const double ratio = fields_.preview3D ? 1.0 : v.HalfAxisX / v.HalfAxisY;
  const std::string* centres[] = {&a.centerX, &a.centerY, &a.centerZ};
  for (int axis = 0; axis < 3; ++axis) {
    const auto centre = ReadStrict(*centres[axis]);
    const auto unit = ReadStrict(a.scaleText[5 + axis]);
    const auto divs = ReadStrict(a.scaleText[1 + axis]);
    if (!centre || !unit || !divs) continue;
    // With centre 1, unit 2, 5 divisions, zoom 1 and ratio 1.5, half is 15 for x and its range
    // becomes -14 to 16; y with the same entries gets half 10 and runs from -9 to 11.
    const double half = (axis == 0 ? ratio : 1.0) * *unit * *divs * v.ZoomScale;
    const auto low = NumberText(*centre - half), high = NumberText(*centre + half);
    if (low) WriteRange(2 * axis, *low);
    if (high) WriteRange(2 * axis + 1, *high);
  }
}

void AxisSetupModel::updateDiv() {
  FlagScope g(guard_);
  for (int axis = 0; axis < 3; ++axis) {
    const auto low = ReadStrict(v_.axis.rangeText[2 * axis]);
    const auto high = ReadStrict(v_.axis.rangeText[2 * axis + 1]);
    const auto unit = ReadStrict(v_.axis.scaleText[5 + axis]);
    if (!low || !high || !unit) continue;
    // A range of -10 to 10 with unit 2 gives 5 divisions. A unit of 0 gives no finite result and
    // leaves the field as it is.
    if (const auto text = NumberText((*high - *low) / *unit / 2)) SetDiv(1 + axis, *text);
  }
}

void AxisSetupModel::updateUnit() {
  FlagScope g(guard_);
  for (int axis = 0; axis < 3; ++axis) {
    const auto low = ReadStrict(v_.axis.rangeText[2 * axis]);
    const auto high = ReadStrict(v_.axis.rangeText[2 * axis + 1]);
    const auto divs = ReadStrict(v_.axis.scaleText[1 + axis]);
    if (!low || !high || !divs) continue;
    // A range of -10 to 10 with 4 divisions gives a unit of 2.5. SetDiv also refreshes the numeric
    // units for these indices.
    if (const auto text = NumberText((*high - *low) / *divs / 2)) SetDiv(5 + axis, *text);
  }
}

void AxisSetupModel::WriteRange(int i, const std::string& text) { SetRangeText(i, text); }

void AxisSetupModel::SetRangeText(int i, const std::string& text) {
  v_.axis.rangeText[i] = text;
  // Programmatic writes and those to a hidden dialog only store the text; an edit by the user goes
  // on to derive the other fields.
  if (!visible_ || guard_) return;
  const auto range = ReadPlotRange(v_.axis.rangeText);
  if (!range) return;
  FlagScope g(guard_);
  const double low[] = {range->XMin, range->YMin, range->ZMin};
  const double high[] = {range->XMax, range->YMax, range->ZMax};
  for (int axis = 0; axis < 3; ++axis)
    if (const auto mid = NumberText((low[axis] + high[axis]) / 2)) CenterField(v_.axis, axis) = *mid;

  // With guard_ set, clearing this box does not call updateRange, which would overwrite the range
  // just typed.
  SetCheck(AxisCheck::SameDivisions, false);
  // An x range of 0 to 20 has centre 10 and half extent 10. With unit 2 that makes 5 divisions;
  // with divisions kept at 4 it makes a unit of 2.5, which may differ between axes, so SameUnits
  // is cleared too.
  if (!fields_.rangeKeepsDivisions) {
    for (int axis = 0; axis < 3; ++axis) {
      const auto unit = ReadStrict(v_.axis.scaleText[5 + axis]);
      if (!unit) continue;
      if (const auto t = NumberText((high[axis] - low[axis]) / 2 / *unit)) SetDiv(1 + axis, *t);
    }
  } else {
    SetCheck(AxisCheck::SameUnits, false);
    for (int axis = 0; axis < 3; ++axis) {
      const auto divs = ReadStrict(v_.axis.scaleText[1 + axis]);
      if (!divs) continue;
      if (const auto t = NumberText((high[axis] - low[axis]) / 2 / *divs)) SetDiv(5 + axis, *t);
    }
  }
  RefreshAxisPreview(false);
}

void AxisSetupModel::SetCenter(int axis, const std::string& text) {
  CenterField(v_.axis, axis) = text;
  RefreshAxisPreview(false);
}

void AxisSetupModel::StepCenter(int axis, int delta) {
  const auto v = ReadStrict(CenterField(v_.axis, axis));
  if (!v) return;
  if (const auto text = NumberText(*v + delta)) SetCenter(axis, *text);
}

void AxisSetupModel::StepRange(int i, int delta) {
  const auto v = ReadStrict(v_.axis.rangeText[i]);
  if (!v) return;
  // Goes through SetRangeText, so a step moves centre and divisions or units just as typing does.
  if (const auto text = NumberText(*v + delta)) SetRangeText(i, *text);
}

bool AxisSetupModel::Check(AxisCheck box) const { return v_.axis.*CheckField(box); }

void AxisSetupModel::SetCheck(AxisCheck box, bool value) {
  bool& field = v_.axis.*CheckField(box);
  // CheckClicked thus runs only on a real change, which keeps the remembered unit from being
  // replaced by pi when the pi box is set twice.
  if (field == value) return;
  field = value;
  CheckClicked(box);
}

// Expects the field to hold its new value already. The two guarded returns also skip the preview,
// which the recalculation in progress draws itself.
void AxisSetupModel::CheckClicked(AxisCheck box) {
  AxisSettings& a = v_.axis;
  switch (box) {
    case AxisCheck::SameDivisions:
      if (guard_) return;
      updateRange();
      break;
    case AxisCheck::SameUnits:
      if (a.sameUnits)
        for (int j = 5; j <= 7; ++j) SetDiv(j, a.scaleText[4]);
      if (guard_) return;
      break;
    case AxisCheck::PiXAxis:
      // The x unit is put back when the box is cleared.
      if (a.piXAxis) {
        // The unit has to be saved before SetDiv overwrites it with pi.
        rememberedUnit_ = a.scaleText[5];
        SetDiv(5, GeneralNumberText(StoredPi));
      } else {
        SetDiv(5, rememberedUnit_);
      }
      break;
    case AxisCheck::ShowAxis:
      // Hiding the axis also clears its labels, arrows, ticks and numbers. Showing it again does
      // not bring them back.
      if (!a.showAxis)
        for (AxisCheck d :
             {AxisCheck::ShowXYLabels, AxisCheck::ShowArrows, AxisCheck::ShowTicks, AxisCheck::ShowTickNumbers})
          SetCheck(d, false);
      break;
    default: break;
  }
  RefreshAxisPreview(false);
}

void AxisSetupModel::SetAxisColor(int k, Colour colour) {
  v_.axis.colour[k] = colour;
  RefreshAxisPreview(false);
}

void AxisSetupModel::SetSizeCombo(int k, const std::string& text) {
  v_.axis.sizeText[k] = text;
  RefreshAxisPreview(false);
}

void AxisSetupModel::SetAxisFont(const FontSpec& font) {
  v_.axis.font = font;
  RefreshAxisPreview(false);
}

void AxisSetupModel::SetPreview3D(bool mode3d) {
  fields_.preview3D = mode3d;
  RefreshAxisPreview(false);
}

void AxisSetupModel::SetOption(bool Fields::*option, bool value) {
  fields_.*option = value;
  RefreshAxisPreview(false);
}

bool AxisSetupModel::Ok(Faults& faults) {
  AxisSettings& a = v_.axis;
  bool valid = true;
  for (const std::string* centre : {&a.centerX, &a.centerY, &a.centerZ}) {
    const auto v = ReadStrict(*centre);
    // A centre must also stay finite in single precision, so a value such as 1e300 is refused.
    valid = valid && v && std::isfinite(ToSingle(*v));
  }
  for (int i = 1; i <= 3; ++i) {
    const auto divs = ReadStrict(a.scaleText[i]);
    // Divisions are used as divisors, so 0 is refused like unreadable text.
    valid = valid && divs && *divs != 0;
  }
  // Nothing has been changed so far, so a refused entry leaves the dialog open with its fields
  // intact.
  if (!valid) {
    faults.push_back(InvalidEntry(InvalidCoordinatesText));
    return false;
  }
  TakeUnits();
  if (visible_) {
    // Cleared before the callback, so that setters called during the redraw no longer draw the
    // preview.
    visible_ = false;
    if (redrawBothAreas) redrawBothAreas();
  }
  FullRange(v_);
  // The list and the Cancel copy come after the redraw and FullRange, so both hold the accepted
  // state.
  SnapshotAxisAtt(a, AxisSnapshot::Ok, v_.axisAtt);
  RememberForCancel();
  return true;
}

void AxisSetupModel::Cancel() {
  visible_ = false;
  // Assigned directly instead of through the setters, so nothing is recomputed or redrawn while
  // the parts are put back.
  v_.view = opened_.view;
  v_.axis = opened_.axis;
  v_.axisAtt = opened_.axisAtt;
  v_.range = opened_.range;
  // The tab stays where the user left it, as a hidden dialog keeps it.
  const AxisSetupTab tab = fields_.tab;
  fields_ = opened_.fields;
  fields_.tab = tab;
  rememberedUnit_ = opened_.rememberedUnit;
}

void AxisSetupModel::LoadCurrentAtt() {
  FlagScope g(guard_);
  const bool piBefore = v_.axis.piXAxis;
  const std::string unitBefore = v_.axis.scaleText[5];
  curvella::LoadCurrentAtt(v_.axisAtt, v_.axis);
  // The list is written straight into the fields and CheckClicked does not run, so the unit to
  // return to when the pi box is cleared has to be remembered here.
  if (!piBefore && v_.axis.piXAxis) rememberedUnit_ = unitBefore;
  // Needed because the texts did not pass through SetDiv, which normally moves the sliders.
  for (int i = 0; i < 8; ++i) SyncSlider(i, v_.axis.scaleText[i]);
  RefreshAxisPreview(false);
}

void AxisSetupModel::Default() {
  const AxisSetupTab tab = fields_.tab;
  v_.axis = AxisSettings{};
  fields_ = Fields{};
  // Load ends by taking a new Cancel copy, so the present one is set aside first.
  const Opened opened = opened_;
  rememberedUnit_ = v_.axis.scaleText[5];
  Load();
  opened_ = opened;  // Cancel still goes back to the opening
  fields_.tab = tab;
}

std::string AxisSetupModel::CenterLabelText() const {
  const AxisSettings& a = v_.axis;
  std::string text = "Center = (";
  // Each part is followed by a comma and the last comma then becomes the bracket: 1, 2 and 3 give
  // "Center = (1,2,3)".
  for (const std::string* part : {&a.centerX, &a.centerY, &a.centerZ}) text.append(*part).append(",");
  text.back() = ')';
  return text;
}

}  // namespace curvella
