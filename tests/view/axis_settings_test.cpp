#include "view/axis_settings.h"

#include <gtest/gtest.h>

namespace curvella {
namespace {

AxisSettings Edited() {
  AxisSettings s;
  s.Div = {"4", "3", "2.5", "7", "2", "0.5", "3", "9"};
  s.AxisCenterX = "1.5", s.AxisCenterY = "-2", s.AxisCenterZ = "7";
  s.SameDivisionsCheck = false, s.PI_UnitCheck = true, s.Check1 = false;
  s.SameLenghtAxis = true, s.KeepAxisCenter = true, s.ShowXYLabels = false;
  s.AxisColor = {0x0000FF, 0x00FF00, 0x123456, 0xABCDEF};
  s.SizeCombo = {"3", "2", "9"};
  s.RangeText = {"-1", "1", "-2", "2", "-3", "3"};
  return s;
}

void ExpectSameFields(const AxisSettings& a, const AxisSettings& b) {
  EXPECT_EQ(a.Div, b.Div);
  EXPECT_EQ(a.AxisCenterX, b.AxisCenterX);
  EXPECT_EQ(a.AxisCenterY, b.AxisCenterY);
  EXPECT_EQ(a.AxisCenterZ, b.AxisCenterZ);
  EXPECT_EQ(a.SameDivisionsCheck, b.SameDivisionsCheck);
  EXPECT_EQ(a.SameUnitCheck, b.SameUnitCheck);
  EXPECT_EQ(a.PI_UnitCheck, b.PI_UnitCheck);
  EXPECT_EQ(a.Check2, b.Check2);
  EXPECT_EQ(a.ShowTicks, b.ShowTicks);
  EXPECT_EQ(a.ShowTick, b.ShowTick);
  EXPECT_EQ(a.Check1, b.Check1);
  EXPECT_EQ(a.ShowArrows, b.ShowArrows);
  EXPECT_EQ(a.ShowXYLabels, b.ShowXYLabels);
  EXPECT_EQ(a.SameLenghtAxis, b.SameLenghtAxis);
  EXPECT_EQ(a.KeepAxisCenter, b.KeepAxisCenter);
  EXPECT_EQ(a.AxisColor, b.AxisColor);
  EXPECT_EQ(a.SizeCombo, b.SizeCombo);
  EXPECT_EQ(a.RangeText, b.RangeText);
}

TEST(AxisAtt, FirstLoadFillsOnlyTheFirstThirtyEntries) {
  AxisAttList att;
  SnapshotAxisAtt(AxisSettings{}, AxisSnapshot::FirstLoad, att);
  EXPECT_EQ(std::get<std::string>(att[0]), "5");
  EXPECT_EQ(std::get<std::string>(att[4]), "1");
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
  AxisSettings loaded;
  LoadCurrentAtt(att, loaded);
  ExpectSameFields(loaded, edited);
}

TEST(AxisAtt, RoundTripThroughFileTextKeepsEveryField) {
  const AxisSettings edited = Edited();
  AxisAttList att, read;
  SnapshotAxisAtt(edited, AxisSnapshot::Ok, att);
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
  s.Check2 = false;
  LoadCurrentAtt(att, s);
  EXPECT_TRUE(s.Check2);
  EXPECT_FALSE(s.ShowArrows);
}

TEST(AxisAtt, EmptyOrUnreadableEntriesKeepTheirFields) {
  // A list from the first load has no range entries yet.
  AxisAttList att;
  SnapshotAxisAtt(AxisSettings{}, AxisSnapshot::FirstLoad, att);
  att[17] = std::string("maybe");
  att[24] = std::string("red");
  AxisSettings s = Edited();
  s.ShowTicks = false;
  LoadCurrentAtt(att, s);
  EXPECT_EQ(s.RangeText, Edited().RangeText);
  EXPECT_FALSE(s.ShowTicks);
  EXPECT_EQ(s.AxisColor[1], 0x00FF00u);
  EXPECT_EQ(s.Div[0], "5");
}

TEST(AxisAtt, FileTextOfEachKind) {
  EXPECT_EQ(AxisAttText(std::string("2.5")), "2.5");
  EXPECT_EQ(AxisAttText(std::int16_t{1}), " 1 ");
  EXPECT_EQ(AxisAttText(std::int32_t{12632256}), " 12632256 ");
  EXPECT_EQ(AxisAttText(std::int32_t{-3}), "-3 ");
  EXPECT_EQ(AxisAttText(AxisAttValue{}), "");
}

}  // namespace
}  // namespace curvella
