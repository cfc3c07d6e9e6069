#pragma once
// The sample equation typed into the first box after start-up, one
// character every 50 ms, as a user would.
#include <QChar>
#include <QTimer>
#include <functional>

namespace curvella {

class SampleTyping {
 public:
  explicit SampleTyping(std::function<void(QChar)> type);

  void Start() { typingTimer_.start(); }
  // A new document replaces the one the sample belongs to.
  void Stop() { typingTimer_.stop(); }
  // The rest of the sample at once.
  void TypeAll();

 private:
  void TypeNext();

  std::function<void(QChar)> type_;
  int typed_ = 0;
  QTimer typingTimer_;
};

}  // namespace curvella
