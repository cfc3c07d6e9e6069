/*
 * Copies the axis settings into the 51-entry list and back. TextField and the two check box tables
 * tie an index to a field and serve both directions; the colours sit at 23 to 26 and are handled
 * apart, and the font has no entry. Loading changes only fields whose entry can be read and
 * finishes by reading the units again.
 */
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
    {13, &AxisSettings::sameDivisions},  {14, &AxisSettings::sameUnits},  {15, &AxisSettings::piXAxis},
    {16, &AxisSettings::showAxis},       {17, &AxisSettings::showTicks},  {18, &AxisSettings::showTickNumbers},
    {19, &AxisSettings::showGrid},       {20, &AxisSettings::showArrows}, {21, &AxisSettings::showXYLabels},
    {22, &AxisSettings::sameLengthAxes},
};

// Eight boxes have an entry here. keepAxisCenter appears in this table alone, so a FirstLoad
// snapshot does not record it.
constexpr CheckEntry SecondChecks[] = {
    {40, &AxisSettings::showAxis},       {41, &AxisSettings::showTicks},    {42, &AxisSettings::showTickNumbers},
    {43, &AxisSettings::showGrid},       {44, &AxisSettings::showArrows},   {45, &AxisSettings::sameLengthAxes},
    {46, &AxisSettings::keepAxisCenter}, {47, &AxisSettings::showXYLabels},
};

// The text field behind an entry, or null for entries that are not text.
template <typename Settings>
auto TextField(Settings& s, int index) -> decltype(&s.centerX) {
  // The return type follows the constness of Settings, so the same lookup serves saving from
  // constant settings and loading into writable ones.
  if (index >= 0 && index <= 7) return &s.scaleText[index];
  if (index == 10) return &s.centerX;
  if (index == 11) return &s.centerY;
  if (index == 12) return &s.centerZ;
  if (index >= 27 && index <= 29) return &s.sizeText[index - 27];
  if (index >= 30 && index <= 35) return &s.rangeText[index - 30];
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

// Only 0 and 1 count, also when held as text. Another number leaves the box as it is.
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
    if (i >= first && i <= last) att[i] = static_cast<std::int32_t>(s.colour[i - 23]);
}

}  // namespace

void SnapshotAxisAtt(const AxisSettings& s, AxisSnapshot which, AxisAttList& att) {
  // Entries from 30 on keep what the list already held.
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
    // A numeric entry is accepted for a text field: 5 becomes "5".
    if (auto text = AsText(att[i])) *field = std::move(*text);
  }
  for (const auto& c : FirstChecks) LoadCheck(att[c.index], s.*c.field);
  for (int i = 23; i <= 26; ++i) {
    const auto n = AsNumber(att[i]);
    if (!n) continue;
    if (const auto colour = ToInt32(*n)) s.colour[i - 23] = static_cast<Colour>(*colour);
  }
  // Has to follow the first table: with entry 16 at 1 and entry 40 at 0, showAxis ends up false.
  for (const auto& c : SecondChecks) LoadCheck(att[c.index], s.*c.field);
  // Comes after the text loop, since the units are read from scaleText[5-7], which that loop may
  // have replaced.
  ReadUnits(s);
}

void ReadUnits(AxisSettings& axis) {
  for (int i = 0; i < 3; ++i) axis.unit[i] = ReadLenient(axis.scaleText[5 + i]);
}

std::string AxisAttText(const AxisAttValue& value) {
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  if (std::holds_alternative<std::monostate>(value)) return {};
  // Text and empty entries have returned above, so a number is certain here. 5 gives " 5 " and -5
  // gives "-5 ".
  const auto n = *AsNumber(value);
  return (n >= 0 ? " " : "") + std::to_string(static_cast<std::int64_t>(n)) + " ";
}

}  // namespace curvella
