/*
 * Moves a document's boxes and axis setup into the workspace, and converts a drawing style between
 * its typed form and the file's integers. ApplyDocument clears and unticks the slots before it
 * fills any, so boxes past the document's last one stay unticked.
 */
#include "document/apply_document.h"

#include "document/box_markup.h"

namespace curvella {

DrawAtt DrawAttFromFile(const StoredDrawAtt& s) {
  const auto& v = s.Values;
  DrawAtt a;
  // The casts narrow without a check and rely on values within DrawAttFieldRanges, which the file
  // reader enforces; a 300 in ColorMode would become 44.
  a.Quality = static_cast<std::int16_t>(v[FileQuality]);
  a.ColorMode = static_cast<std::uint8_t>(v[FileColorMode]);
  a.Color1 = static_cast<Colour>(v[FileColor1]);
  a.Color2 = static_cast<Colour>(v[FileColor2]);
  a.GradAxis = static_cast<std::uint8_t>(v[FileGradAxis]);
  a.DrawWidth = static_cast<std::uint8_t>(v[FileDrawWidth]);
  a.DrawMode = static_cast<std::uint8_t>(v[FileDrawMode]);
  a.Reserved = static_cast<std::uint8_t>(v[FileReserved]);
  return a;
}

StoredDrawAtt DrawAttToFile(const DrawAtt& a) {
  StoredDrawAtt s;
  s.Values[FileQuality] = a.Quality;
  s.Values[FileColorMode] = a.ColorMode;
  s.Values[FileColor1] = static_cast<std::int32_t>(a.Color1);
  s.Values[FileColor2] = static_cast<std::int32_t>(a.Color2);
  s.Values[FileGradAxis] = a.GradAxis;
  s.Values[FileDrawWidth] = a.DrawWidth;
  s.Values[FileDrawMode] = a.DrawMode;
  s.Values[FileReserved] = a.Reserved;
  return s;
}

void ApplyDocument(DocumentSlice slice, const EquationDocument& doc) {
  EquationTable& t = slice.equations;
  for (BoxRecord& box : t.boxes) {
    box.ticked = false;
    box.sourceText.clear();
    box.equation.EqType = EqUnclassified;
    box.equation.Points.clear();
  }
  // Has to come before the fill, since a box without a DRAW_ATT block keeps the styles set here.
  ResetDrawAtt(t);
  for (std::size_t i = 0; i < doc.Boxes.size() && i < static_cast<std::size_t>(FormulaBoxCount); ++i) {
    const BoxEntry& box = doc.Boxes[i];
    BoxRecord& record = t.boxes[i];
    EqSlot& slot = record.equation;
    const CollectedText text = CollectFormulaText(box.Content);
    record.sourceText = text.SourceText;
    record.storedLine = text.StoredLine;
    // A table gets its type and points here; an equation stays EqUnclassified and carries only its
    // text.
    if (const auto* table = std::get_if<TableBox>(&box.Content)) {
      slot.EqType = EqTable;
      slot.Points = table->Points;
    }
    if (box.DrawAtt) {
      record.style2D = DrawAttFromFile(box.DrawAtt->DrawAtt2D);
      record.style3D = DrawAttFromFile(box.DrawAtt->DrawAtt3D);
    }
    record.ticked = true;
  }
  t.CurrentEq = 0;
  if (doc.AxisSetup) {
    AxisAttList att{};
    // A short setup fills only the first entries; the rest stay value-initialized rather than
    // keeping the workspace's former values.
    for (std::size_t k = 0; k < doc.AxisSetup->size() && k < att.size(); ++k) att[k] = (*doc.AxisSetup)[k];
    LoadCurrentAtt(att, slice.axis);
    slice.axisAtt = att;
  }
}

}  // namespace curvella
