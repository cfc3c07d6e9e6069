#pragma once
// The plot layer's state with one compiled slot prepared for plotting on a
// recording surface, as the draw driver would leave it.
#include <optional>
#include <string>

#include "plot/draw_hooks.h"
#include "plot/plotters.h"
#include "plot/slot_preparation.h"
#include "support/plot_fixture.h"
#include "support/recording_surface.h"

namespace curvella::testing {

// Counts yields and can ask for a cancel after a number of them.
struct ScriptedHooks : DrawHooks {
  PlotFixture* fixture = nullptr;
  int yields = 0;
  int cancelAfterYields = -1;
  void Yield() override {
    ++yields;
    if (fixture && yields == cancelAfterYields) fixture->draw.StopDrawing = true;
  }
};

struct PreparedSlotFixture : PlotFixture {
  RecordingSurface surface{600, 400};
  ScriptedHooks hooks;
  std::optional<DrawContext> dc;
  const PlotInputs inputs = InputsOf(plotSlice());

  PreparedSlotFixture() { hooks.fixture = this; }

  // Compiles text into slot 0 (or takes the slot as a table) with the style
  // adjusted by the caller beforehand.
  void Prepare(const std::string& equation, bool view3D = false) {
    view.View3D = view3D;
    if (!equation.empty()) Compile(equation);
    dc.reset();
    if (auto prepared = PrepareSlot(plotSlice(), 0, surface, {})) dc.emplace(*prepared);
  }
  PlotJob Job() { return {inputs, draw, pens, eval, *dc, hooks, 0}; }
  DrawAtt& Style2D() { return equations.boxes[0].style2D; }
  DrawAtt& Style3D() { return equations.boxes[0].style3D; }
};

}  // namespace curvella::testing
