/*
 * Checks the echo that swallows letters a person types after a completion has already written
 * them, first by itself and then through the letters named ahead per key.
 */
#include "editor/completion_echo.h"

#include <gtest/gtest.h>

#include <string>

#include "editor/formula_typing.h"

namespace curvella {
namespace {

TEST(CompletionEcho, AbsorbsTheLettersAheadInOrderOnly) {
  const struct {
    const char* name;
    const char* ahead;
    const char* typed;
    const char* absorbed;  // per typed character: 1 absorbed, 0 typed
  } cases[] = {
      {"the rest of the name", "in", "in", "11"},
      {"in capitals", "in", "IN", "11"},
      {"a bracket right away", "in", "(", "0"},
      {"part of the name, then a bracket", "in", "i(", "10"},
      {"another letter ends it", "in", "nin", "000"},
      {"a letter out of order ends it", "od", "do", "00"},
      {"used up", "s", "ss", "10"},
      {"nothing ahead", "", "in", "00"},
  };
  for (const auto& c : cases) {
    CompletionEcho echo;
    echo.Start(c.ahead);
    std::string absorbed;
    // The answers build up in typing order because a mismatch ends the echo: with "in" ahead,
    // "nin" gives 000, since the first n fails and the later i and n are typed too.
    for (const char* ch = c.typed; *ch; ++ch) absorbed += echo.Absorbs(static_cast<char32_t>(*ch)) ? '1' : '0';
    EXPECT_EQ(absorbed, c.absorbed) << c.name;
  }
}

TEST(CompletionEcho, EndedLeavesNothingAhead) {
  CompletionEcho echo;
  echo.Start("an");
  echo.End();
  EXPECT_FALSE(echo.Absorbs('a'));
}

TEST(CompletionEcho, EachCompletionTellsTheLettersItTypedAhead) {
  const struct {
    char32_t key;
    const char* ahead;
  } cases[] = {{'s', "in"}, {'C', "os"}, {'t', "an"}, {'b', "s"}, {'m', "od"}, {'p', ""}, {'r', ""}, {'a', ""}};
  // p and r insert a single symbol, so nothing is ahead of them, and a completes nothing.
  for (const auto& c : cases) EXPECT_EQ(CompletionAhead(c.key), c.ahead) << static_cast<char>(c.key);
}

}  // namespace
}  // namespace curvella
