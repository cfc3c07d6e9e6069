#pragma once
// The start-up log (Bug): one entry per start-up step. Kept for whoever
// investigates a start that hangs; the program never shows it.
#include <string>
#include <string_view>

namespace curvella {

class StartupLog {
 public:
  // A step that runs long writes its text first and "done" later on the
  // same line.
  void add(std::string_view text, bool endsLine) {
    text_ += text;
    if (endsLine) text_ += "\r\n";
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace curvella
