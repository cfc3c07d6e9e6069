/*
 * Makes a box's start-up record; styles depend on the index.
 */
#include "language/box_record.h"

namespace curvella {

BoxRecord FreshBox(int index) {
  BoxRecord box;
  ResetBoxStyles(box.style2D, box.style3D, index);
  box.ticked = box.shown = index == 0;
  return box;
}

}  // namespace curvella
