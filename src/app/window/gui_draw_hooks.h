#pragma once
// The draw pass inside the window: events run at most every 15 ms so a
// pass stays fast yet can be cancelled; progress goes to the status panel,
// which can hold what it shows while the pass goes on.
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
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
    // Clears the drafts off the 2D area's overlay and paints the window's
    // own shapes there again.
    std::function<void()> restoreOverlay;
  };
  GuiDrawHooks(StatusPanel& status, Window window);

  void Yield() override;
  void Wait(int milliseconds) override;
  void HoldProgress(int milliseconds) override;
  void Refresh() override;
  void ShowProgress(double fraction, Colour bar, const std::string& text) override;
  void ClearProgress() override;
  void FocusSlot(int slot) override;
  void SelectArea(bool view3D) override;
  bool ShowsDrafts() const override { return true; }
  void EndDrafts() override;

  // Wait (the tools' pause) returns at once in quick starts and tests.
  void setQuick(bool quick) { quick_ = quick; }

 private:
  struct Progress {
    double fraction = 0;
    Colour bar = 0;
    QString text = "0%";
  };
  bool Holding() const;
  void ShowLatestProgress();

  StatusPanel& status_;
  Window window_;
  QElapsedTimer sinceYield_;
  // Runs while the display is held; its end shows latest_.
  QTimer hold_;
  Progress latest_;
  bool quick_ = false;
};

}  // namespace curvella
