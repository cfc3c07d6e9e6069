#pragma once
// Every message box and question of the program goes through this seam, so
// the core never opens a window and tests can script the answers.
#include <string>

namespace curvella {

enum class PromptIcon { None, Information, Warning, Error, Question };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No };

class Prompts {
 public:
  virtual ~Prompts() = default;
  // Texts are in the program's single-byte code page (Windows-1252).
  virtual PromptAnswer Message(const std::string& text, const std::string& title,
                               PromptIcon icon, PromptButtons buttons = PromptButtons::Ok) = 0;
};

}  // namespace curvella
