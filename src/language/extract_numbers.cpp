#include <limits>

#include "base/numbers.h"
#include "language/compiler.h"
#include "language/numeric_run.h"

namespace curvella {

// A run beyond the range of a double is infinite, so it is refused as too
// large however many digits it has.
double NumericRunValue(const std::string& run) {
  const auto value = ReadLeadingNumber(run);
  return value ? ToSingle(*value) : std::numeric_limits<double>::infinity();
}

void ExtractNumbers(EqSlot& s) {
  const std::string& text = s.Text;
  int k = 1;
  // Indices past the token capacity are refused by the tokeniser.
  auto store = [&](double v) {
    if (k <= MaxTokens) s.Num[k] = static_cast<float>(v);
    ++k;
  };
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (IsNumberChar(c)) {
      const std::size_t end = NumericRunEnd(text, i);
      store(NumericRunValue(text.substr(i, end - i)));
      i = end;
      continue;
    }
    ++i;
    if (c == '\r') continue;
    if (c == 'E') {
      store(2.718282f);
      continue;
    }
    if (c == 'P') {
      store(3.141592f);
      continue;
    }
    store(0);
    const char next = i < text.size() ? text[i] : '\0';
    if (c == 'S' || c == 'C' || c == 'T' || c == 'L' || c == 'M')
      i += next == 'N' ? 1 : 2;
    else if (c == 'A')
      i += next == 'B' ? 2 : 3;
  }
}

}  // namespace curvella
