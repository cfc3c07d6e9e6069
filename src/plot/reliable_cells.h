#pragma once
// Which pixels an implicit curve passes through, decided by interval
// evaluation over boxes split down to pixel size and below. A pixel is
// proven when a part of it where the equation is defined and continuous
// shows both signs of right - left; it is left out when every part of it
// provably stays clear of 0 or is outside the equation's domain; otherwise
// it is undetermined.
#include <atomic>
#include <functional>
#include <vector>

#include "language/compiled_equation.h"
#include "language/eval_scratch.h"
#include "language/interval_program.h"

namespace curvella {

// The equation's point at pixel coordinates (px, py): an affine map, the
// view's (and the inverse of a transformation's) in one.
struct PixelFrame {
  double x0, xPerPx, xPerPy;
  double y0, yPerPx, yPerPy;
  double XAt(double px, double py) const { return x0 + xPerPx * px + xPerPy * py; }
  double YAt(double px, double py) const { return y0 + yPerPx * px + yPerPy * py; }
};

enum class PixelVerdict { Proven, Undetermined };

struct PixelMark {
  int x, y;
  PixelVerdict verdict;
};

// Pixels x0..x1, y0..y1, both ends included.
struct PixelArea {
  int x0, y0, x1, y1;
};

// One per thread: it keeps the registers of both evaluators.
class ReliableCells {
 public:
  // pulse, when given, is called every few hundred boxes: the drawing
  // thread's chance to let the window run while it classifies.
  ReliableCells(const CompiledProgram& gap, const PixelFrame& frame, double z, std::function<void()> pulse = {});

  // Appends the area's proven and undetermined pixels, row by row; stops
  // early once stop is set.
  void Classify(const PixelArea& area, std::vector<PixelMark>& out, const std::atomic<bool>& stop);
  // A first look: the parts of about size x size pixels that the curve may
  // pass through.
  void Outline(const PixelArea& area, int size, std::vector<PixelArea>& out, const std::atomic<bool>& stop);

 private:
  // A part of the picture in pixel coordinates; pixel (i, j) is
  // [i - 0.5, i + 0.5] x [j - 0.5, j + 0.5].
  struct Region {
    double left, top, right, bottom;
  };
  enum class Verdict { Clear, Undetermined, Proven };

  BoxEnclosure Enclose(const Region& r);
  // Calls leaf(area, enclosure) for each part no larger than size that
  // may hold a point of the curve.
  template <class Leaf>
  void Split(const PixelArea& area, int size, Leaf& leaf, const std::atomic<bool>& stop);
  Verdict Decide(const Region& r, const BoxEnclosure& e, int depth);
  bool ShowsBothSigns(const Region& r);

  const CompiledProgram& gap_;
  PixelFrame frame_;
  double z_;
  IntervalEvaluator intervals_;
  EvalScratch scratch_;
  std::vector<PixelMark> found_;
  std::function<void()> pulse_;
  unsigned boxes_ = 0;
};

}  // namespace curvella
