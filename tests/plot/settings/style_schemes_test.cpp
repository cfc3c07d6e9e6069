/*
 * Pins the default style of each formula box, what a reset restores and which colours belong to a
 * scheme name. Defaults depend on the box index, so neighbouring plots differ, and scheme modes
 * count from 1 while the name table counts from 0.
 */
#include "plot/settings/style_schemes.h"

#include <gtest/gtest.h>

#include "language/eq_slot.h"

namespace curvella {
namespace {

TEST(DrawAtt, FreshTablesHoldTheDefaultsOfEveryFormulaBox) {
  const EquationTable table;
  ASSERT_EQ(table.boxes.size(), static_cast<std::size_t>(FormulaBoxCount));
  for (int i = 0; i < FormulaBoxCount; ++i) {
    SCOPED_TRACE(i);
    const DrawAtt& flat = table.boxes[i].style2D;
    EXPECT_EQ(flat.Quality, 100);
    EXPECT_EQ(flat.ColorMode, 1);
    // The eleven default colours repeat, so box 11 starts again with the colour of box 0.
    EXPECT_EQ(flat.Color1, DefaultColors[i % 11]);
    EXPECT_EQ(flat.Color2, 0u);
    EXPECT_EQ(flat.DrawWidth, 1);
    EXPECT_EQ(flat.DrawMode, DrawLines);
    EXPECT_EQ(flat.GradAxis, 1);
    EXPECT_EQ(flat.Reserved, 0);

    const DrawAtt& surface = table.boxes[i].style3D;
    EXPECT_EQ(surface.Quality, 10);
    // Gives modes 3 to 7 in turn: box 4 has 7 and box 5 is back at 3. Mode 8 is never a default.
    EXPECT_EQ(surface.ColorMode, i % 5 + 3);
    EXPECT_EQ(surface.Color1, 0u);
    EXPECT_EQ(surface.DrawWidth, 1);
    EXPECT_EQ(surface.DrawMode, DrawPolyLine);
    EXPECT_EQ(surface.GradAxis, 2);
  }
}

TEST(DrawAtt, NamedExamples) {
  const EquationTable table;
  EXPECT_EQ(table.boxes[12].style2D.Color1, 0x0000FFu);  // DefaultColors[1], red
  EXPECT_EQ(ColorSchemeNames[table.boxes[7].style3D.ColorMode - 1], "Black-Blue");
}

// A reset is not a fresh record. The 2D style regains its own Color1 but keeps Color2; the 3D
// style keeps both colours even though its mode returns to 6, from 3 % 5 + 3. Reserved survives in
// both.
TEST(DrawAtt, ResetRestoresStyleFieldsAndKeepsTheOthers) {
  EquationTable table;
  DrawAtt& flat = table.boxes[3].style2D;
  flat = {500, 6, 0x123456, 0x654321, 9, DrawPoints, 7, 0};
  DrawAtt& surface = table.boxes[3].style3D;
  surface = {40, 2, 0x111111, 0x222222, 4, DrawLines, 5, 1};

  ResetDrawAtt(table);

  EXPECT_EQ(flat, (DrawAtt{100, 1, DefaultColors[3], 0x654321, 1, DrawLines, 7, 1}));
  EXPECT_EQ(surface, (DrawAtt{10, 6, 0x111111, 0x222222, 1, DrawPolyLine, 5, 2}));
}

// An unknown name gives no pair, just like Solid and Custom, so callers keep the colours they
// have.
TEST(DrawAtt, NamedGradientsHaveFixedColoursSolidAndCustomNone) {
  struct Case {
    int colorMode;
    Colour first, second;
  };
  const Case named[] = {{3, 0x000000, 0x00FF00}, {4, 0x000000, 0x0000FF}, {5, 0x000000, 0xFF0000},
                        {6, 0x0000FF, 0x00FF00}, {7, 0xFF0000, 0x0000FF}, {8, 0x00FFFF, 0xFF0080}};
  for (const Case& c : named) {
    const auto pair = SetGradientColors(ColorSchemeNames[c.colorMode - 1]);
    ASSERT_TRUE(pair) << c.colorMode;
    EXPECT_EQ(pair->first, c.first) << c.colorMode;
    EXPECT_EQ(pair->second, c.second) << c.colorMode;
  }
  EXPECT_FALSE(SetGradientColors("Solid"));
  EXPECT_FALSE(SetGradientColors("Custom"));
  EXPECT_FALSE(SetGradientColors("Purple"));
}

}  // namespace
}  // namespace curvella
