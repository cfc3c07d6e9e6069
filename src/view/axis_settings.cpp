#include "view/axis_settings.h"

#include <optional>

#include "base/numbers.h"

namespace curvella {

namespace {

struct CheckEntry {
  int index;
  bool AxisSettings::*field;
};

constexpr CheckEntry FirstChecks[] = {
    {13, &AxisSettings::SameDivisionsCheck}, {14, &AxisSettings::SameUnitCheck},
    {15, &AxisSettings::PI_UnitCheck},       {16, &AxisSettings::Check2},
    {17, &AxisSettings::ShowTicks},          {18, &AxisSettings::ShowTick},
    {19, &AxisSettings::Check1},             {20, &AxisSettings::ShowArrows},
    {21, &AxisSettings::ShowXYLabels},       {22, &AxisSettings::SameLenghtAxis},
};

constexpr CheckEntry SecondChecks[] = {
    {40, &AxisSettings::Check2},         {41, &AxisSettings::ShowTicks},
    {42, &AxisSettings::ShowTick},       {43, &AxisSettings::Check1},
    {44, &AxisSettings::ShowArrows},     {45, &AxisSettings::SameLenghtAxis},
    {46, &AxisSettings::KeepAxisCenter}, {47, &AxisSettings::ShowXYLabels},
};

// The text field behind an entry, or null for entries that are not text.
template <typename Settings>
auto TextField(Settings& s, int index) -> decltype(&s.AxisCenterX) {
  if (index >= 0 && index <= 7) return &s.Div[index];
  if (index == 10) return &s.AxisCenterX;
  if (index == 11) return &s.AxisCenterY;
  if (index == 12) return &s.AxisCenterZ;
  if (index >= 27 && index <= 29) return &s.SizeCombo[index - 27];
  if (index >= 30 && index <= 35) return &s.RangeText[index - 30];
  return nullptr;
}

std::optional<std::string> AsText(const AxisAttValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* n = std::get_if<std::int16_t>(&v)) return std::to_string(*n);
  if (const auto* n = std::get_if<std::int32_t>(&v)) return std::to_string(*n);
  return std::nullopt;
}

std::optional<double> AsNumber(const AxisAttValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return ReadStrict(*s);
  if (const auto* n = std::get_if<std::int16_t>(&v)) return *n;
  if (const auto* n = std::get_if<std::int32_t>(&v)) return *n;
  return std::nullopt;
}

void LoadCheck(const AxisAttValue& v, bool& box) {
  const auto n = AsNumber(v);
  if (n && (*n == 0 || *n == 1)) box = *n == 1;
}

void SnapshotRange(const AxisSettings& s, int first, int last, AxisAttList& att) {
  for (int i = first; i <= last; ++i) {
    if (const std::string* text = TextField(s, i)) att[i] = *text;
  }
  for (const auto& c : FirstChecks)
    if (c.index >= first && c.index <= last) att[c.index] = static_cast<std::int16_t>(s.*c.field);
  for (int i = 23; i <= 26; ++i)
    if (i >= first && i <= last) att[i] = static_cast<std::int32_t>(s.AxisColor[i - 23]);
}

}  // namespace

void SnapshotAxisAtt(const AxisSettings& s, AxisSnapshot which, AxisAttList& att) {
  if (which == AxisSnapshot::FirstLoad) {
    SnapshotRange(s, 0, 29, att);
    return;
  }
  SnapshotRange(s, 0, 35, att);
  for (const auto& c : SecondChecks) att[c.index] = static_cast<std::int16_t>(s.*c.field);
}

void LoadCurrentAtt(const AxisAttList& att, AxisSettings& s) {
  for (int i = 0; i < AxisAttCount; ++i) {
    std::string* field = TextField(s, i);
    if (!field) continue;
    if (auto text = AsText(att[i])) *field = std::move(*text);
  }
  for (const auto& c : FirstChecks) LoadCheck(att[c.index], s.*c.field);
  for (int i = 23; i <= 26; ++i) {
    const auto n = AsNumber(att[i]);
    if (!n) continue;
    if (const auto colour = ToInt32(*n)) s.AxisColor[i - 23] = static_cast<Colour>(*colour);
  }
  for (const auto& c : SecondChecks) LoadCheck(att[c.index], s.*c.field);
}

std::string AxisAttText(const AxisAttValue& value) {
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  if (std::holds_alternative<std::monostate>(value)) return {};
  const auto n = *AsNumber(value);
  return (n >= 0 ? " " : "") + std::to_string(static_cast<std::int64_t>(n)) + " ";
}

}  // namespace curvella
