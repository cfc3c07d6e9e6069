/*
 * Feeds a fixed equation to type_ one character per timer tick and calls done_ after the last.
 * TypeAll loops over the same TypeNext, so typed_ carries on from where the timer got to.
 */
#include "app/window/tutorial/sample_typing.h"

#include <QString>

namespace curvella {

namespace {
constexpr const char* SampleEquation = "y=x/3+sin(x)";
}

SampleTyping::SampleTyping(std::function<void(QChar)> type, std::function<void()> done)
    : type_(std::move(type)), done_(std::move(done)) {
  typingTimer_.setInterval(50);
  QObject::connect(&typingTimer_, &QTimer::timeout, &typingTimer_, [this] { TypeNext(); });
}

void SampleTyping::TypeNext() {
  const QString sample(SampleEquation);
  if (typed_ >= sample.size()) return;
  type_(sample[typed_++]);
  if (typed_ < sample.size()) return;
  // Stopped before done_ runs, so no further tick follows the finished sample.
  typingTimer_.stop();
  if (done_) done_();
}

void SampleTyping::TypeAll() {
  while (typed_ < QString(SampleEquation).size()) TypeNext();
}

}  // namespace curvella
