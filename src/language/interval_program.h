#pragma once
// A compiled program evaluated over a box [x0,x1] x [y0,y1] at once: an
// interval that holds every value the point evaluator returns in the box,
// where it is defined there and whether it may jump.
#include <optional>
#include <vector>

#include "language/compiled_equation.h"
#include "language/interval.h"

namespace curvella {

enum class Definedness { Everywhere, InPart, Nowhere };

struct EvalBox {
  Interval x, y;
  double z = 0;
};

// The point evaluator's value at one point of the box.
struct CentreSample {
  double x, y, value;
};

struct BoxEnclosure {
  Interval hull;  // every value where the program is defined in the box
  // False when the values certainly stay clear of 0 (a union of pieces may
  // leave a gap around 0 inside the hull).
  bool mayVanish = true;
  Definedness defined = Definedness::Everywhere;
  bool continuous = true;  // no pole, tan asymptote or jump of MOD inside
};

// Holds the registers between runs: one per thread.
class IntervalEvaluator {
 public:
  // centre: the point evaluator's value at a point of the box, where it has
  // one; with it a mean-value form tightens the result where the program is
  // smooth over the box.
  BoxEnclosure Evaluate(const CompiledProgram& program, const EvalBox& box, std::optional<CentreSample> centre);

  // One register: the value over the box, its partial derivatives over the
  // box and a bound on how far the rounded value is from the exact one.
  struct Reg {
    Interval v, dx, dy;
    double err = 0;
  };

 private:
  struct Path;
  struct Step;
  enum class StepEnd { Value, Skips, Fails, Returns };
  StepEnd Compute(const Instruction& in, Path& path, Step& step, Reg& result);
  bool Store(int dst, const Reg& value, Path& path);
  void Run(std::size_t from, int depth, Path& path);
  void Finish(const Reg& result, Path& path);

  const CompiledProgram* program_ = nullptr;
  EvalBox box_;
  std::optional<CentreSample> centre_;
  std::vector<Reg> regs_;
  std::vector<std::vector<Reg>> saved_;  // the registers at each split
  BoxEnclosure out_;
  bool anyDefined_ = false, anyFailure_ = false;
};

}  // namespace curvella
