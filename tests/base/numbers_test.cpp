/*
 * Pins rounding, number reading and number printing to literal input and result pairs. The checked
 * conversions and the strict and leading readers answer with an empty result when a value doesn't
 * fit or can't be read, while the lenient reader gives 0 instead. Printing and single precision
 * are tested at the edges of their digits and range.
 */
#include "base/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace curvella {
namespace {

TEST(Numbers, RoundHalfEvenAndIntegerConversions) {
  const struct {
    double in, out;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.49, 1}, {7.4, 7}, {-0.6, -1}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
  EXPECT_EQ(ToInt16(32767.4), 32767);
  // The range test comes after rounding: 32767.4 becomes 32767 and fits, 32767.6 becomes 32768 and
  // gives nothing.
  EXPECT_FALSE(ToInt16(32767.6));
  EXPECT_EQ(ToInt32(-2147483648.0), INT32_MIN);
  EXPECT_FALSE(ToInt32(2147483647.6));
  EXPECT_FALSE(ToInt32(NAN));
}

TEST(Numbers, LenientReadingTakesTheLeadingNumber) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"12abc", 12}, {"  -3.5", -3.5}, {"abc", 0}, {"", 0}, {"1e3x", 1000}, {"2e", 2}, {".5", 0.5}, {"-", 0}};
  for (const auto& c : cases) EXPECT_EQ(ReadLenient(c.text), c.value) << c.text;
  EXPECT_EQ(ReadLenient("1e999"), 0);
  EXPECT_FALSE(ReadLeadingNumber("1e999x"));
  EXPECT_EQ(ReadLeadingNumber(" 7.5e1x"), 75);
}

TEST(Numbers, StrictReadingNeedsTheWholeText) {
  EXPECT_EQ(ReadStrict(" 4.25 "), 4.25);
  EXPECT_EQ(ReadStrict("+3"), 3);
  EXPECT_EQ(ReadStrict("-1E-3"), -0.001);
  for (const char* bad : {"", "abc", "5x", "1..2", "inf", "nan", "1e999", "-"}) EXPECT_FALSE(ReadStrict(bad)) << bad;
}

TEST(Numbers, GeneralTextHasAtMostFifteenDigits) {
  EXPECT_EQ(GeneralNumberText(0), "0");
  EXPECT_EQ(GeneralNumberText(1.23), "1.23");
  EXPECT_EQ(GeneralNumberText(-8), "-8");
  // The sum is 0.30000000000000004 as a double; cut to fifteen significant digits it prints as
  // 0.3.
  EXPECT_EQ(GeneralNumberText(0.1 + 0.2), "0.3");
  EXPECT_EQ(GeneralNumberText(static_cast<float>(0.1)), "0.100000001490116");
  EXPECT_EQ(GeneralNumberText(1e20), "1E+20");
}

TEST(Numbers, SinglePrecision) {
  EXPECT_EQ(ToSingle(0.1), static_cast<double>(0.1f));
  EXPECT_EQ(GeneralNumberText(ToSingle(3.141592)), "3.14159202575684");
  EXPECT_TRUE(std::isinf(ToSingle(1e39)));
  // This lies just under the largest float and rounds to it, so it stays finite, unlike 1e39.
  EXPECT_EQ(ToSingle(3.4028234e38), 3.4028234663852886e38);
}

}  // namespace
}  // namespace curvella
