/*
 * Checks that ShownGraphs keeps, separately for the 2D and 3D areas, the boxes as they were when
 * drawn, and lays them over the current equation table on request.
 */
#include "plot/shown_graphs.h"

#include <gtest/gtest.h>

namespace curvella {
namespace {

BoxRecord Box(const char* text, bool ticked) {
  BoxRecord box;
  box.sourceText = text;
  box.ticked = ticked;
  return box;
}

TEST(ShownGraphs, TheAreaShowsTheBoxesAsDrawnUntilCleared) {
  EquationTable now;
  now.boxes[0] = Box("y=-2", false);  // edited and unticked since the pass
  now.boxes[1] = Box("y=x", true);    // ticked since the pass
  ShownGraphs shown;
  shown.Drawn(false, 0, Box("y=2", true));
  shown.Drawn(true, 2, Box("z=x", true));

  // Box 0 comes back as drawn. Box 1 keeps its current text but loses its tick, because it was not
  // drawn in this area.
  const EquationTable area2D = shown.Table(now, false);
  EXPECT_EQ(area2D.boxes[0], Box("y=2", true));
  EXPECT_FALSE(area2D.boxes[1].ticked);
  EXPECT_EQ(area2D.boxes[1].sourceText, "y=x");
  EXPECT_FALSE(area2D.boxes[2].ticked);
  EXPECT_TRUE(shown.Table(now, true).boxes[2].ticked);

  // Clearing the 2D area must leave the 3D record intact.
  shown.Cleared(false);
  EXPECT_FALSE(shown.Table(now, false).boxes[0].ticked);
  EXPECT_TRUE(shown.Table(now, true).boxes[2].ticked);
}

}  // namespace
}  // namespace curvella
