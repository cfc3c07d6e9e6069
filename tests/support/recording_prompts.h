#pragma once
// Records every message and answers from a script (Ok when it runs out).
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/prompts.h"

namespace curvella::testing {

struct RecordedMessage {
  std::string text;
  std::string title;
  PromptIcon icon;
  PromptButtons buttons;
};

class RecordingPrompts : public Prompts {
 public:
  PromptAnswer Message(const std::string& text, const std::string& title, PromptIcon icon,
                       PromptButtons buttons) override {
    messages.push_back({text, title, icon, buttons});
    if (answers.empty()) return PromptAnswer::Ok;
    const PromptAnswer a = answers.front();
    answers.pop_front();
    return a;
  }

  std::optional<std::string> OpenFileName(const std::string&, const std::string&) override { return NextFile(); }
  std::optional<std::string> SaveFileName(const std::string&, const std::string&, const std::string&) override {
    return NextFile();
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.text);
    return out;
  }

  std::vector<RecordedMessage> messages;
  std::deque<PromptAnswer> answers;
  // Answers of the file dialogs in turn; an empty entry is a cancel.
  std::deque<std::optional<std::string>> fileNames;

 private:
  std::optional<std::string> NextFile() {
    if (fileNames.empty()) return std::nullopt;
    auto f = fileNames.front();
    fileNames.pop_front();
    return f;
  }
};

}  // namespace curvella::testing
