/*
 * Lets a running draw pass keep the window responsive: it handles pending events at a limited
 * rate, pauses without blocking them, and passes repaints and slot or area changes to callbacks
 * supplied at construction. Each callback may be empty and is then skipped.
 */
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

void GuiDrawHooks::Refresh() {
  if (window_.refresh) window_.refresh();
}

void GuiDrawHooks::ShowProgress(double fraction, Colour bar, const std::string& text) {
  status_.perc()->setProgress(fraction, bar);
  status_.digital()->setText(QString::fromStdString(text));
}

void GuiDrawHooks::ClearProgress() { status_.perc()->setProgress(0, 0); }

void GuiDrawHooks::FocusSlot(int slot) {
  if (window_.focusSlot) window_.focusSlot(slot);
}

void GuiDrawHooks::SelectArea(bool view3D) {
  if (window_.selectArea) window_.selectArea(view3D);
}

}  // namespace curvella
