#include "app/window/gui_draw_hooks.h"

#include <QCoreApplication>
#include <QLabel>
#include <QThread>

#include "app/window/panels/status_panel.h"

namespace curvella {

namespace {
constexpr int YieldBudgetMs = 15;
}

GuiDrawHooks::GuiDrawHooks(StatusPanel& status, Window window) : status_(status), window_(std::move(window)) {
  sinceYield_.start();
  hold_.setSingleShot(true);
  // The end of a hold shows the latest progress even when the pass is over
  // and asks for nothing more.
  QObject::connect(&hold_, &QTimer::timeout, [this] { ShowLatestProgress(); });
}

void GuiDrawHooks::Yield() {
  if (sinceYield_.elapsed() < YieldBudgetMs) return;
  Refresh();
  QCoreApplication::processEvents();
  // Restarted after the events have run, so the time they took does not count towards the next 15
  // ms.
  sinceYield_.restart();
}

void GuiDrawHooks::Wait(int milliseconds) {
  if (quick_) return;
  QElapsedTimer clock;
  clock.start();
  // Each round spends about 10 ms at most on fetching events and then sleeps 5 ms, so the pause
  // can overrun a little; zero or less returns at once.
  while (clock.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
}

// A hold asked for during another is dropped, so that the display never
// falls behind the pass by more than one hold.
void GuiDrawHooks::HoldProgress(int milliseconds) {
  if (Holding()) return;
  // What the display holds is the latest progress, also after a hold past
  // its time that has not shown it yet.
  ShowLatestProgress();
  hold_.start(milliseconds);
}

void GuiDrawHooks::Refresh() {
  if (window_.refresh) window_.refresh();
}

void GuiDrawHooks::ShowProgress(double fraction, Colour bar, const std::string& text) {
  latest_ = {fraction, bar, QString::fromStdString(text)};
  if (!Holding()) ShowLatestProgress();
}

void GuiDrawHooks::ClearProgress() {
  latest_.fraction = 0;
  latest_.bar = 0;
  if (!Holding()) ShowLatestProgress();
}

// A hold past its time whose timer has not fired yet is over too.
bool GuiDrawHooks::Holding() const { return hold_.remainingTime() > 0; }

void GuiDrawHooks::ShowLatestProgress() {
  hold_.stop();
  status_.perc()->setProgress(latest_.fraction, latest_.bar);
  status_.digital()->setText(latest_.text);
}

void GuiDrawHooks::FocusSlot(int slot) {
  if (window_.focusSlot) window_.focusSlot(slot);
}

void GuiDrawHooks::EndDrafts() {
  if (window_.restoreOverlay) window_.restoreOverlay();
}

void GuiDrawHooks::SelectArea(bool view3D) {
  if (window_.selectArea) window_.selectArea(view3D);
}

}  // namespace curvella
