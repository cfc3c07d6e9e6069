#pragma once
// A fault the core found, kept as a value: the caller decides whether to
// show it, so the core never opens a message box itself.
#include <string>
#include <utility>
#include <vector>

#include "base/prompts.h"

namespace curvella {

struct Fault {
  std::string text;
  std::string title;
  PromptIcon icon = PromptIcon::Warning;
  bool operator==(const Fault&) const = default;
};

using Faults = std::vector<Fault>;

// Each fault as a message box, in the order found.
inline void ShowFaults(Prompts& prompts, const Faults& faults) {
  for (const Fault& f : faults) prompts.Message(f.text, f.title, f.icon);
}

// A value a dialog cannot accept, and a command that cannot run now.
// A dialog field that does not hold what it must.
inline Fault InvalidEntry(std::string text) { return {std::move(text), "Invalid Entry", PromptIcon::Error}; }

inline void ShowInvalidEntry(Prompts& prompts, const std::string& text) { ShowFaults(prompts, {InvalidEntry(text)}); }
inline void ShowInvalidOperation(Prompts& prompts, const std::string& text) {
  prompts.Message(text, "Invalid Operation", PromptIcon::Warning);
}

}  // namespace curvella
