#pragma once
// `curvella FILE`: the window opens the equation file once it is up,
// through File > Open, so a bad file gets the same message and the empty
// document stays. Naming the file answers Open's "are you sure?".
#include <QString>

#include "base/prompts.h"

namespace curvella {

class MainWindow;

// The window's prompts: each message goes to inner, except Open's question
// while a file named on the command line is being opened.
class StartupFilePrompts : public Prompts {
 public:
  explicit StartupFilePrompts(Prompts& inner) : inner_(inner) {}
  PromptAnswer Message(const std::string& text, const std::string& title, PromptIcon icon,
                       PromptButtons buttons) override;
  std::optional<std::string> OpenFileName(const std::string& filter, const std::string& folder) override {
    return inner_.OpenFileName(filter, folder);
  }
  std::optional<std::string> SaveFileName(const std::string& filter, const std::string& folder,
                                          const std::string& defaultSuffix) override {
    return inner_.SaveFileName(filter, folder, defaultSuffix);
  }

  // Opens the file in the window built with these prompts; whether it did.
  bool OpenStartupFile(MainWindow& window, const QString& path);

 private:
  Prompts& inner_;
  bool opening_ = false;
};

}  // namespace curvella
