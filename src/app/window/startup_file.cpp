/*
 * Forwards prompts to inner_, answering one question itself while opening_ is set, which lasts
 * just for the OpenFile call below.
 */
#include "app/window/startup_file.h"

#include "app/window/main_window.h"
#include "document/file_commands.h"

namespace curvella {

PromptAnswer StartupFilePrompts::Message(const std::string& text, const std::string& title, PromptIcon icon,
                                         PromptButtons buttons) {
  // Other messages during the opening, such as an error, still reach the user.
  if (opening_ && text == OpenFileQuestion) return PromptAnswer::Yes;
  return inner_.Message(text, title, icon, buttons);
}

bool StartupFilePrompts::OpenStartupFile(MainWindow& window, const QString& path) {
  opening_ = true;
  const bool opened = window.OpenFile(path);
  opening_ = false;
  return opened;
}

}  // namespace curvella
