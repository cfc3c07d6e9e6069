#pragma once
// An animated PNG (APNG) written frame by frame: each frame is encoded as
// it comes and only its compressed data is kept. Viewers that know no
// animation show the first frame.
#include <QByteArray>
#include <QImage>
#include <optional>
#include <vector>

namespace curvella {

class AnimatedPng {
 public:
  // Frames follow one another framesPerSecond times a second, and the
  // animation repeats for ever.
  explicit AnimatedPng(int framesPerSecond);

  // False when the frame cannot be encoded or is not the size of the first.
  bool Add(const QImage& frame);
  int frameCount() const { return static_cast<int>(frames_.size()); }
  // The file; empty without frames.
  std::optional<QByteArray> Finish() const;

 private:
  int framesPerSecond_;
  QByteArray header_;               // the first frame's IHDR data
  std::vector<QByteArray> frames_;  // each frame's image data, its IDAT chunks joined
};

}  // namespace curvella
