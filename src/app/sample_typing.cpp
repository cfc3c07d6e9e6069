/*
 * Feeds a fixed equation to a callback, one character per timer tick or the rest at once, with
 * typed_ as the shared position.
 */
#include "app/sample_typing.h"

#include <QString>

namespace curvella {

namespace {
constexpr const char* SampleEquation = "y=x/3+sin(x)";
}

SampleTyping::SampleTyping(std::function<void(QChar)> type) : type_(std::move(type)) {
  typingTimer_.setInterval(50);
  QObject::connect(&typingTimer_, &QTimer::timeout, &typingTimer_, [this] { TypeNext(); });
}

void SampleTyping::TypeNext() {
  const QString sample(SampleEquation);
  // The tick after the last character, also after TypeAll, stops the timer.
  if (typed_ >= sample.size()) {
    typingTimer_.stop();
    return;
  }
  type_(sample[typed_++]);
}

void SampleTyping::TypeAll() {
  while (typed_ < QString(SampleEquation).size()) TypeNext();
}

}  // namespace curvella
