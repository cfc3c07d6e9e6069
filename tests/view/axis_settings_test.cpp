/*
 * Checks how axis settings travel to and from a flat list of entries, both as typed values and as
 * file text. SnapshotAxisAtt fills the list from an AxisSettings, AxisAttText turns one entry into
 * text, and LoadCurrentAtt reads either form over an existing AxisSettings. Some flags stand in
 * the list twice and some entries may be empty, so the tests also fix which copy counts and which
 * fields a load leaves alone.
 */
#include "view/axis_settings.h"

#include <gtest/gtest.h>

namespace curvella {
namespace {

// Settings for the round trips. A field left at its default would compare equal even if the load
// skipped it, so a new field needs a different value here and its own line in ExpectSameFields.
AxisSettings Edited() {
  AxisSettings s;
  s.scaleText = {"4", "3", "2.5", "7", "2", "0.5", "3", "9"};
  s.centerX = "1.5", s.centerY = "-2", s.centerZ = "7";
  s.sameDivisions = false, s.piXAxis = true, s.showGrid = false;
  s.sameLengthAxes = true, s.keepAxisCenter = true, s.showXYLabels = false;
  s.colour = {0x0000FF, 0x00FF00, 0x123456, 0xABCDEF};
  s.sizeText = {"3", "2", "9"};
  s.rangeText = {"-1", "1", "-2", "2", "-3", "3"};
  return s;
}

// Compares field by field so that a failure names the field. The unit array is derived from
// scaleText entries 5 to 7 and has its own test below.
void ExpectSameFields(const AxisSettings& a, const AxisSettings& b) {
  EXPECT_EQ(a.scaleText, b.scaleText);
  EXPECT_EQ(a.centerX, b.centerX);
  EXPECT_EQ(a.centerY, b.centerY);
  EXPECT_EQ(a.centerZ, b.centerZ);
  EXPECT_EQ(a.sameDivisions, b.sameDivisions);
  EXPECT_EQ(a.sameUnits, b.sameUnits);
  EXPECT_EQ(a.piXAxis, b.piXAxis);
  EXPECT_EQ(a.showAxis, b.showAxis);
  EXPECT_EQ(a.showTicks, b.showTicks);
  EXPECT_EQ(a.showTickNumbers, b.showTickNumbers);
  EXPECT_EQ(a.showGrid, b.showGrid);
  EXPECT_EQ(a.showArrows, b.showArrows);
  EXPECT_EQ(a.showXYLabels, b.showXYLabels);
  EXPECT_EQ(a.sameLengthAxes, b.sameLengthAxes);
  EXPECT_EQ(a.keepAxisCenter, b.keepAxisCenter);
  EXPECT_EQ(a.colour, b.colour);
  EXPECT_EQ(a.sizeText, b.sizeText);
  EXPECT_EQ(a.rangeText, b.rangeText);
}

TEST(AxisAtt, FirstLoadFillsOnlyTheFirstThirtyEntries) {
  AxisAttList att;
  SnapshotAxisAtt(AxisSettings{}, AxisSnapshot::FirstLoad, att);
  EXPECT_EQ(std::get<std::string>(att[0]), "5");
  EXPECT_EQ(std::get<std::string>(att[4]), "1");
  // A monostate entry is one that the snapshot did not fill.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(att[8]));
  EXPECT_EQ(std::get<std::string>(att[10]), "0");
  EXPECT_EQ(std::get<std::int16_t>(att[13]), 1);
  EXPECT_EQ(std::get<std::int16_t>(att[15]), 0);
  EXPECT_EQ(std::get<std::int32_t>(att[25]), 0xC0C0C0);
  EXPECT_EQ(std::get<std::int32_t>(att[26]), 0xFFFFFF);
  EXPECT_EQ(std::get<std::string>(att[29]), "5");
  for (int i = 30; i < AxisAttCount; ++i) EXPECT_TRUE(std::holds_alternative<std::monostate>(att[i])) << i;
}

TEST(AxisAtt, OkSnapshotFillsTheRangeAndTheSecondCopies) {
  AxisAttList att;
  SnapshotAxisAtt(AxisSettings{}, AxisSnapshot::Ok, att);
  // Entries 30 to 35 hold the range texts, and entries from 40 on repeat flags of the first part,
  // such as Show Axis at 16 and 40.
  EXPECT_EQ(std::get<std::string>(att[30]), "-5");
  EXPECT_EQ(std::get<std::string>(att[35]), "5");
  EXPECT_EQ(std::get<std::int16_t>(att[40]), 1);
  EXPECT_EQ(std::get<std::int16_t>(att[45]), 0);
  EXPECT_EQ(std::get<std::int16_t>(att[46]), 0);
  EXPECT_EQ(std::get<std::int16_t>(att[47]), 1);
  for (int i : {8, 9, 36, 37, 38, 39, 48, 49, 50}) EXPECT_TRUE(std::holds_alternative<std::monostate>(att[i])) << i;
}

TEST(AxisAtt, SnapshotAndLoadRoundTrip) {
  const AxisSettings edited = Edited();
  AxisAttList att;
  SnapshotAxisAtt(edited, AxisSnapshot::Ok, att);
  // The target starts from defaults, so edited values can only have come from the list.
  AxisSettings loaded;
  LoadCurrentAtt(att, loaded);
  ExpectSameFields(loaded, edited);
}

TEST(AxisAtt, RoundTripThroughFileTextKeepsEveryField) {
  const AxisSettings edited = Edited();
  AxisAttList att, read;
  SnapshotAxisAtt(edited, AxisSnapshot::Ok, att);
  // Here every entry becomes a string, as when read from a file: flags arrive as text with spaces
  // around the digit, and unfilled entries as empty strings.
  for (int i = 0; i < AxisAttCount; ++i) read[i] = AxisAttText(att[i]);
  AxisSettings loaded;
  LoadCurrentAtt(read, loaded);
  ExpectSameFields(loaded, edited);
}

TEST(AxisAtt, SecondCopiesWin) {
  AxisAttList att;
  SnapshotAxisAtt(AxisSettings{}, AxisSnapshot::Ok, att);
  att[16] = std::int16_t{0};  // Show Axis off in the first copy
  att[40] = std::string(" 1 ");
  att[20] = std::int16_t{1};
  att[44] = std::int16_t{0};  // Arrows off in the second copy
  AxisSettings s;
  // Each flag starts out opposite to its second copy, in the settings or in the first copy, so the
  // result shows that the later entry decides. The text form \" 1 \" counts as true.
  s.showAxis = false;
  LoadCurrentAtt(att, s);
  EXPECT_TRUE(s.showAxis);
  EXPECT_FALSE(s.showArrows);
}

TEST(AxisAtt, EmptyOrUnreadableEntriesKeepTheirFields) {
  // A list from the first load has no range entries yet.
  AxisAttList att;
  SnapshotAxisAtt(AxisSettings{}, AxisSnapshot::FirstLoad, att);
  // Neither text can be read as a flag or a colour, so showTicks and colour[1] must keep what they
  // held before the load. Entry 0 is readable and still replaces \"4\" with \"5\".
  att[17] = std::string("maybe");
  att[24] = std::string("red");
  AxisSettings s = Edited();
  s.showTicks = false;
  LoadCurrentAtt(att, s);
  EXPECT_EQ(s.rangeText, Edited().rangeText);
  EXPECT_FALSE(s.showTicks);
  EXPECT_EQ(s.colour[1], 0x00FF00u);
  EXPECT_EQ(s.scaleText[0], "5");
}

// The unit fields are read once as they load; the text itself goes back
// to the file exactly as it came.
TEST(AxisAtt, LoadedUnitTextsAreReadOnceAndWrittenBackAsTheyCame) {
  struct Case {
    const char* text;
    double unit;
  };
  // The leading number counts and the rest is ignored: \"2abc\" gives 2, and text without a number
  // gives 0.
  for (const Case& c : {Case{" 2.50", 2.5}, Case{"2abc", 2}, Case{"-0.5", -0.5}, Case{"none", 0}}) {
    AxisAttList att;
    SnapshotAxisAtt(AxisSettings{}, AxisSnapshot::Ok, att);
    // Entry 6 is the y unit, so only unit[1] may change.
    att[6] = std::string(c.text);
    AxisSettings s;
    LoadCurrentAtt(att, s);
    EXPECT_EQ(s.unit, (std::array<double, 3>{1, c.unit, 1})) << c.text;
    AxisAttList written;
    SnapshotAxisAtt(s, AxisSnapshot::Ok, written);
    // Writing from the parsed number instead of the text would turn \" 2.50\" into another
    // spelling.
    EXPECT_EQ(AxisAttText(written[6]), c.text);
  }
}

TEST(AxisAtt, FileTextOfEachKind) {
  EXPECT_EQ(AxisAttText(std::string("2.5")), "2.5");
  // A number ends in a space, and a positive one also starts with a space where a minus sign would
  // stand.
  EXPECT_EQ(AxisAttText(std::int16_t{1}), " 1 ");
  EXPECT_EQ(AxisAttText(std::int32_t{12632256}), " 12632256 ");
  EXPECT_EQ(AxisAttText(std::int32_t{-3}), "-3 ");
  EXPECT_EQ(AxisAttText(AxisAttValue{}), "");
}

}  // namespace
}  // namespace curvella
