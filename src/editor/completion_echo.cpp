/*
 * Compares each typed character with the first letter still ahead, dropping it on a match and
 * clearing all on a mismatch.
 */
#include "editor/completion_echo.h"

namespace curvella {

namespace {

char32_t Lower(char32_t ch) { return ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch; }

}  // namespace

bool CompletionEcho::Absorbs(char32_t ch) {
  if (ahead_.empty() || Lower(ch) != Lower(static_cast<unsigned char>(ahead_.front()))) {
    End();
    return false;
  }
  ahead_.erase(0, 1);
  return true;
}

}  // namespace curvella
