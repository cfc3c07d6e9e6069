#pragma once
// The sample equation typed into the first box after start-up, one
// character every 50 ms, as a user would.
#include <QChar>
#include <QTimer>
#include <functional>

namespace curvella {

class SampleTyping {
 public:
  // done runs once the whole sample is in the box.
  SampleTyping(std::function<void(QChar)> type, std::function<void()> done);

  void Start() { typingTimer_.start(); }
  // A new document replaces the one the sample belongs to.
  void Stop() { typingTimer_.stop(); }
  // The rest of the sample at once.
  void TypeAll();

 private:
  void TypeNext();

  std::function<void(QChar)> type_;
  std::function<void()> done_;
  int typed_ = 0;
  QTimer typingTimer_;
};

}  // namespace curvella
