/*
 * Checks how the bytes of an equation file become a document or a failure code. A line is normally
 * one box; a DRAW_ATT block adds sixteen attribute values to a box, and an AXIS_SETUP block ends
 * the reading. Small helpers assemble such files from lines and value lists. The good cases
 * inspect the resulting boxes and values, and a table of bad inputs pairs each broken file with
 * the failure it must give and demands an empty document.
 */
#include "document/equation_file_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/box_text.h"

namespace curvella {
namespace {

using test::BoxOf;

// The end follows each line, the last one included, so an empty last string stands for a real
// empty line.
std::string Lines(std::initializer_list<std::string_view> lines, std::string_view end = "\r\n") {
  std::string out;
  for (std::string_view l : lines) (out += l) += end;
  return out;
}

std::string DrawAttLines(std::initializer_list<std::string_view> sixteenValues) {
  std::string out = "DRAW_ATT {\r\n";
  for (std::string_view v : sixteenValues) (out += v) += "\r\n";
  return out + "}\r\n";
}

// The first eight values are the 2D attributes, the last eight the 3D ones. As a named list at
// namespace scope it keeps its elements alive for the whole run, so the helpers may use it at any
// time.
const std::initializer_list<std::string_view> kPlainValues = {"1",  "1", "255", "0",     "0", "1", "1", "0",
                                                              "20", "2", "0",   "65280", "2", "1", "3", "0"};

const EquationBox& EquationAt(const EquationDocument& doc, std::size_t i) {
  // Both calls throw on a wrong index or a table box, which fails the test instead of reading
  // something invalid.
  return std::get<EquationBox>(doc.Boxes.at(i).Content);
}

TEST(ReadEquationFile, OneLineFileIsOneBoxWithDefaultsAndNoAxisSetup) {
  // The line end after the last line is optional and doesn't add an empty box.
  for (std::string_view bytes : {"y=x^2|+1", "y=x^2|+1\r\n", "y=x^2|+1\n"}) {
    const OpenResult r = ReadEquationFile(bytes);
    ASSERT_TRUE(r.Ok()) << bytes;
    ASSERT_EQ(r.Document.Boxes.size(), 1u);
    EXPECT_EQ(EquationAt(r.Document, 0).Chars, BoxOf({"y=x", "2", "+1"}));
    EXPECT_FALSE(r.Document.Boxes[0].DrawAtt);
    EXPECT_FALSE(r.Document.AxisSetup);
  }
}

TEST(ReadEquationFile, EmptyLinesAreEmptyBoxesAndBareLineFeedsWork) {
  for (std::string_view end : {"\r\n", "\n"}) {
    const OpenResult r = ReadEquationFile(Lines({"y=x", "", "#T:0{(1,2)}", ""}, end));
    ASSERT_TRUE(r.Ok());
    // Four line ends make four boxes: the empty last line counts, but nothing is added after its
    // line end.
    ASSERT_EQ(r.Document.Boxes.size(), 4u);
    EXPECT_TRUE(EquationAt(r.Document, 1).Chars.empty());
    EXPECT_EQ(std::get<TableBox>(r.Document.Boxes[2].Content), (TableBox{"T", {{1, 2}}}));
    EXPECT_TRUE(EquationAt(r.Document, 3).Chars.empty());
  }
}

TEST(ReadEquationFile, AttributesAreLeadingNumbersRoundedHalfToEven) {
  // Traced through the rules: 2.5 rounds to 2 and 3.5 to 4, -7x reads as -7, empty text and abc
  // read as 0, and 1e1 is 10. The later values show that the 32-bit limits themselves are
  // accepted.
  const std::string bytes = "y=x\r\n" + DrawAttLines({" 2.5 ", "3.5", "-7x", "", "abc", " 1e1 ", "0.49", "255",
                                                      "-32768", "0", "2147483647", "-2147483648", "2", "9", "3", "0"});
  const OpenResult r = ReadEquationFile(bytes);
  ASSERT_TRUE(r.Ok());
  const DrawAttBlock& att = *r.Document.Boxes.at(0).DrawAtt;
  EXPECT_EQ(att.DrawAtt2D.Values, (std::array<std::int32_t, 8>{2, 4, -7, 0, 0, 10, 0, 255}));
  EXPECT_EQ(att.DrawAtt3D.Values, (std::array<std::int32_t, 8>{-32768, 0, INT32_MAX, INT32_MIN, 2, 9, 3, 0}));
}

TEST(ReadEquationFile, BlocksGoToTheBoxBeforeThemAndABlockBeforeAnyBoxToTheFirst) {
  // The leading block has no box yet and waits for a; the closing one belongs to b, the box just
  // before it.
  const std::string bytes = DrawAttLines(kPlainValues) + "a\r\nb\r\n" + DrawAttLines(kPlainValues);
  const OpenResult r = ReadEquationFile(bytes);
  ASSERT_TRUE(r.Ok());
  ASSERT_EQ(r.Document.Boxes.size(), 2u);
  EXPECT_TRUE(r.Document.Boxes[0].DrawAtt);
  EXPECT_TRUE(r.Document.Boxes[1].DrawAtt);
  // Field names index within one half, so this is the twelfth value of the list and not the
  // fourth.
  EXPECT_EQ(r.Document.Boxes[1].DrawAtt->DrawAtt3D.Values[FileColor2], 65280);
}

TEST(ReadEquationFile, AxisSetupReadsFiftyOneValuesOrUpToAnEarlyBraceAndEndsTheFile) {
  std::string full = "y=x\r\nAXIS_SETUP {\r\n";
  for (int i = 0; i < 51; ++i) full += (i == 8 ? "" : std::to_string(i)) + "\r\n";
  // Neither the box line nor the control character after the brace has any effect, though such a
  // character elsewhere makes the file fail.
  full += "}\r\nz=x\r\n\x01junk after the block is ignored";
  const OpenResult r = ReadEquationFile(full);
  ASSERT_TRUE(r.Ok());
  EXPECT_EQ(r.Document.Boxes.size(), 1u);
  ASSERT_EQ(r.Document.AxisSetup->size(), 51u);
  EXPECT_EQ((*r.Document.AxisSetup)[8], "");
  EXPECT_EQ((*r.Document.AxisSetup)[50], "50");

  const OpenResult early = ReadEquationFile(Lines({"AXIS_SETUP {", "5", "True", "}", "y=x"}));
  ASSERT_TRUE(early.Ok());
  // The brace after two values closes the block early, and y=x behind it is no longer read as a
  // box.
  EXPECT_EQ(*early.Document.AxisSetup, (std::vector<std::string>{"5", "True"}));
  EXPECT_TRUE(early.Document.Boxes.empty());
}

TEST(ReadEquationFile, TwentyBoxesFitAndBytesAboveAsciiAreKept) {
  std::string bytes;
  for (int i = 0; i < 20; ++i) bytes += "y=\xD6x\x80\r\n";
  const OpenResult r = ReadEquationFile(bytes);
  ASSERT_TRUE(r.Ok());
  EXPECT_EQ(r.Document.Boxes.size(), 20u);
  EXPECT_EQ(EquationAt(r.Document, 19).Chars, BoxOf({"y=\xD6x\x80"}));
}

// Large inputs are built only when their case runs.
struct BadInput {
  const char* name;
  std::function<std::string()> bytes;
  OpenFailure failure;
};

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

std::string ManyBoxes(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += "y=x\r\n";
  return out;
}

// The field counts across all sixteen values: 0 to 7 change a 2D attribute, 8 to 15 a 3D one. A
// bare field name therefore means the 2D half.
std::string ValuesWith(std::size_t field, std::string_view value) {
  std::initializer_list<std::string_view> base = kPlainValues;
  std::string out = "y=x\r\nDRAW_ATT {\r\n";
  std::size_t i = 0;
  for (std::string_view v : base) (out += (i++ == field ? value : v)) += "\r\n";
  return out + "}\r\n";
}

std::vector<BadInput> BadInputs() {
  // Dropping the last three characters, the brace with its CR LF, turns this into the block
  // without an end.
  const std::string drawAtt = DrawAttLines(kPlainValues);
  // The inner lambda holds its own copy of the bytes, so it stays valid after this function has
  // returned.
  auto text = [](std::string bytes) { return [bytes] { return bytes; }; };
  // ManyBoxes(51) also serves as 51 axis values without a closing brace. BinaryJunk passes its
  // length because it contains zero bytes, and splits the literal because the E of ELF would
  // otherwise be read as part of the hex escape. The value 255.5 is a tie that goes to the even
  // 256, one past what ColorMode accepts. The length cases exceed their limit by as little as one
  // character.
  return {
      {"Empty", text(""), OpenFailure::Empty},
      {"DrawAttCutShort", text("y=x\r\nDRAW_ATT {\r\n1\r\n2\r\n"), OpenFailure::Truncated},
      {"DrawAttWithoutBrace", text("y=x\r\n" + drawAtt.substr(0, drawAtt.size() - 3)), OpenFailure::Truncated},
      {"AxisSetupCutShort", text("y=x\r\nAXIS_SETUP {\r\n5\r\n5\r\n"), OpenFailure::Truncated},
      {"AxisSetupWithoutBrace", text("AXIS_SETUP {\r\n" + ManyBoxes(51)), OpenFailure::Truncated},
      {"BinaryJunk",
       text(std::string("\x7f"
                        "ELF\x02\x01\x01\0\0\0",
                        10)),
       OpenFailure::BadCharacter},
      {"LoneCarriageReturn", text("y=x\rz=y\r\n"), OpenFailure::BadCharacter},
      {"TwentyOneBoxes", text(ManyBoxes(21)), OpenFailure::TooManyBoxes},
      {"OverLongLine", [] { return "y=" + std::string(MaxLineLength, 'x') + "\r\n"; }, OpenFailure::LineTooLong},
      {"OverLongLastLine", [] { return std::string(MaxLineLength + 1, 'x'); }, OpenFailure::LineTooLong},
      {"TooLarge", [] { return std::string(MaxFileSize + 1, '\n'); }, OpenFailure::TooLarge},
      {"QualityAboveInt16", text(ValuesWith(FileQuality, "32768")), OpenFailure::BadAttribute},
      {"ColorModeNegative", text(ValuesWith(FileColorMode, "-1")), OpenFailure::BadAttribute},
      {"ColorModeRoundsTo256", text(ValuesWith(FileColorMode, "255.5")), OpenFailure::BadAttribute},
      {"Color1AboveInt32", text(ValuesWith(FileColor1, "2147483648")), OpenFailure::BadAttribute},
      {"Color2Overflow", text(ValuesWith(FileColor2, "1e999")), OpenFailure::BadAttribute},
      {"Reserved3D", text(ValuesWith(15, "300")), OpenFailure::BadAttribute},
      {"TableOfAMillionPoints", text("#T:1000000{(0,0)}\r\n"), OpenFailure::BadTable},
      {"TableSizeNotANumber", text("#T:many{(0,0)}\r\n"), OpenFailure::BadTable},
      {"TableCoordinateNotANumber", text("#T:0{(0,y)}\r\n"), OpenFailure::BadTable},
      // Each further size allocated the whole table again: a line of them hung the reader.
      {"TableSizeGivenTwice", text("#T:0{9999{(0,0)}\r\n"), OpenFailure::BadTable},
  };
}

class BadEquationFile : public testing::TestWithParam<BadInput> {};

TEST_P(BadEquationFile, FailsWithoutADocument) {
  const OpenResult r = ReadEquationFile(GetParam().bytes());
  EXPECT_EQ(r.Failure, GetParam().failure);
  // Boxes read before the error must not leak out, so a caller never sees half a document.
  EXPECT_EQ(r.Document, EquationDocument{});
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BadEquationFile, testing::ValuesIn(BadInputs()),
                         [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curvella
