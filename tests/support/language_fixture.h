#pragma once
// Equations with their evaluation state and recording prompts, and a
// one-line way to compile them.
#include <memory>
#include <string>
#include <vector>

#include "base/fault.h"
#include "language/compiler.h"
#include "language/eq_slot.h"
#include "language/eval_context.h"
#include "support/recording_prompts.h"

namespace curvella::testing {

// The language layer's state, under every bigger fixture. Where the 3D flag
// that compiling reads lives is up to the fixture built on it.
struct EquationFixture {
  EquationFixture() = default;
  EquationFixture(const EquationFixture&) = delete;
  EquationFixture& operator=(const EquationFixture&) = delete;
  virtual ~EquationFixture() = default;

  RecordingPrompts prompts;
  // Far too large for the stack.
  std::unique_ptr<EquationTable> ownedEquations = std::make_unique<EquationTable>();
  EquationTable& equations = *ownedEquations;
  EvalContext eval;

  // Puts the texts into boxes 0.. (ticked) and compiles with reporting.
  bool CompileBoxes(const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
      equations.boxes[i].sourceText = texts[i];
      equations.boxes[i].ticked = true;
    }
    Faults faults;
    const bool compiled = CompileEquations(equations, eval, CompilesFor3D(), &faults);
    ShowFaults(prompts, faults);
    return compiled;
  }
  bool Compile(const std::string& text) { return CompileBoxes({text}); }
  EqSlot& Slot(int i = 0) { return equations.boxes[i].equation; }

 protected:
  virtual bool CompilesFor3D() const = 0;
};

// For the language alone: no view, so the 3D flag stands by itself.
struct LanguageFixture : EquationFixture {
  bool view3D = false;

 protected:
  bool CompilesFor3D() const override { return view3D; }
};

}  // namespace curvella::testing
