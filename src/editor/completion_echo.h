#pragma once
// The rest of a function name that a completion typed ahead of the person
// (s gives sin: "in" is ahead). Those letters, typed next and in order, are
// taken as already there instead of giving the name twice; any other
// character ends it, and so does whatever moves the caret or edits the text.
#include <string>

namespace curvella {

class CompletionEcho {
 public:
  void Start(std::string ahead) { ahead_ = std::move(ahead); }
  void End() { ahead_.clear(); }
  // True when ch is the next letter ahead (in either case): it is used up
  // and must not be typed. Otherwise the echo ends and ch is typed.
  bool Absorbs(char32_t ch);

 private:
  std::string ahead_;
};

}  // namespace curvella
