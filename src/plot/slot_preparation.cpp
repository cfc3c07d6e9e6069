#include "plot/slot_preparation.h"

#include <tuple>

#include "language/evaluator.h"
#include "plot/plotters.h"
#include "plot/prepare_colors.h"

namespace curvella {

std::optional<DrawContext> PrepareSlot(const PlotSlice& p, int slot, Surface& target, const WorldPoint3& centre) {
  DrawContext dc = MakeDrawContext(target, p.view, centre);
  DrawAttTables& att = p.drawAtt;
  BoxRecord& box = p.equations.boxes[slot];
  DrawAtt& record = p.view.View3D ? box.style3D : box.style2D;
  // A named gradient's colours are fixed; the settings panel writes them
  // whenever it shows a record, and a pass without the panel must too.
  if (record.ColorMode >= 1 && record.ColorMode <= ColorSchemeNames.size())
    if (const auto colours = SetGradientColors(ColorSchemeNames[record.ColorMode - 1]))
      std::tie(record.Color1, record.Color2) = *colours;
  att.CurrentDrawAtt = record;
  if (att.CurrentDrawAtt.Quality == 0) return std::nullopt;
  p.draw.SamplingStep = (dc.visible.xMax - dc.visible.xMin) / att.CurrentDrawAtt.Quality;
  target.SetPenWidth(att.CurrentDrawAtt.DrawWidth);
  PrepareColors(p, slot, dc.visible);
  p.eval.RhsStart = FindRhsStart(p.equations.boxes[slot].equation);
  ClearRowBuffers(p.draw);
  return dc;
}

}  // namespace curvella
