#pragma once
// A fresh workspace with recording prompts, and a one-line way to compile.
#include <memory>
#include <string>
#include <vector>

#include "app/workspace.h"
#include "language/compiler.h"
#include "support/recording_prompts.h"

namespace curvella::testing {

struct TestWorkspace {
  RecordingPrompts prompts;
  std::unique_ptr<Workspace> owned = std::make_unique<Workspace>(prompts);
  Workspace& ws = *owned;

  // Puts the texts into boxes 0.. (ticked) and compiles with reporting.
  bool CompileBoxes(const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
      ws.equations.boxes[i].sourceText = texts[i];
      ws.equations.boxes[i].ticked = true;
    }
    Faults faults;
    const bool compiled = CompileEquations(ws.equations, ws.eval, ws.view.View3D, &faults);
    ShowFaults(ws.prompts, faults);
    return compiled;
  }
  bool Compile(const std::string& text) { return CompileBoxes({text}); }
  EqSlot& Slot(int i = 0) { return ws.equations.boxes[i].equation; }
};

}  // namespace curvella::testing
