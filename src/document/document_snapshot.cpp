/*
 * Copies the shown boxes and the axis settings into a value that can be compared later, with box
 * styles passed through AsShown on the way.
 */
#include "document/document_snapshot.h"

#include "document/file_commands.h"
#include "plot/settings/style_schemes.h"

namespace curvella {

namespace {

// ColorMode 1 picks the first scheme name; 0 or a number past the list leaves the colours in att
// as they are.
DrawAtt AsShown(DrawAtt att) {
  if (att.ColorMode >= 1 && att.ColorMode <= ColorSchemeNames.size())
    if (const auto named = SetGradientColors(ColorSchemeNames[att.ColorMode - 1])) {
      att.Color1 = named->first;
      att.Color2 = named->second;
    }
  return att;
}

}  // namespace

DocumentSnapshot TakeDocumentSnapshot(const DocumentSlice& slice) {
  DocumentSnapshot snapshot;
  for (int k = 0; k < FormulaBoxCount; ++k) {
    const BoxRecord& box = slice.equations.boxes[k];
    // A hidden box keeps the default BoxSnapshot, so text or styles left in it never count as a
    // change.
    if (!box.shown) continue;
    BoxSnapshot& s = snapshot.boxes[k];
    s.shown = true;
    s.storedLine = box.storedLine;
    if (box.equation.EqType == EqTable) s.points = box.equation.Points;
    s.ticked = box.ticked;
    s.style2D = AsShown(box.style2D);
    s.style3D = AsShown(box.style3D);
  }
  SnapshotAxisAtt(slice.axis, AxisSnapshot::Ok, snapshot.axis);
  // A zoom changes what Save writes.
  snapshot.axis = WithViewOnShow(snapshot.axis, slice.axis, slice.zoomScale);
  return snapshot;
}

}  // namespace curvella
