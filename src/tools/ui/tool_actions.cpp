#include "tools/ui/tool_actions.h"

#include "tools/tool_switches.h"
#include "platform/code_page.h"
#include "plot/draw_hooks.h"
#include "base/surface.h"
#include "tools/area_tool.h"
#include "tools/polygon_tool.h"
#include "tools/slope_tool.h"
#include "tools/tool_view.h"
#include "tools/ui/area_form.h"
#include "app/workspace.h"

namespace curvella {

ToolActions::ToolActions(Workspace& ws, const DrawAreas& areas, DrawHooks& hooks, QWidget* dialogParent)
    : ws_(ws), areas_(areas), hooks_(hooks), dialogParent_(dialogParent) {}

void ToolActions::emitMessage(const std::optional<std::string>& text) {
  if (text) emit showMessage(FromCodePage(*text));
}

void ToolActions::slopeAt(double pixelX) {
  if (!areas_.area2D) return;
  const auto message = SlopeAt(ws_, *areas_.area2D, pixelX);
  if (!message) return;
  emitMessage(message);
  hooks_.Refresh();
  hooks_.Wait(1000);
}

void ToolActions::distancePick(double pixelX, double pixelY) {
  if (!areas_.area2D) return;
  const PixelPos w = ToolToWorld(ws_.view, ws_.axis, pixelX, pixelY);
  const auto message = DistancePick(ws_, *areas_.area2D, w.x, w.y);
  if (!message) return;
  emit clearMessageLine();
  emitMessage(message);
  emit restoreHotMenuButton();
}

void ToolActions::polygonClick(double worldX, double worldY) {
  if (areas_.area2D) emitMessage(PolygonAddVertex(ws_, *areas_.area2D, worldX, worldY));
}

void ToolActions::polygonDoubleClick() {
  if (!areas_.area2D) return;
  const auto message = PolygonClose(ws_, *areas_.area2D);
  if (!message) return;
  emitMessage(message);
  emit restoreHotMenuButton();
}

void ToolActions::runAreaCommand(double zoomBoxWidth) {
  Faults faults;
  const bool available = ToolAvailable(ws_.plotSlice(), "Area", faults);
  ShowFaults(ws_.prompts, faults);
  if (!available) return;
  if (!AreaSelectionMade(ws_, zoomBoxWidth)) return;
  if (!areaForm_)
    areaForm_ = new AreaForm(
        ws_.tools.Area, [this](AreaOptions& o) { return AreaFormDrawArea(ws_, o); }, dialogParent_);
  emit zoomBoxVisible(true);
  areaForm_->exec();
  emit zoomBoxVisible(false);
  if (areaForm_->tag() != QStringLiteral("OK")) return;
  const auto message = AreaCommandRun(ws_, areas_, hooks_);
  hooks_.Refresh();  // show the whole redrawn graph, not what the last yield painted
  emitMessage(message);
}

}  // namespace curvella
