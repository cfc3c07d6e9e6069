#pragma once
// The main window as every window test starts it: no splash, no pauses, no
// sounds, recorded messages, the sample equation already in box 0 (no timer
// types into the boxes of the test), shown at a fixed size.
#include <gtest/gtest.h>

#include <string>

#include "app/window/main_window.h"
#include "document/box_markup.h"
#include "editor/ui/formula_box.h"
#include "editor/ui/formula_list.h"
#include "support/recording_prompts.h"

namespace curvella::testing {

inline constexpr const char* SampleMarkup = "y=x/3+sin(x)";

template <typename PromptsType>
struct QuickWindowWith {
  PromptsType prompts;
  MainWindow window{StartupOptions{.quick = true, .screenWidth = 1024, .prompts = &prompts, .sampleAtOnce = true}};
  Workspace& ws = window.workspace();

  QuickWindowWith() {
    window.resize(1000, 700);
    window.show();
    if (Markup(0) != SampleMarkup) ADD_FAILURE() << "box 0 holds " << Markup(0) << " instead of the sample";
  }

  std::string Markup(int box) const { return EquationMarkup(window.formulaList()->box(box)->formulaChars()); }

  // Puts the equation (file markup) into box 0 and draws.
  void Draw(const char* markup) {
    window.formulaList()->box(0)->setBoxChars(EquationFromMarkup(markup));
    ws.equations.boxes[0].ticked = true;
    window.DrawButtonClicked();
  }
};

using QuickWindow = QuickWindowWith<RecordingPrompts>;

}  // namespace curvella::testing
