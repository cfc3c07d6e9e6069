#pragma once
// Mouse events of a drawing area, in its pixels, as the window forwards
// them. Buttons are a mask: 1 left, 2 right, 4 middle.

namespace curvella {

inline constexpr int LeftButton = 1;
inline constexpr int RightButton = 2;
inline constexpr int MiddleButton = 4;

class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  virtual void MouseDown(int button, double x, double y) = 0;
  // buttons: those held during the move.
  virtual void MouseMove(int buttons, double x, double y) = 0;
  virtual void MouseUp(int button, double x, double y) = 0;
  // After the release that ends a single click.
  virtual void Click() {}
  virtual void DoubleClick() {}
};

// What the pointer handling asks of the main window.
class PointerWindowHooks {
 public:
  virtual ~PointerWindowHooks() = default;
  // The pointer is over the area: the highlighted top button goes back to
  // its normal picture; dialogs opened from the area appear at (x, y).
  virtual void PointerOverArea(double /*x*/, double /*y*/) {}
  // The menu button shown in its hover picture goes back to normal.
  virtual void RestoreHotMenuButton() {}
  // The drawing area's pop-up menu at the pointer ("&3D Setup..." enabled
  // while View3D is set).
  virtual void ShowDrawSheetMenu(double /*x*/, double /*y*/) {}
  // A window zoom started its animation: run the timers, highlight the
  // Window Zoom button (Last = 2).
  virtual void WindowZoomStarted() {}
  // Double click on the 3D area: Axis Setup prepared for 3D, opened from
  // the pointer.
  virtual void OpenAxisSetup3D(double /*x*/, double /*y*/) {}
};

}  // namespace curvella
