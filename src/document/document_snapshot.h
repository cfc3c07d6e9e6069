#pragma once
// The document as the user would lose it: each box's file line, tick and
// styles, and the axis settings. Comparing two snapshots tells whether the
// document changed since it was opened or saved.
#include <array>
#include <string>
#include <vector>

#include "document/document_slice.h"
#include "document/slider_settings.h"

namespace curvella {

struct BoxSnapshot {
  bool shown = false;
  std::string storedLine;
  std::vector<TablePoint> points;  // exact, whatever the line rounds
  bool ticked = false;
  DrawAtt style2D{};
  DrawAtt style3D{};
  bool operator==(const BoxSnapshot&) const = default;
};

struct DocumentSnapshot {
  std::array<BoxSnapshot, FormulaBoxCount> boxes{};
  AxisAttList axis{};
  // As the file names them; the caller that keeps the sliders fills them in.
  SliderEntries sliders;
  bool operator==(const DocumentSnapshot&) const = default;
};

// Reads each box's storedLine as the record holds it. Hidden boxes count
// only as hidden; a named colour scheme counts by its name, since showing a
// style fills in the scheme's colours.
DocumentSnapshot TakeDocumentSnapshot(const DocumentSlice& slice);

}  // namespace curvella
