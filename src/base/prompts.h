#pragma once
// Every message box and question of the program goes through this seam, so
// the core never opens a window and tests can script the answers.
#include <optional>
#include <string>

namespace curvella {

enum class PromptIcon { None, Information, Warning, Error, Question };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No };

class Prompts {
 public:
  virtual ~Prompts() = default;
  // Texts are in the program's single-byte code page (Windows-1252).
  virtual PromptAnswer Message(const std::string& text, const std::string& title, PromptIcon icon,
                               PromptButtons buttons = PromptButtons::Ok) = 0;

  // File dialogs; paths are UTF-8. Empty when the user cancels (and where
  // no dialog can be shown).
  virtual std::optional<std::string> OpenFileName(const std::string& /*filter*/, const std::string& /*folder*/) {
    return std::nullopt;
  }
  virtual std::optional<std::string> SaveFileName(const std::string& /*filter*/, const std::string& /*folder*/,
                                                  const std::string& /*defaultSuffix*/) {
    return std::nullopt;
  }
};

// Answers every message with OK and every file dialog with a cancel: for
// work that runs without a user (measurements, benchmarks).
class SilentPrompts : public Prompts {
 public:
  PromptAnswer Message(const std::string&, const std::string&, PromptIcon, PromptButtons) override {
    return PromptAnswer::Ok;
  }
};

}  // namespace curvella
