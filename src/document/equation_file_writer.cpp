/*
 * Turns a document into file bytes: each box line with its optional style block, then the axis
 * setup, then the sliders. The helpers append to one shared string, and when a check finds
 * something that would not read back, WriteEquationFile returns empty and drops the partial text.
 * Several checks mirror the reader's limits and keywords.
 */
#include "document/equation_file_writer.h"

#include <algorithm>
#include <cmath>

#include "document/box_markup.h"
#include "document/file_keywords.h"
#include "document/slider_trailer.h"
#include "document/table_name.h"

namespace curvella {

namespace {

bool IsStorableLine(std::string_view line) {
  if (line.size() > MaxLineLength) return false;
  return std::none_of(line.begin(), line.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b < 0x20 && b != '\t') || b == 0x7F;
  });
}

bool IsStorableTable(const TableBox& table) {
  if (table.Points.empty() || table.Points.size() > MaxTablePoints) return false;
  if (TableNameSeparatorIn(table.Name)) return false;
  return std::all_of(table.Points.begin(), table.Points.end(),
                     [](const TablePoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

std::optional<std::string> StoredLineOf(const BoxContent& box) {
  // Tables are checked before the markup is built, while their coordinates are still numbers.
  if (const auto* table = std::get_if<TableBox>(&box); table && !IsStorableTable(*table)) return std::nullopt;
  std::string line = BoxMarkup(box);
  // A leading # would make the reader take the equation for a table.
  if (std::holds_alternative<EquationBox>(box) && !line.empty() && line.front() == '#') return std::nullopt;
  // A box line equal to a block's opening line would be read as that block.
  if (line == DrawAttStart || line == AxisSetupStart || !IsStorableLine(line)) return std::nullopt;
  return line;
}

// On false, out already holds the earlier fields, so the caller must discard it.
bool AppendRecord(const StoredDrawAtt& record, std::string& out) {
  for (std::size_t field = 0; field < DrawAttFileFieldCount; ++field) {
    const std::int32_t v = record.Values[field];
    if (v < DrawAttFieldRanges[field].Min || v > DrawAttFieldRanges[field].Max) return false;
    out += FileNumberText(v);
    out += LineEnd;
  }
  return true;
}

bool AppendAxisSetup(const std::vector<std::string>& values, std::string& out) {
  // Fewer values are fine, as the reader stops at BlockEnd; one too many would land on the line it
  // takes for the closing one.
  if (values.size() > static_cast<std::size_t>(AxisAttCount)) return false;
  out += AxisSetupStart;
  out += LineEnd;
  for (const std::string& v : values) {
    // A value equal to BlockEnd would close the list early on reading.
    if (v == BlockEnd || !IsStorableLine(v)) return false;
    out += v;
    out += LineEnd;
  }
  out += BlockEnd;
  out += LineEnd;
  return true;
}

void AppendSliders(const SliderEntries& sliders, std::string& out) {
  out += SlidersStart;
  out += LineEnd;
  for (const SliderEntry& slider : sliders) {
    out += SliderLine(slider);
    out += LineEnd;
  }
  out += BlockEnd;
  out += LineEnd;
}

}  // namespace

// 5 becomes " 5 " and -5 becomes "-5 ": the sign takes the place of the leading blank.
std::string FileNumberText(std::int64_t value) { return (value < 0 ? "" : " ") + std::to_string(value) + " "; }

std::optional<std::string> WriteEquationFile(const EquationDocument& doc) {
  if (doc.Boxes.size() > FormulaBoxCount) return std::nullopt;
  std::string out;
  for (const BoxEntry& box : doc.Boxes) {
    const auto line = StoredLineOf(box.Content);
    if (!line) return std::nullopt;
    out += *line;
    out += LineEnd;
    // With no block written, reading leaves the box's DrawAtt empty again.
    if (!box.DrawAtt) continue;
    out += DrawAttStart;
    out += LineEnd;
    if (!AppendRecord(box.DrawAtt->DrawAtt2D, out) || !AppendRecord(box.DrawAtt->DrawAtt3D, out)) return std::nullopt;
    out += BlockEnd;
    out += LineEnd;
  }
  if (doc.AxisSetup && !AppendAxisSetup(*doc.AxisSetup, out)) return std::nullopt;
  // Without the block before it a reader would take the sliders for boxes.
  if (!doc.Sliders.empty() && !doc.AxisSetup) return std::nullopt;
  if (!doc.Sliders.empty()) AppendSliders(doc.Sliders, out);
  // An empty file does not open.
  if (out.empty()) return std::nullopt;
  return out;
}

}  // namespace curvella
