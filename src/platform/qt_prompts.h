/*
 * Implements the Prompts interface with Qt dialogs, so callers can ask the user something without
 * depending on Qt themselves.
 */
#pragma once
#include "base/prompts.h"

class QWidget;

namespace curvella {

// Real message boxes, modal to the given parent.
class QtPrompts : public Prompts {
 public:
  explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
  // Affects dialogs opened from now on.
  void SetParent(QWidget* parent) { parent_ = parent; }

  PromptAnswer Message(const std::string& text, const std::string& title, PromptIcon icon,
                       PromptButtons buttons) override;
  std::optional<std::string> OpenFileName(const std::string& filter, const std::string& folder) override;
  std::optional<std::string> SaveFileName(const std::string& filter, const std::string& folder,
                                          const std::string& defaultSuffix) override;

 private:
  // Not owned and not tracked: it must stay valid, or be replaced through SetParent, for as long
  // as prompts are shown.
  QWidget* parent_;
};

}  // namespace curvella
