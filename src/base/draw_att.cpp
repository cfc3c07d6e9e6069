/*
 * Sets a box's starting 2D and 3D styles from its index, so neighbouring boxes differ in colour.
 */
#include "base/draw_att.h"

namespace curvella {

void ResetBoxStyles(DrawAtt& flat, DrawAtt& surface, int index) {
  flat.Quality = 100;
  flat.ColorMode = ColorModeSolid;
  flat.Color1 = DefaultColors[index % DefaultColors.size()];
  flat.DrawWidth = 1;
  flat.DrawMode = DrawLines;
  flat.GradAxis = 1;

  surface.Quality = 10;
  // Cycles through modes 3 to 7: index 7 gives 7 % 5 + 3 = 5.
  surface.ColorMode = static_cast<std::uint8_t>(index % 5 + 3);
  surface.DrawWidth = 1;
  surface.DrawMode = DrawPolyLine;
  surface.GradAxis = 2;
}

}  // namespace curvella
