#pragma once
// The main window started quickly (no splash, no pauses, no sounds) with
// recorded messages, shown at a fixed size.
#include <QTest>

#include "app/main_window.h"
#include "document/box_markup.h"
#include "document/ui/formula_list.h"
#include "editor/formula_box.h"
#include "support/recording_prompts.h"

namespace curvella::testing {

struct QuickWindow {
  RecordingPrompts prompts;
  MainWindow window{StartupOptions{true, 1024, &prompts}};
  Workspace& ws = window.workspace();

  // waitForSample: let the start-up finish typing its sample equation into
  // box 0, so that it does not type into the equations of the test.
  explicit QuickWindow(bool waitForSample = true) {
    window.resize(1000, 700);
    window.show();
    if (!waitForSample) return;
    const bool typed = QTest::qWaitFor([this] { return Markup(0) == "y=x/3+sin(x)"; }, 10000);
    if (!typed) ADD_FAILURE() << "the sample equation was not typed";
  }

  std::string Markup(int box) const { return EquationMarkup(window.formulaList()->box(box)->formulaChars()); }

  // Puts the equation (file markup) into box 0 and draws.
  void Draw(const char* markup) {
    window.formulaList()->box(0)->setBoxChars(EquationFromMarkup(markup));
    ws.equations.Selected[0] = true;
    window.DrawButtonClicked();
  }
};

}  // namespace curvella::testing
