#pragma once
// Acts on a modal dialog or menu whose exec() blocks the test. A zero timer
// would fire too early if anything handles events before the window opens,
// leaving exec() waiting for ever; this looks again every few milliseconds
// until the window is there or a generous deadline has passed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace curvella::testing {

// The active modal window when it has that object name.
inline std::function<QWidget*()> ModalNamed(const QString& name) {
  return [name] {
    QWidget* w = QApplication::activeModalWidget();
    return w != nullptr && w->objectName() == name ? w : nullptr;
  };
}

inline QWidget* OpenPopup() { return QApplication::activePopupWidget(); }

class WhenOpen {
 public:
  WhenOpen(std::function<QWidget*()> find, std::function<void(QWidget&)> act, int deadlineMs = 10000)
      : find_(std::move(find)), act_(std::move(act)), deadlineMs_(deadlineMs) {
    clock_.start();
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start();
  }
  WhenOpen(const WhenOpen&) = delete;
  WhenOpen& operator=(const WhenOpen&) = delete;

  bool acted() const { return acted_; }

 private:
  void Look() {
    if (QWidget* w = find_()) {
      timer_.stop();
      acted_ = true;
      act_(*w);
    } else if (clock_.elapsed() > deadlineMs_) {
      timer_.stop();
      ADD_FAILURE() << "the window did not open within " << deadlineMs_ << " ms";
      // Whatever else blocks the test is closed, so that the test ends.
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    }
  }

  std::function<QWidget*()> find_;
  std::function<void(QWidget&)> act_;
  int deadlineMs_;
  QElapsedTimer clock_;
  QTimer timer_;
  bool acted_ = false;
};

}  // namespace curvella::testing
