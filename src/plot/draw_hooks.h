#pragma once
// What a draw pass needs from the window around it. The window yields to
// its event loop on a time budget and paints the progress bar; headless
// passes and tests use the do-nothing defaults.
#include <string>

#include "base/colour.h"

namespace curvella {

class DrawHooks {
 public:
  virtual ~DrawHooks() = default;

  // Lets pending window events run (a cancel click, Esc, a repaint).
  virtual void Yield() {}
  // Waits the given time while letting events run (a tool showing its
  // result; a draw pass never waits).
  virtual void Wait(int /*milliseconds*/) {}
  // Keeps the progress display as it is for the given time while the pass
  // goes on; the progress asked for meanwhile shows when the time is up.
  virtual void HoldProgress(int /*milliseconds*/) {}
  // Shows the drawn pixels of the target now.
  virtual void Refresh() {}
  // The progress bar (fraction 0-1 and its colour) and the Digital label.
  virtual void ShowProgress(double /*fraction*/, Colour /*bar*/, const std::string& /*text*/) {}
  virtual void ClearProgress() {}
  // Moves the focus to the slot's formula box, which selects it.
  virtual void FocusSlot(int /*slot*/) {}
  // Brings the 2D or 3D drawing area (its tab) to the front.
  virtual void SelectArea(bool /*view3D*/) {}
  // Whether a slow plotter should first show a coarse draft of its graph
  // on the target's overlay; EndDrafts takes the drafts away again and
  // gives the overlay back to what the window shows there.
  virtual bool ShowsDrafts() const { return false; }
  virtual void EndDrafts() {}
  // True while the print preview is the window being drawn for.
  virtual bool PreviewShowing() const { return false; }
};

}  // namespace curvella
