// Sliders in equation files: after the AXIS_SETUP block, where a reader
// that knows none stops, so the rest of the file reads the same either way.
#include <gtest/gtest.h>

#include <sstream>

#include "document/box_markup.h"
#include "document/equation_file_reader.h"
#include "document/equation_file_writer.h"
#include "document/slider_document.h"
#include "document/slider_trailer.h"

namespace curvella {
namespace {

const SliderSettings OneToFive{1, 5, 0.1, 10, SliderEnds::Once};

EquationDocument Document() {
  EquationDocument doc;
  doc.Boxes.push_back({EquationBox{EquationFromMarkup("x^2|+y^2|=2^2|")},
                       DrawAttBlock{{{200, 1, 255, 0, 0, 2, 1, 0}}, {{50, 8, 65535, 16744703, 2, 1, 3, 0}}}});
  doc.Boxes.push_back({TableBox{"Table 1", {{0, 0}, {1, 2.5}}}, DrawAttBlock{}});
  doc.Boxes.push_back({EquationBox{EquationFromMarkup("z=2*sin(x)*cos(y)")}, DrawAttBlock{}});
  std::vector<std::string>& axis = doc.AxisSetup.emplace();
  // Nearly every entry is its own index as text, so a shifted or lost line shows up in a
  // comparison.
  for (std::size_t i = 0; i < AxisAttCount; ++i) axis.push_back(i == 15 ? "True" : FileNumberText(i));
  return doc;
}

EquationDocument WithSliders() {
  EquationDocument doc = Document();
  // An entry names a box by its place in Boxes, the table included, and a number by its ordinal
  // from 0: the base after "=" in the first box, and the 2 of "z=2*sin(x)*cos(y)" in the third.
  doc.Sliders = {{0, 2, OneToFive}, {2, 0, {-10, 10, 0.25, 2.5, SliderEnds::BackAndForth}}};
  return doc;
}

// A reader as it was before sliders: box lines, DRAW_ATT blocks of 16
// values, and the 51 axis values, after which it reads nothing more.
struct OlderRead {
  std::vector<std::string> boxLines;
  std::vector<std::string> drawAtt;
  std::vector<std::string> axis;
  bool operator==(const OlderRead&) const = default;
};

OlderRead ReadAsOlderReader(const std::string& bytes) {
  OlderRead read;
  std::istringstream in(bytes);
  std::string line;
  const auto next = [&in, &line] {
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
  };
  while (in.peek() != EOF) {
    next();
    if (line == "DRAW_ATT {") {
      // Seventeen lines follow the header: 16 values and the closing brace. The push sits in the
      // loop's increment, so each line is read before it is kept.
      for (int k = 0; k < 17; ++k, read.drawAtt.push_back(line)) next();
    } else if (line == "AXIS_SETUP {") {
      for (next(); line != "}" && read.axis.size() < AxisAttCount; next()) read.axis.push_back(line);
      break;
    } else {
      // Any line outside the two known blocks counts as a box, so a slider block placed before the
      // axis setup would turn up here as equations.
      read.boxLines.push_back(line);
    }
  }
  return read;
}

TEST(SliderFile, AFileWithoutSlidersIsWrittenAsBeforeAndSlidersFollowIt) {
  const std::string plain = *WriteEquationFile(Document());
  const std::string with = *WriteEquationFile(WithSliders());
  EXPECT_EQ(plain.find("SLIDERS"), std::string::npos);
  // The assertion also guards the next line, where substr would throw if the text were shorter
  // than the plain one.
  ASSERT_EQ(with.substr(0, plain.size()), plain);
  EXPECT_EQ(with.substr(plain.size()), "SLIDERS {\r\n0 2 1 5 0.1 10 Once\r\n2 0 -10 10 0.25 2.5 BackAndForth\r\n}\r\n");
}

TEST(SliderFile, AnOlderReaderReadsTheSameEquationsStylesAndAxes) {
  const std::string with = *WriteEquationFile(WithSliders());
  const OlderRead older = ReadAsOlderReader(with);
  EXPECT_EQ(older, ReadAsOlderReader(*WriteEquationFile(Document())));
  const OpenResult opened = ReadEquationFile(with);
  ASSERT_TRUE(opened.Ok());
  ASSERT_EQ(older.boxLines.size(), opened.Document.Boxes.size());
  for (std::size_t i = 0; i < older.boxLines.size(); ++i)
    EXPECT_EQ(older.boxLines[i], BoxMarkup(opened.Document.Boxes[i].Content));
  EXPECT_EQ(older.axis, *opened.Document.AxisSetup);
  EXPECT_EQ(older.drawAtt.size(), 3u * 17);
}

TEST(SliderFile, SlidersReadBackExactly) {
  const OpenResult opened = ReadEquationFile(*WriteEquationFile(WithSliders()));
  ASSERT_TRUE(opened.Ok());
  EXPECT_EQ(opened.Document, WithSliders());
}

// Whatever follows the axis setup never makes a file fail: an older
// version ignored it.
TEST(SliderFile, WhatFollowsTheAxisSetupNeverFailsTheFile) {
  const std::string plain = *WriteEquationFile(Document());
  struct Case {
    const char* trailer;
    SliderEntries read;
  };
  // The long case mixes bad lines with a good one: min above max, a word and an unknown end are
  // skipped without giving up the block, and the line after the closing brace is not read. A block
  // without its end keeps the entries it has.
  for (const Case& c : {Case{"", {}}, Case{"anything\r\nat all\r\n", {}},
                        Case{"SLIDERS {\r\n0 2 1 5 0.1 10 Once\r\n", {{0, 2, OneToFive}}},  // no end
                        Case{"SLIDERS {\r\n0 2 5 1 0.1 10 Once\r\nnonsense\r\n0 2 1 5 0.1 10 Sideways\r\n"
                             "0 2 1 5 0.1 10 Once\r\n}\r\n0 1 1 5 0.1 10 Once\r\n",
                             {{0, 2, OneToFive}}},
                        Case{"SLIDERS {\r\n\x01\r\n}\r\n", {}}}) {
    const OpenResult opened = ReadEquationFile(plain + c.trailer);
    ASSERT_TRUE(opened.Ok()) << c.trailer;
    EXPECT_EQ(opened.Document.Boxes, Document().Boxes) << c.trailer;
    EXPECT_EQ(opened.Document.Sliders, c.read) << c.trailer;
  }
}

TEST(SliderFile, SlidersNeedTheAxisSetupBeforeThem) {
  EquationDocument doc = WithSliders();
  doc.AxisSetup.reset();
  // Writing gives no file at all here, rather than one that has lost its sliders.
  EXPECT_FALSE(WriteEquationFile(doc));
}

TEST(SliderFile, SliderLinesReadOnlyUsableSettings) {
  EXPECT_EQ(ReadSliderLine(SliderLine({3, 4, OneToFive})), (SliderEntry{3, 4, OneToFive}));
  // A line has exactly seven fields, so one missing or one too many refuses it. Box and number
  // must be whole and not negative, and "loop" in small letters is not accepted.
  for (const char* bad : {"", "0 2 1 5 0.1 10", "0 2 1 5 0.1 10 Once x", "-1 2 1 5 0.1 10 Once", "0 2 1 5 0 10 Once",
                          "0 2 1 5 0.1 0 Once", "0 2 1 5 0.1 10 loop", "0 2.5 1 5 0.1 10 Loop"})
    EXPECT_FALSE(ReadSliderLine(bad)) << bad;
}

// The file names boxes by their place among the saved ones and numbers by
// their place in the box; the workspace by index and characters.
TEST(SliderFile, BoxesAndNumbersMapBothWays) {
  EquationTable table;
  for (int k : {0, 2}) table.boxes[k].shown = true;
  table.boxes[2].storedLine = "y=3*x+2^2|";
  // Character 7 is the raised 2, the third number after 3 and the base 2, so its ordinal is 2. Row
  // 2 is the second shown row, which makes it box 1 in the file.
  const SliderList sliders{{2, NumberSpan{7, 1}, OneToFive}};
  const SliderEntries entries = SliderEntriesOf(sliders, table);
  ASSERT_EQ(entries, (SliderEntries{{1, 2, OneToFive}}));

  EquationDocument doc;
  doc.Boxes.push_back({EquationBox{}, std::nullopt});
  doc.Boxes.push_back({EquationBox{EquationFromMarkup("y=3*x+2^2|")}, std::nullopt});
  doc.Sliders = entries;
  // The box stays 1 on the way back and does not return to row 2, in keeping with boxes that are
  // packed when opened.
  EXPECT_EQ(SlidersOf(doc), (SliderList{{1, NumberSpan{7, 1}, OneToFive}}));
}

TEST(SliderFile, EntriesThatNameNoNumberArePassedOver) {
  EquationDocument doc = Document();
  // Box 0 has ordinals 0 to 3, so 7 names nothing; box 1 is a table, and there is no box 3. The
  // last two entries are the same and give one slider.
  doc.Sliders = {{0, 7, OneToFive}, {1, 0, OneToFive}, {3, 0, OneToFive}, {0, 2, OneToFive}, {0, 2, OneToFive}};
  EXPECT_EQ(SlidersOf(doc), (SliderList{{0, NumberSpan{6, 1}, OneToFive}}));
}

TEST(SliderFile, AValueWithoutAWindowRewritesTheRecordsTexts) {
  EquationTable table;
  table.boxes[0].storedLine = "x^2|+y^2|=2^2|";
  SliderList sliders{{0, NumberSpan{6, 1}, OneToFive}};
  // Step 27 is 1 + 27 × 0.1 = 3.7. Both texts of the record must change together; they differ in
  // how they write a raise, ^2| in one and ^(2) in the other.
  ApplySliderValue(sliders, 0, table, StepValue(OneToFive, 27));
  EXPECT_EQ(table.boxes[0].storedLine, "x^2|+y^2|=3.7^2|");
  EXPECT_EQ(table.boxes[0].sourceText, "x^(2)+y^(2)=3.7^(2)");
}

}  // namespace
}  // namespace curvella
