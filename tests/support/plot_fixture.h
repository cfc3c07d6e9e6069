#pragma once
// A workspace with one compiled slot prepared for plotting on a recording
// surface, as the draw driver would leave it.
#include <string>

#include "plot/draw_hooks.h"
#include "plot/plotters.h"
#include "plot/slot_preparation.h"
#include "support/recording_surface.h"
#include "support/workspace_fixture.h"

namespace curvella::testing {

// Counts yields and can ask for a cancel after a number of them.
struct ScriptedHooks : DrawHooks {
  Workspace* ws = nullptr;
  int yields = 0;
  int cancelAfterYields = -1;
  void Yield() override {
    ++yields;
    if (ws && yields == cancelAfterYields) ws->draw.StopDrawing = true;
  }
};

struct PlotFixture : TestWorkspace {
  RecordingSurface surface{600, 400};
  ScriptedHooks hooks;
  std::optional<DrawContext> dc;
  const PlotInputs inputs = InputsOf(ws.plotSlice());

  PlotFixture() { hooks.ws = &ws; }

  // Compiles text into slot 0 (or takes the slot as a table) with the style
  // adjusted by the caller beforehand.
  void Prepare(const std::string& equation, bool view3D = false) {
    ws.view.View3D = view3D;
    if (!equation.empty()) Compile(equation);
    dc.reset();
    if (auto prepared = PrepareSlot(ws.plotSlice(), 0, surface, {})) dc.emplace(*prepared);
  }
  PlotJob Job() { return {inputs, ws.draw, ws.pens, ws.eval, *dc, hooks, 0}; }
  DrawAtt& Style2D() { return ws.equations.boxes[0].style2D; }
  DrawAtt& Style3D() { return ws.equations.boxes[0].style3D; }
};

}  // namespace curvella::testing
