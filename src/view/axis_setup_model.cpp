#include "view/axis_setup_model.h"

#include <cmath>
#include <optional>

#include "base/numbers.h"
#include "base/fault.h"
#include "view/init_axis_param.h"
#include "view/mapping.h"
#include "view/range_settings.h"
#include "app/workspace.h"

namespace curvella {

namespace {

// Sets a flag for a scope and puts back what it was.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = before_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool before_;
};

bool AxisSettings::*CheckField(AxisCheck box) {
  switch (box) {
    case AxisCheck::SameDivisionsCheck: return &AxisSettings::SameDivisionsCheck;
    case AxisCheck::SameUnitCheck: return &AxisSettings::SameUnitCheck;
    case AxisCheck::PI_UnitCheck: return &AxisSettings::PI_UnitCheck;
    case AxisCheck::Check2: return &AxisSettings::Check2;
    case AxisCheck::ShowTicks: return &AxisSettings::ShowTicks;
    case AxisCheck::ShowTick: return &AxisSettings::ShowTick;
    case AxisCheck::Check1: return &AxisSettings::Check1;
    case AxisCheck::ShowArrows: return &AxisSettings::ShowArrows;
    case AxisCheck::ShowXYLabels: return &AxisSettings::ShowXYLabels;
    case AxisCheck::SameLenghtAxis: return &AxisSettings::SameLenghtAxis;
    case AxisCheck::KeepAxisCenter: return &AxisSettings::KeepAxisCenter;
  }
  return &AxisSettings::Check2;
}

bool InSliderRange(int i, double v) {
  return i <= 3 ? v >= DivSliderMin && v <= DivSliderMax : v >= UnitSliderMin && v <= UnitSliderMax;
}

// A quotient or product written to a field; empty when it cannot be computed.
std::optional<std::string> NumberText(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  return GeneralNumberText(v);
}

std::string& CenterField(AxisSettings& a, int axis) {
  return axis == 0 ? a.AxisCenterX : axis == 1 ? a.AxisCenterY : a.AxisCenterZ;
}

}  // namespace

AxisSetupModel::AxisSetupModel(Workspace& ws) : ws_(ws) {}

void AxisSetupModel::Load() {
  ViewState& v = ws_.view;
  v.UnitX = ReadLenient(ws_.axis.Div[5]);
  v.UnitY = ReadLenient(ws_.axis.Div[6]);
  v.UnitZ = ReadLenient(ws_.axis.Div[7]);
  SnapshotAxisAtt(ws_.axis, AxisSnapshot::FirstLoad, ws_.axisAtt);
  init();
}

void AxisSetupModel::init() {
  RefreshAxisPreview(true);
  if (!ws_.axis.SameDivisionsCheck) return;
  const auto divs = ReadStrict(ws_.axis.Div[0]);
  if (!divs) return;
  const double n = std::floor(ws_.view.HalfAxisX / (ws_.view.HalfAxisY / *divs));
  const auto low = NumberText(-n), high = NumberText(n);
  if (!low || !high) return;
  FlagScope g(guard_);
  WriteRange(0, *low);
  WriteRange(1, *high);
}

void AxisSetupModel::InitForMode3D() {
  fields_.Preview3D = ws_.view.View3D;
  init();
}

void AxisSetupModel::RefreshAxisPreview(bool force) {
  if (!(force || visible_) || preview == nullptr) return;
  float height = 0, width = 0;
  InitAxisParam(ws_, *preview, fields_.Preview3D, height, width);
  if (previewDrawn) previewDrawn();
}

void AxisSetupModel::SyncSlider(int i, const std::string& text) {
  const auto v = ReadStrict(text);
  if (!v) return;
  const auto n = ToInt16(*v);
  if (n && InSliderRange(i, *n)) fields_.SliderDiv[i] = *n;
}

void AxisSetupModel::SetDiv(int i, const std::string& text) {
  ws_.axis.Div[i] = text;
  if (!sliderSync_) {
    SyncSlider(i, text);
    RefreshAxisPreview(false);
  }
  if (guard_) return;
  FlagScope g(guard_);
  DivChanged(i);
}

void AxisSetupModel::DivChanged(int i) {
  if (i == 0 || i == 4) {
    const std::string text = ws_.axis.Div[i];
    const auto n = ToInt16(ReadLenient(text));
    for (int j = i + 1; j <= i + 3; ++j) {
      SetDiv(j, text);
      if (n && InSliderRange(j, *n)) fields_.SliderDiv[j] = *n;
    }
  }
  const bool keepRange = i > 3 ? fields_.ChangeUnitKeepRange : fields_.ChangeDivKeepRange;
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
    FlagScope s(sliderSync_);
    fields_.SliderDiv[i] = value;
    SetDiv(i, std::to_string(value));
    if (i == 0)
      for (int j = 1; j <= 3; ++j) fields_.SliderDiv[j] = value;
  }
  RefreshAxisPreview(false);
}

void AxisSetupModel::updateRange() {
  FlagScope g(guard_);
  const AxisSettings& a = ws_.axis;
  const ViewState& v = ws_.view;
  const double ratio = fields_.Preview3D ? 1.0 : v.HalfAxisX / v.HalfAxisY;
  const std::string* centres[] = {&a.AxisCenterX, &a.AxisCenterY, &a.AxisCenterZ};
  for (int axis = 0; axis < 3; ++axis) {
    const auto centre = ReadStrict(*centres[axis]);
    const auto unit = ReadStrict(a.Div[5 + axis]);
    const auto divs = ReadStrict(a.Div[1 + axis]);
    if (!centre || !unit || !divs) continue;
    const double half = (axis == 0 ? ratio : 1.0) * *unit * *divs * v.ZoomScale;
    const auto low = NumberText(*centre - half), high = NumberText(*centre + half);
    if (low) WriteRange(2 * axis, *low);
    if (high) WriteRange(2 * axis + 1, *high);
  }
}

void AxisSetupModel::updateDiv() {
  FlagScope g(guard_);
  for (int axis = 0; axis < 3; ++axis) {
    const auto low = ReadStrict(ws_.axis.RangeText[2 * axis]);
    const auto high = ReadStrict(ws_.axis.RangeText[2 * axis + 1]);
    const auto unit = ReadStrict(ws_.axis.Div[5 + axis]);
    if (!low || !high || !unit) continue;
    if (const auto text = NumberText((*high - *low) / *unit / 2)) SetDiv(1 + axis, *text);
  }
}

void AxisSetupModel::updateUnit() {
  FlagScope g(guard_);
  for (int axis = 0; axis < 3; ++axis) {
    const auto low = ReadStrict(ws_.axis.RangeText[2 * axis]);
    const auto high = ReadStrict(ws_.axis.RangeText[2 * axis + 1]);
    const auto divs = ReadStrict(ws_.axis.Div[1 + axis]);
    if (!low || !high || !divs) continue;
    if (const auto text = NumberText((*high - *low) / *divs / 2)) SetDiv(5 + axis, *text);
  }
}

void AxisSetupModel::WriteRange(int i, const std::string& text) { SetRangeText(i, text); }

void AxisSetupModel::SetRangeText(int i, const std::string& text) {
  ws_.axis.RangeText[i] = text;
  if (!visible_ || guard_) return;
  const auto range = ReadPlotRange(ws_.axis.RangeText);
  if (!range) return;
  FlagScope g(guard_);
  const double low[] = {range->XMin, range->YMin, range->ZMin};
  const double high[] = {range->XMax, range->YMax, range->ZMax};
  for (int axis = 0; axis < 3; ++axis)
    if (const auto mid = NumberText((low[axis] + high[axis]) / 2)) CenterField(ws_.axis, axis) = *mid;

  SetCheck(AxisCheck::SameDivisionsCheck, false);
  if (!fields_.RangeUnitOption) {
    for (int axis = 0; axis < 3; ++axis) {
      const auto unit = ReadStrict(ws_.axis.Div[5 + axis]);
      if (!unit) continue;
      if (const auto t = NumberText((high[axis] - low[axis]) / 2 / *unit)) SetDiv(1 + axis, *t);
    }
  } else {
    SetCheck(AxisCheck::SameUnitCheck, false);
    for (int axis = 0; axis < 3; ++axis) {
      const auto divs = ReadStrict(ws_.axis.Div[1 + axis]);
      if (!divs) continue;
      if (const auto t = NumberText((high[axis] - low[axis]) / 2 / *divs)) SetDiv(5 + axis, *t);
    }
  }
  RefreshAxisPreview(false);
}

void AxisSetupModel::SetCenter(int axis, const std::string& text) {
  CenterField(ws_.axis, axis) = text;
  RefreshAxisPreview(false);
}

void AxisSetupModel::StepCenter(int axis, int delta) {
  const auto v = ReadStrict(CenterField(ws_.axis, axis));
  if (!v) return;
  if (const auto text = NumberText(*v + delta)) SetCenter(axis, *text);
}

void AxisSetupModel::StepRange(int i, int delta) {
  const auto v = ReadStrict(ws_.axis.RangeText[i]);
  if (!v) return;
  if (const auto text = NumberText(*v + delta)) SetRangeText(i, *text);
}

bool AxisSetupModel::Check(AxisCheck box) const { return ws_.axis.*CheckField(box); }

void AxisSetupModel::SetCheck(AxisCheck box, bool value) {
  bool& field = ws_.axis.*CheckField(box);
  if (field == value) return;
  field = value;
  CheckClicked(box);
}

void AxisSetupModel::CheckClicked(AxisCheck box) {
  AxisSettings& a = ws_.axis;
  switch (box) {
    case AxisCheck::SameDivisionsCheck:
      if (guard_) return;
      updateRange();
      break;
    case AxisCheck::SameUnitCheck:
      if (a.SameUnitCheck)
        for (int j = 5; j <= 7; ++j) SetDiv(j, a.Div[4]);
      if (guard_) return;
      break;
    case AxisCheck::PI_UnitCheck:
      // The x unit is put back when the box is cleared.
      if (a.PI_UnitCheck) {
        rememberedUnit_ = a.Div[5];
        SetDiv(5, GeneralNumberText(StoredPi));
      } else {
        SetDiv(5, rememberedUnit_);
      }
      break;
    case AxisCheck::Check2:
      if (!a.Check2)
        for (AxisCheck d : {AxisCheck::ShowXYLabels, AxisCheck::ShowArrows, AxisCheck::ShowTicks, AxisCheck::ShowTick})
          SetCheck(d, false);
      break;
    default:
      break;
  }
  RefreshAxisPreview(false);
}

void AxisSetupModel::SetAxisColor(int k, Colour colour) {
  ws_.axis.AxisColor[k] = colour;
  RefreshAxisPreview(false);
}

void AxisSetupModel::SetSizeCombo(int k, const std::string& text) {
  ws_.axis.SizeCombo[k] = text;
  RefreshAxisPreview(false);
}

void AxisSetupModel::SetAxisFont(const FontSpec& font) {
  ws_.axis.AxisFont = font;
  RefreshAxisPreview(false);
}

void AxisSetupModel::SetPreview3D(bool mode3d) {
  fields_.Preview3D = mode3d;
  RefreshAxisPreview(false);
}

void AxisSetupModel::SetOption(bool Fields::*option, bool value) {
  fields_.*option = value;
  RefreshAxisPreview(false);
}

bool AxisSetupModel::Ok() {
  AxisSettings& a = ws_.axis;
  bool valid = true;
  for (const std::string* centre : {&a.AxisCenterX, &a.AxisCenterY, &a.AxisCenterZ}) {
    const auto v = ReadStrict(*centre);
    valid = valid && v && std::isfinite(ToSingle(*v));
  }
  for (int i = 1; i <= 3; ++i) {
    const auto divs = ReadStrict(a.Div[i]);
    valid = valid && divs && *divs != 0;
  }
  if (!valid) {
    ShowInvalidEntry(ws_.prompts, InvalidCoordinatesText);
    return false;
  }
  ViewState& v = ws_.view;
  v.UnitX = ReadLenient(a.Div[5]);
  v.UnitY = ReadLenient(a.Div[6]);
  v.UnitZ = ReadLenient(a.Div[7]);
  if (visible_) {
    visible_ = false;
    if (redrawBothAreas) redrawBothAreas();
  }
  FullRange(ws_);
  SnapshotAxisAtt(a, AxisSnapshot::Ok, ws_.axisAtt);
  return true;
}

void AxisSetupModel::Cancel() {
  LoadCurrentAtt();
  visible_ = false;
}

void AxisSetupModel::LoadCurrentAtt() {
  FlagScope g(guard_);
  const bool piBefore = ws_.axis.PI_UnitCheck;
  const std::string unitBefore = ws_.axis.Div[5];
  curvella::LoadCurrentAtt(ws_.axisAtt, ws_.axis);
  if (!piBefore && ws_.axis.PI_UnitCheck) rememberedUnit_ = unitBefore;
  for (int i = 0; i < 8; ++i) SyncSlider(i, ws_.axis.Div[i]);
  RefreshAxisPreview(false);
}

void AxisSetupModel::Default() {
  const AxisSetupTab tab = fields_.SelectedTab;
  ws_.axis = AxisSettings{};
  fields_ = Fields{};
  rememberedUnit_ = ws_.axis.Div[5];
  Load();
  fields_.SelectedTab = tab;
}

std::string AxisSetupModel::CenterLabelText() const {
  const AxisSettings& a = ws_.axis;
  std::string text = "Center = (";
  for (const std::string* part : {&a.AxisCenterX, &a.AxisCenterY, &a.AxisCenterZ}) text.append(*part).append(",");
  text.back() = ')';
  return text;
}

}  // namespace curvella
