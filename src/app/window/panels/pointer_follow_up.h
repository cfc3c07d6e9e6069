#pragma once
// Passes each pointer event on, then runs a follow-up (the readout label,
// the message line) once the handler is done.
#include <functional>

#include "view/pointer_target.h"

namespace curvella {

class PointerFollowUp : public PointerTarget {
 public:
  PointerFollowUp(PointerTarget& inner, std::function<void()> after) : inner_(inner), after_(std::move(after)) {}

  void MouseDown(int button, double x, double y) override {
    inner_.MouseDown(button, x, y);
    after_();
  }
  void MouseMove(int buttons, double x, double y) override {
    inner_.MouseMove(buttons, x, y);
    after_();
  }
  void MouseUp(int button, double x, double y) override {
    inner_.MouseUp(button, x, y);
    after_();
  }
  void Click() override {
    inner_.Click();
    after_();
  }
  void DoubleClick() override {
    inner_.DoubleClick();
    after_();
  }

 private:
  PointerTarget& inner_;
  std::function<void()> after_;
};

}  // namespace curvella
