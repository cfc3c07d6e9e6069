#pragma once
// The draw pass inside the window: events run at most every 15 ms so a
// pass stays fast yet can be cancelled; progress goes to the status panel.
#include <QElapsedTimer>
#include <functional>

#include "plot/draw_hooks.h"

namespace curvella {

class StatusPanel;

class GuiDrawHooks : public DrawHooks {
 public:
  struct Window {
    std::function<void()> refresh;
    std::function<void(int)> focusSlot;
    std::function<void(bool)> selectArea;
  };
  GuiDrawHooks(StatusPanel& status, Window window);

  void Yield() override;
  void Wait(int milliseconds) override;
  void Refresh() override;
  void ShowProgress(double fraction, Colour bar, const std::string& text) override;
  void ClearProgress() override;
  void FocusSlot(int slot) override;
  void SelectArea(bool view3D) override;

  // The pause of the progress reset is skipped in quick starts and tests.
  void setQuick(bool quick) { quick_ = quick; }

 private:
  StatusPanel& status_;
  Window window_;
  QElapsedTimer sinceYield_;
  bool quick_ = false;
};

}  // namespace curvella
