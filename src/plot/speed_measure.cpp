/*
 * Counts how many evaluations of a test equation, each followed by a dot, fit into the given
 * duration and returns the rate per second, logging its progress.
 */
#include "plot/speed_measure.h"

#include <memory>

#include "base/numbers.h"
#include "base/surface.h"
#include "language/compiler.h"
#include "language/evaluator.h"
#include "plot/startup_log.h"

namespace curvella {

double MeasureSpeed(Surface& area2D, Colour foreground, StartupLog& log, const std::function<double()>& now,
                    double duration) {
  log.add("UpdateSpeed - START", true);
  const double start = now();
  log.add("Start time = " + GeneralNumberText(start + duration), true);

  log.add("Setting the test formula...", true);
  auto equations = std::make_unique<EquationTable>();
  EvalContext eval;
  equations->boxes[0].sourceText = SpeedTestEquation;
  equations->boxes[0].ticked = true;
  log.add("Analyzing formula...", true);
  if (!CompileEquations(*equations, eval, false, nullptr) || equations->boxes[0].equation.EqType != EqExplicit2D)
    return 0;

  // The line stays open until "done" follows the loop, so a log ending here means sampling did not
  // finish.
  log.add("Sampling...", false);
  long steps = 0;
  const double sampleStart = now();
  double end = sampleStart;
  // The clock is read after each step, so the last step may overrun the duration; dividing by the
  // measured time allows for that.
  while (end - sampleStart < duration) {
    eval.VarX = 2;
    EvalExplicit2D(*equations, eval, 0);
    area2D.Dot(0, 0, foreground);
    ++steps;
    end = now();
  }
  log.add("done", true);
  const double dt = end - sampleStart;
  log.add("End time = " + GeneralNumberText(end), true);
  log.add("dt = " + GeneralNumberText(dt), true);
  // 500 steps in 1.25 seconds give 400.
  const double speed = dt > 0 ? steps / dt : 0;
  log.add("Speed = " + GeneralNumberText(speed), true);
  return speed;
}

}  // namespace curvella
