#include "view/zoom_setup_settings.h"

#include "base/numbers.h"
#include "view/view_state.h"

namespace curvella {

bool ZoomSetupOk(ViewState& view, const ZoomSetupSettings& dialog, Faults& faults) {
  const auto in = ReadStrict(dialog.factorText[0]);
  const auto out = ReadStrict(dialog.factorText[1]);
  // Zoom In divides by its factor; neither factor may turn the view over.
  if (!in || !out || *in <= 0 || *out <= 0) {
    faults.push_back({"Invalid Zoom Factor Values!", "Curvella", PromptIcon::None});
    return false;
  }
  view.ZoomInFactor = *in;
  view.ZoomOutFactor = *out;
  return true;
}

}  // namespace curvella
