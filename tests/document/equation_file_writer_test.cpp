/*
 * Checks the text written for a document, and that reading it gives the same document again. One
 * test fixes the exact bytes of a small file, others send a varied sample and a table of the
 * largest size through writer and reader. The refusal test spoils the sample in one way at a time:
 * whatever the reader would take differently or reject must yield no text at all.
 */
#include "document/equation_file_writer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "document/equation_file_reader.h"
#include "support/box_text.h"

namespace curvella {
namespace {

using test::BoxOf;

std::vector<std::string> AxisValues() {
  std::vector<std::string> values;
  // Leaves indexes 8, 18, 28, 38 and 48 empty, so the round trip also proves that blank values
  // keep their place.
  for (std::size_t i = 0; i < AxisAttCount; ++i) values.push_back(i % 10 == 8 ? "" : FileNumberText(i));
  values[0] = "5";
  values[15] = "True";
  return values;
}

// The order of the boxes matters to the tests below: box 0 is an equation with attributes, box 1 a
// table, box 2 an equation without attributes, box 3 an empty one with attributes. The values
// include the 32-bit limits and a coordinate of fifteen digits, the most that the number text
// keeps.
EquationDocument SampleDocument() {
  EquationDocument doc;
  doc.Boxes.push_back({EquationBox{BoxOf({"y=x", "2", "+\xD6x"})},
                       DrawAttBlock{{{100, 1, 255, 0, 0, 2, 1, 0}}, {{-20, 8, 65535, 16744703, 2, 9, 3, 255}}}});
  doc.Boxes.push_back({TableBox{"Table 1", {{0, 0}, {1, 2.5}, {-1e-7, 123456789012345}}},
                       DrawAttBlock{{{10, 1, INT32_MIN, INT32_MAX, 1, 5, 0, 0}}, {}}});
  doc.Boxes.push_back({EquationBox{BoxOf({"z=x*y", "3"})}, std::nullopt});
  doc.Boxes.push_back({EquationBox{}, DrawAttBlock{}});
  doc.AxisSetup = AxisValues();
  return doc;
}

TEST(FileNumberText, BlankBeforeNonNegativeAndAfterEvery) {
  // The leading blank stands where a minus sign would go, so -3 has none.
  EXPECT_EQ(FileNumberText(5), " 5 ");
  EXPECT_EQ(FileNumberText(0), " 0 ");
  EXPECT_EQ(FileNumberText(-3), "-3 ");
  EXPECT_EQ(FileNumberText(INT32_MIN), "-2147483648 ");
}

TEST(WriteEquationFile, LaysOutBoxBlocksAndAxisSetupWithCrLf) {
  EquationDocument doc;
  doc.Boxes.push_back({EquationBox{BoxOf({"y=x", "2", "+1"})},
                       DrawAttBlock{{{200, 1, 255, 0, 0, 2, 1, 0}}, {{30, 3, 0, 65280, 2, 1, 3, 0}}}});
  doc.AxisSetup = std::vector<std::string>(AxisAttCount, "");
  (*doc.AxisSetup)[0] = "5";
  (*doc.AxisSetup)[13] = FileNumberText(1);
  std::string expected =
      "y=x^2|+1\r\nDRAW_ATT {\r\n"
      " 200 \r\n 1 \r\n 255 \r\n 0 \r\n 0 \r\n 2 \r\n 1 \r\n 0 \r\n"
      " 30 \r\n 3 \r\n 0 \r\n 65280 \r\n 2 \r\n 1 \r\n 3 \r\n 0 \r\n"
      "}\r\nAXIS_SETUP {\r\n5\r\n";
  // The literal above already holds value 0, so this adds the other fifty, all empty except number
  // 13.
  for (int i = 1; i < 51; ++i) expected += (i == 13 ? " 1 " : "") + std::string("\r\n");
  expected += "}\r\n";
  EXPECT_EQ(WriteEquationFile(doc), expected);
}

TEST(WriteEquationFile, ReadsBackEveryTextRaisedRunPointAndAttribute) {
  const EquationDocument doc = SampleDocument();
  const auto bytes = WriteEquationFile(doc);
  ASSERT_TRUE(bytes);
  // The byte above ASCII must be written as it is; a round trip alone would not notice a changed
  // encoding.
  EXPECT_NE(bytes->find("y=x^2|+\xD6x\r\n"), std::string::npos);
  const OpenResult back = ReadEquationFile(*bytes);
  ASSERT_TRUE(back.Ok());
  EXPECT_EQ(back.Document, doc);
}

TEST(WriteEquationFile, RefusesWhatWouldNotReadBackAsWritten) {
  // A box that reads DRAW_ATT { would open a block, one starting with # would be taken for a
  // table, and a table name with brackets would be mixed up with the points. An axis value of }
  // would end its block too soon.
  const struct {
    const char* name;
    void (*spoil)(EquationDocument&);
  } cases[] = {
      {"21 boxes", [](EquationDocument& d) { d.Boxes.resize(21, d.Boxes[0]); }},
      {"line break in a box", [](EquationDocument& d) { d.Boxes[0].Content = EquationBox{BoxOf({"y=x\r\n"})}; }},
      {"box reads as keyword", [](EquationDocument& d) { d.Boxes[2].Content = EquationBox{BoxOf({"DRAW_ATT {"})}; }},
      {"equation starting with #", [](EquationDocument& d) { d.Boxes[2].Content = EquationBox{BoxOf({"#1"})}; }},
      {"over-long box",
       [](EquationDocument& d) { d.Boxes[2].Content = EquationBox{BoxOf({std::string(MaxLineLength + 1, 'x')})}; }},
      {"table without points", [](EquationDocument& d) { std::get<TableBox>(d.Boxes[1].Content).Points.clear(); }},
      {"table too large",
       [](EquationDocument& d) { std::get<TableBox>(d.Boxes[1].Content).Points.resize(MaxTablePoints + 1); }},
      {"infinite coordinate",
       [](EquationDocument& d) { std::get<TableBox>(d.Boxes[1].Content).Points[0].y = HUGE_VAL; }},
      {"markup in table name", [](EquationDocument& d) { std::get<TableBox>(d.Boxes[1].Content).Name = "f(x)"; }},
      {"attribute outside field",
       [](EquationDocument& d) { d.Boxes[0].DrawAtt->DrawAtt3D.Values[FileDrawMode] = 256; }},
      {"axis value closes block", [](EquationDocument& d) { (*d.AxisSetup)[3] = "}"; }},
      {"52 axis values", [](EquationDocument& d) { d.AxisSetup->push_back("1"); }},
      {"nothing at all", [](EquationDocument& d) { d = {}; }},
  };
  for (const auto& c : cases) {
    // Every case spoils a fresh sample. The test above shows that the unspoilt one can be written,
    // so a refusal here comes from the spoiling alone.
    EquationDocument doc = SampleDocument();
    c.spoil(doc);
    EXPECT_FALSE(WriteEquationFile(doc)) << c.name;
  }
}

TEST(WriteEquationFile, LargestTableReadsBack) {
  EquationDocument doc;
  // Each point takes 32 characters, 22 for x, 7 for y and 3 for brackets and comma. The limits on
  // line length and file size must leave room for the full table, or it could be saved but not
  // opened.
  doc.Boxes.push_back({TableBox{"T", std::vector<TablePoint>(MaxTablePoints, {-1.23456789012345e-300, -1e300})}, {}});
  const auto bytes = WriteEquationFile(doc);
  ASSERT_TRUE(bytes);
  const OpenResult back = ReadEquationFile(*bytes);
  ASSERT_TRUE(back.Ok());
  EXPECT_EQ(back.Document, doc);
}

}  // namespace
}  // namespace curvella
