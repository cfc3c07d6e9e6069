// Whole draw passes into an 800 x 600 image, as the Draw button runs them:
// compile, check, axes and plotting; the argument is the worker threads.
// Run: curvella_bench --benchmark_filter=Pass
#include <benchmark/benchmark.h>

#include <QSize>
#include <memory>
#include <string>

#include "app/workspace.h"
#include "platform/qpainter_surface.h"
#include "plot/axis_framing.h"
#include "plot/draw_driver.h"
#include "plot/draw_hooks.h"

namespace curvella {
namespace {

struct PassCase {
  const char* name;
  const char* equation;
  bool view3D;
  int quality;
  int drawMode;
  bool parallel;  // implicit: measured on 1, 2 and 8 threads
  CalcMode mode2D = CalcMode::Automatic;
};

void Pass(benchmark::State& state, PassCase c) {
  SilentPrompts prompts;
  auto ws = std::make_unique<Workspace>(prompts);
  ws->equations.boxes[0].sourceText = c.equation;
  DrawAtt& att = c.view3D ? ws->equations.boxes[0].style3D : ws->equations.boxes[0].style2D;
  att.Quality = static_cast<std::int16_t>(c.quality);
  att.DrawMode = static_cast<std::uint8_t>(c.drawMode);
  ws->modes.Workers = static_cast<int>(state.range(0));
  ws->modes.Mode2D = c.mode2D;
  QPainterSurface area2D(QSize(800, 600)), area3D(QSize(800, 600));
  AxisFraming framing(ws->viewSlice());
  framing.Frame(area3D, true);
  framing.Frame(area2D, false);
  DrawHooks hooks;
  for (auto _ : state) {
    Faults faults;
    if (!DrawButtonPass(ws->plotSlice(), {&area2D, &area3D, &framing}, hooks, false, faults))
      state.SkipWithError("pass failed");
  }
}

const int kRegistered = [] {
  const PassCase cases[] = {
      {"curve", "y=x/3+sin(x)", false, 1000, DrawLines, false},
      {"circle", "x^(2)+y^(2)=25", false, 500, DrawLines, true},
      // The Reliable method against Advanced at Quality 200 (which Reliable
      // does not read: it works at the picture's resolution).
      {"circle-advanced", "x^(2)+y^(2)=25", false, 200, DrawLines, true, CalcMode::Advanced},
      {"circle-reliable", "x^(2)+y^(2)=25", false, 200, DrawLines, true, CalcMode::Reliable},
      {"rings-advanced", "sin(x^(2)+y^(2))=0.9", false, 200, DrawLines, true, CalcMode::Advanced},
      {"rings-reliable", "sin(x^(2)+y^(2))=0.9", false, 200, DrawLines, true, CalcMode::Reliable},
      {"surface", "z=x^(2)+y^(2)", true, 50, DrawPolyLine, false},
      {"sphere", "x^(2)+y^(2)+z^(2)=25", true, 30, DrawPolyLine, true},
  };
  for (const PassCase& c : cases) {
    auto* b = benchmark::RegisterBenchmark((std::string("Pass/") + c.name).c_str(), Pass, c);
    b->Unit(benchmark::kMillisecond)->Arg(1);
    // Adds runs to the single-threaded one: Pass/circle/1, Pass/circle/2 and Pass/circle/8.
    if (c.parallel) b->Arg(2)->Arg(8);
  }
  return 0;
}();

}  // namespace
}  // namespace curvella
