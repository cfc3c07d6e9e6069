#pragma once
// Runs the tutorial script on the live window: each box through the
// prompts seam, each action through the hooks the window supplies.
#include <functional>

#include "app/window/tutorial/tutorial_script.h"
#include "base/prompts.h"

namespace curvella {

class FormulaBox;

struct TutorialHooks {
  std::function<void()> selectFileTab;
  std::function<void(int)> menuButton;
  std::function<FormulaBox*()> currentBox;
  std::function<void()> addEquation;
  std::function<void()> focusDrawButton;
  std::function<void()> clearAxes2D;
  std::function<void()> draw;
  // True once the window has been closed: the tutorial ends there.
  std::function<bool()> closed;
};

// Waits milliseconds scaled by delayFactor; with events, window events run
// meanwhile (at least once, even when the scaled wait is zero).
void TutorialWait(int milliseconds, bool events, double delayFactor);

class Tutorial {
 public:
  // delayFactor scales every pause (0 in tests).
  Tutorial(Prompts& prompts, TutorialHooks hooks, double delayFactor = 1.0);

  // Runs the script; false when the user cancelled a box or closed the
  // window during a pause. A call while a
  // run is in progress (reached through the events of a pause) is ignored.
  bool Run();
  bool running() const { return running_; }

 private:
  void Perform(const TutorialOp& op);
  void TypeKeys(std::string_view keys);

  Prompts& prompts_;
  TutorialHooks hooks_;
  double delayFactor_;
  bool running_ = false;
};

}  // namespace curvella
