#pragma once
#include "base/prompts.h"

class QWidget;

namespace curvella {

// Real message boxes, modal to the given parent.
class QtPrompts : public Prompts {
 public:
  explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  PromptAnswer Message(const std::string& text, const std::string& title, PromptIcon icon,
                       PromptButtons buttons) override;

 private:
  QWidget* parent_;
};

}  // namespace curvella
