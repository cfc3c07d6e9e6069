#include "view/zoom_setup_settings.h"

#include "base/numbers.h"
#include "app/workspace.h"

namespace curvella {

bool ZoomSetupOk(Workspace& ws, const ZoomSetupSettings& dialog) {
  const auto in = ReadStrict(dialog.Text1[0]);
  const auto out = ReadStrict(dialog.Text1[1]);
  // Zoom In divides by its factor; neither factor may turn the view over.
  if (!in || !out || *in <= 0 || *out <= 0) {
    ws.prompts.Message("Invalid Zoom Factor Values!", "Curvella", PromptIcon::None);
    return false;
  }
  ws.view.ZoomInFactor = *in;
  ws.view.ZoomOutFactor = *out;
  return true;
}

}  // namespace curvella
