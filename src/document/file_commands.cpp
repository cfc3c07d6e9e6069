/*
 * Gathers the document that Save writes and takes the axis values of an opened file back in.
 * CollectEquationDocument rebuilds each shown box from its stored line and passes a copy of the
 * axis list through WithViewOnShow, so saving leaves the slice's own list unchanged.
 * ApplyAxisSetup goes the other way, from file values to list to settings.
 */
#include "document/file_commands.h"

#include <algorithm>
#include <cctype>

#include "base/numbers.h"

#include "document/apply_document.h"
#include "document/box_markup.h"

namespace curvella {

std::string FileNamePanelText(std::string_view name) { return "File Name:  " + std::string(name); }

std::optional<std::string> DroppedEquationFile(const std::vector<std::string>& paths) {
  if (paths.size() != 1) return std::nullopt;
  const std::string& path = paths.front();
  const std::string suffix = std::string(".") + EquationFileSuffix;
  // A path that is nothing but the suffix is refused, and the subtraction from path.end() below
  // cannot reach before the start.
  if (path.size() <= suffix.size()) return std::nullopt;
  const bool named = std::equal(
      suffix.begin(), suffix.end(), path.end() - static_cast<std::ptrdiff_t>(suffix.size()), [](char a, char b) {
        // The casts matter because tolower is undefined for a negative char other than EOF.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
      });
  if (!named) return std::nullopt;
  return path;
}

std::optional<EquationDocument> CollectEquationDocument(const DocumentSlice& slice) {
  EquationDocument doc;
  for (int k = 0; k < FormulaBoxCount; ++k) {
    const BoxRecord& box = slice.equations.boxes[k];
    if (!box.shown) continue;
    std::optional<BoxContent> content = FillFormulaBox(box.storedLine);
    // One unreadable line fails the whole collection, so a document that lacks a shown box is not
    // handed on.
    if (!content) return std::nullopt;
    doc.Boxes.push_back(
        BoxEntry{std::move(*content), DrawAttBlock{DrawAttToFile(box.style2D), DrawAttToFile(box.style3D)}});
  }
  AxisAttList att = slice.axisAtt;
  // An entry still holding monostate was never filled; only when that holds for the entire list is
  // a snapshot taken.
  const bool neverTaken = std::all_of(att.begin(), att.end(),
                                      [](const AxisAttValue& v) { return std::holds_alternative<std::monostate>(v); });
  if (neverTaken) SnapshotAxisAtt(slice.axis, AxisSnapshot::Ok, att);
  std::vector<std::string>& values = doc.AxisSetup.emplace();
  for (const AxisAttValue& v : WithViewOnShow(att, slice.axis, slice.zoomScale)) values.push_back(AxisAttText(v));
  return doc;
}

AxisAttList WithViewOnShow(AxisAttList att, const AxisSettings& axis, double zoomScale) {
  att[CenterXAtt] = axis.centerX;
  att[CenterYAtt] = axis.centerY;
  att[CenterZAtt] = axis.centerZ;
  // A unit text of 2 at zoom 1.5 is stored as 3. At zoom 1 the list's entries are left untouched.
  if (zoomScale != 1)
    for (int k = AllUnitsAtt; k <= ZUnitsAtt; ++k)
      att[k] = GeneralNumberText(ReadLenient(axis.scaleText[k]) * zoomScale);
  return att;
}

void ApplyAxisSetup(const std::vector<std::string>& values, AxisAttList& att, AxisSettings& axis) {
  // Values beyond the end of the list are ignored.
  for (std::size_t k = 0; k < values.size() && k < att.size(); ++k) att[k] = values[k];
  LoadCurrentAtt(att, axis);
}

}  // namespace curvella
