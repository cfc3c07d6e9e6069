#pragma once
// Prompts for benchmarks of the window: answers OK and keeps the first
// message, which means the pass failed.
#include <string>

#include "base/prompts.h"

namespace curvella {

class FirstMessage : public Prompts {
 public:
  PromptAnswer Message(const std::string& text, const std::string&, PromptIcon, PromptButtons) override {
    if (first.empty()) first = text;
    return PromptAnswer::Ok;
  }
  std::string first;
};

}  // namespace curvella
