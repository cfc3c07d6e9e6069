// The undo history takes the state at every key and click and compares it
// once the input is handled: what that costs with all twenty rows in use.
// Run: curvella_bench --benchmark_filter=Undo
#include <benchmark/benchmark.h>

#include "document/box_markup.h"
#include "document/undo_state.h"

namespace curvella {
namespace {

struct State {
  EquationTable table;
  ViewState view;
  AxisSettings axis;
  AxisAttList axisAtt{};
  RangeSettings range;
  ZoomState zoom;
  TransformState transform;
  BoxText shown = EquationFromMarkup("y=x^2|+3*sin(x)/(1+cos(x)^2|)-sqr(abs(x))+2.5*x^3|-7");

  State() {
    for (BoxRecord& box : table.boxes) box.shown = box.ticked = true;
    SnapshotAxisAtt(axis, AxisSnapshot::Ok, axisAtt);
  }
  UndoState Capture() {
    UndoState s;
    for (int k = 0; k < FormulaBoxCount; ++k) s.boxes.push_back(CaptureBox(table, k, shown));
    s.marks = CaptureMarks(table);
    s.view = CaptureView({view, axis, axisAtt, range, zoom});
    s.transform = CaptureTransform(transform);
    return s;
  }
};

// A click that changed nothing: one capture and a comparison.
void UndoCaptureAndCompare(benchmark::State& bench) {
  State state;
  const UndoState before = state.Capture();
  for (auto _ : bench) {
    const UndoState now = state.Capture();
    benchmark::DoNotOptimize(MakeStep(before, now));
  }
}
BENCHMARK(UndoCaptureAndCompare)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace curvella
