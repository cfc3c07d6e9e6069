/*
 * Converts the axis length from pixels to divisions, then to world units.
 */
#include "view/view_state.h"

namespace curvella {

double VisibleSpan(const ViewState& v, int variable) {
  switch (variable) {
    // With the default view, x spans 2 * 268.8 / 33.6 = 16 units, and y and z span 10.
    case 1: return 2 * v.HalfAxisX / v.DivPixelsX * v.UnitX * v.ZoomScale;
    case 2: return 2 * v.HalfAxisY / v.DivPixelsY * v.UnitY * v.ZoomScale;
    default: return 2 * v.HalfAxisY / v.DivPixelsZ * v.UnitZ * v.ZoomScale;
  }
}

}  // namespace curvella
