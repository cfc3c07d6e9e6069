#pragma once
// Builds formula box characters from alternating plain and raised pieces.
#include <initializer_list>
#include <string_view>

#include "document/equation_document.h"

namespace curvella::test {

// BoxOf({"y=x", "2", "+1"}): y=x plain, 2 raised, +1 plain.
inline BoxText BoxOf(std::initializer_list<std::string_view> pieces) {
  BoxText chars;
  bool raised = false;
  for (std::string_view piece : pieces) {
    for (char c : piece) chars.push_back({c, raised});
    raised = !raised;
  }
  return chars;
}

}  // namespace curvella::test
