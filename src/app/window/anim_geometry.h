#pragma once
// Where animated dialogs start and land, and where the rulers stand.
#include <optional>

#include "app/window/window_layout.h"

namespace curvella {

struct ViewState;
struct EvalContext;

inline constexpr int AnimSteps = 10;

// The rectangle after the given step (0 = start, AnimSteps = target).
TwipRect AnimStepRect(const TwipRect& start, const TwipRect& target, int step);

// A dialog opened from a menu button (rectangles on screen): its place
// and the rectangle the animation starts from.
struct DialogPlacement {
  TwipRect dialog;
  TwipRect start;
};
// button is relative to the menu frame, menuFrame to the window.
DialogPlacement PlaceFromMenuButton(const TwipRect& window, const TwipRect& menuFrame, const TwipRect& button,
                                    double dialogWidth, double dialogHeight);

// A dialog opened at the pointer (x, y) on screen, kept on the screen.
TwipRect PlaceAtPointer(double x, double y, double dialogWidth, double dialogHeight, double screenWidth);

// A helper window of the given size beside a dialog, on the side with more
// room, narrowed to that room but not below minWidth, so it does not cover
// the dialog while there is space on the screen.
TwipRect BesideDialog(const TwipRect& dialog, double width, double height, const TwipRect& screen, double minWidth);

// The rectangle moved as little as possible to lie inside the area (the
// screen's free part). One larger than the area keeps its top-left corner
// in the area, so the title bar and the first controls stay reachable.
TwipRect KeepInside(const TwipRect& r, const TwipRect& area);

// Ruler positions for the current point; empty while the zoom is 0 or the
// point failed to evaluate. centreX is the view centre x of the last draw.
struct RulerValues {
  int horizontal = 0;
  int vertical = 0;
};
std::optional<RulerValues> RulersAt(const ViewState& view, const EvalContext& eval, double centreX,
                                    int horizontalFrequency, int verticalFrequency);

}  // namespace curvella
