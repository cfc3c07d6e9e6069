/*
 * Connects the main window's pointer events and area command to the tool functions: each method
 * calls its tool, and a message that comes back goes out as a signal. The pointer methods do
 * nothing without a 2D area. The ToolState is held by reference and passed to the distance,
 * polygon and area functions, so it must outlive this object.
 */
#include "tools/ui/tool_actions.h"

#include "base/fault.h"
#include "base/surface.h"
#include "platform/code_page.h"
#include "plot/draw_hooks.h"
#include "tools/area_tool.h"
#include "tools/polygon_tool.h"
#include "tools/slope_tool.h"
#include "tools/ui/area_form.h"
#include "view/mapping.h"
#include "view/view_center.h"

namespace curvella {

ToolActions::ToolActions(const PlotSlice& plot, ToolState& tools, Prompts& prompts, const DrawAreas& areas,
                         DrawHooks& hooks, QWidget* dialogParent)
    : plot_(plot), tools_(tools), prompts_(prompts), areas_(areas), hooks_(hooks), dialogParent_(dialogParent) {}

PolygonInputs ToolActions::polygonInputs() const { return {plot_.equations, plot_.view, plot_.axis}; }

void ToolActions::emitMessage(const std::optional<std::string>& text) {
  if (text) emit showMessage(FromCodePage(*text));
}

void ToolActions::slopeAt(double pixelX) {
  if (!areas_.area2D) return;
  const auto message = SlopeAt(plot_, *areas_.area2D, pixelX);
  // Without a message there is nothing to read, so the refresh and the one-second wait are skipped
  // as well.
  if (!message) return;
  emitMessage(message);
  hooks_.Refresh();
  hooks_.Wait(1000);
}

void ToolActions::distancePick(double pixelX, double pixelY) {
  if (!areas_.area2D) return;
  // DistancePick works in world coordinates, unlike SlopeAt, which is given the pixel column as it
  // is.
  const PixelPos w = PixelToWorld2D(plot_.view, ViewCenterOf(plot_.axis), pixelX, pixelY);
  const auto message = DistancePick(tools_, polygonInputs(), *areas_.area2D, w.x, w.y);
  if (!message) return;
  // The clearing signal must go first, or it would wipe out the result sent after it.
  emit clearMessageLine();
  emitMessage(message);
  emit restoreHotMenuButton();
}

void ToolActions::polygonClick(double worldX, double worldY) {
  // Adding a vertex leaves the menu button alone; it is restored in polygonDoubleClick, once
  // PolygonClose returns a message.
  if (areas_.area2D) emitMessage(PolygonAddVertex(tools_, polygonInputs(), *areas_.area2D, worldX, worldY));
}

void ToolActions::polygonDoubleClick() {
  if (!areas_.area2D) return;
  const auto message = PolygonClose(tools_, polygonInputs(), plot_.pens, *areas_.area2D);
  if (!message) return;
  emitMessage(message);
  emit restoreHotMenuButton();
}

void ToolActions::runAreaCommand(double zoomBoxWidth, const std::function<void(QDialog&)>& open) {
  Faults selection;
  const bool selected = AreaSelectionMade(zoomBoxWidth, selection);
  ShowFaults(prompts_, selection);
  if (!selected) return;
  if (!areaForm_) areaForm_ = new AreaForm(tools_.Area, prompts_, dialogParent_);
  emit zoomBoxVisible(true);
  // open must block until the form is closed, because the tag is read straight after it. The drag
  // rectangle is hidden before that test, so a cancelled form does not leave it on screen.
  open(*areaForm_);
  emit zoomBoxVisible(false);
  if (areaForm_->tag() != QStringLiteral("OK")) return;
  Faults faults;
  const auto message = AreaCommandRun(plot_, tools_, areas_, hooks_, faults);
  ShowFaults(prompts_, faults);
  hooks_.Refresh();  // show the whole redrawn graph, not what the last yield painted
  emitMessage(message);
}

}  // namespace curvella
