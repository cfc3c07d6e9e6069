/*
 * Decides how the keyboard's display treats one typed character. The only state is the pending
 * counter, which the caller passes in and must store from the result before it sends the letters
 * in send.
 */
#include "editor/keyboard_typing.h"

#include "editor/formula_typing.h"

namespace curvella {

namespace {

// The rest of the function name a first letter stands for.
std::string Completion(char32_t ch) {
  switch (ch) {
    case 's':
    case 'S': return "in";
    case 'c':
    case 'C': return "os";
    case 't':
    case 'T': return "an";
    case 'b':
    case 'B': return "s";
    case 'm':
    case 'M': return "od";
    default: return {};
  }
}

}  // namespace

ScreenKeyRule ScreenKeyPress(char32_t ch, bool inPowerMode, int pending) {
  const bool enter = ch == '\r' || ch == '\n';
  if (enter && inPowerMode) return {ScreenKeyKind::LeavePowerMode, {}, {}, pending, false};
  if (ch == 'p' || ch == 'P') return {ScreenKeyKind::Insert, PiSign, {}, pending, true};
  if (ch == 'r' || ch == 'R') return {ScreenKeyKind::Insert, RootSign, {}, pending, true};
  // Must come before the completion. 'c' sends "os" with a count of 2: 'o' lowers it to 1, and 's'
  // to 0 without starting a "sin" of its own.
  if (pending > 0) return {ScreenKeyKind::Unchanged, {}, {}, pending - 1, false};
  if (std::string rest = Completion(ch); !rest.empty()) {
    const int count = static_cast<int>(rest.size());
    return {ScreenKeyKind::Unchanged, {}, std::move(rest), count, true};
  }
  if (ch == '^' && !inPowerMode) return {ScreenKeyKind::EnterPowerMode, {}, {}, pending, false};
  if (enter) return {ScreenKeyKind::Ignore, {}, {}, pending, false};
  return {ScreenKeyKind::Unchanged, {}, {}, pending, false};
}

}  // namespace curvella
