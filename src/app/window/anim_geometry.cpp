/*
 * Computes the rectangles of dialog animations and placements, and the ruler positions for the
 * current point. The functions keep no state and work from their arguments alone, so they can be
 * called in any order. Rectangles are in twips, with the top growing downwards.
 */
#include "app/window/anim_geometry.h"

#include <algorithm>

#include "base/numbers.h"
#include "language/eval_context.h"
#include "view/view_state.h"

namespace curvella {

TwipRect AnimStepRect(const TwipRect& start, const TwipRect& target, int step) {
  const double t = static_cast<double>(std::clamp(step, 0, AnimSteps));
  auto at = [t](double a, double b) { return a + (b - a) / AnimSteps * t; };
  // Returning the target itself makes the end exact, free of rounding. Before that the way is
  // linear: from left 100 to 200, step 3 gives 130.
  if (step >= AnimSteps) return target;
  return {at(start.left, target.left), at(start.top, target.top), at(start.width, target.width),
          at(start.height, target.height)};
}

DialogPlacement PlaceFromMenuButton(const TwipRect& window, const TwipRect& menuFrame, const TwipRect& button,
                                    double dialogWidth, double dialogHeight) {
  DialogPlacement p;
  p.start = {window.left + menuFrame.left + button.left + 370, window.top + menuFrame.top + button.top + 1010,
             button.width, button.height};
  const double centre = p.start.left + button.width / 2;
  p.dialog = {std::max(300.0, centre + 1300 - dialogWidth / 2), window.top + menuFrame.top - dialogHeight + 900,
              dialogWidth, dialogHeight};
  return p;
}

TwipRect PlaceAtPointer(double x, double y, double dialogWidth, double dialogHeight, double screenWidth) {
  double left = x - dialogWidth / 2;
  const double top = std::max(0.0, y - 3000);
  left = std::min(left, screenWidth - dialogWidth);
  return {left, top, dialogWidth, dialogHeight};
}

TwipRect BesideDialog(const TwipRect& dialog, double width, double height, const TwipRect& screen, double minWidth) {
  const double roomRight = screen.right() - dialog.right();
  const double roomLeft = dialog.left - screen.left;
  // The right side wins when the full width fits there or it has at least as much room. With 3000
  // free on the right, 5000 on the left and a width of 4000, the window goes left at its full
  // 4000.
  const bool right = roomRight >= width || roomRight >= roomLeft;
  const double w = std::max(minWidth, std::min(width, right ? roomRight : roomLeft));
  return {right ? dialog.right() : dialog.left - w, dialog.top, w, height};
}

TwipRect KeepInside(const TwipRect& r, const TwipRect& area) {
  TwipRect in = r;
  // The max is applied last, so a rectangle wider than the area starts at the area's left edge;
  // the next line does the same for the top.
  in.left = std::max(area.left, std::min(r.left, area.right() - r.width));
  in.top = std::max(area.top, std::min(r.top, area.bottom() - r.height));
  return in;
}

std::optional<RulerValues> RulersAt(const ViewState& view, const EvalContext& eval, double centreX,
                                    int horizontalFrequency, int verticalFrequency) {
  // The zoom is a divisor below, so 0 has to leave first.
  if (view.ZoomScale == 0 || eval.EqError) return std::nullopt;
  const double z = view.ZoomScale;
  double h, v;
  if (view.View3D) {
    h = -eval.VarX / (z * view.UnitX);
    v = (-eval.VarZ - view.CenterShiftV) / (z * view.UnitZ);
  } else {
    h = (eval.VarX - centreX) / (z * view.UnitX);
    v = -eval.VarY / (z * view.UnitY);
  }
  const auto hv = ToInt32(h * horizontalFrequency);
  const auto vv = ToInt32(v * verticalFrequency);
  // One failed conversion empties the whole result, so the caller gets both positions or none.
  if (!hv || !vv) return std::nullopt;
  return RulerValues{*hv, *vv};
}

}  // namespace curvella
