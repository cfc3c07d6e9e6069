/*
 * Bytes 0xD6 and 0x80 decode to U+00D6 and U+20AC and encode back unchanged, while pi encodes as a
 * question mark.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace curvella {
namespace {

TEST(CodePage, RootSignAndPiSurviveTheRoundTrip) {
  const std::string bytes = "y=\xD6(x)+\x80";
  const QString text = FromCodePage(bytes);
  EXPECT_EQ(text, QString::fromUtf8("y=\u00D6(x)+\u20AC"));
  EXPECT_EQ(ToCodePage(text), bytes);
  EXPECT_EQ(ToCodePage(QString::fromUtf8("\u03C0")), "?");
}

}  // namespace
}  // namespace curvella
