// Whole PNG pictures of y=sin(x) as `curvella render` makes them in memory,
// start-up aside: a small picture is painted whole during the pass, a large
// one recorded and painted in bands on two threads, so the wall time is
// the measure. The arguments are width and height.
// Run: curvella_bench --benchmark_filter=Picture
#include <benchmark/benchmark.h>

#include <QSize>
#include <memory>

#include "app/render/render_picture.h"
#include "app/workspace.h"
#include "plot/draw_hooks.h"

namespace curvella {
namespace {

void PicturePng(benchmark::State& state) {
  SilentPrompts prompts;
  auto ws = std::make_unique<Workspace>(prompts);
  ws->equations.boxes[0].sourceText = "y=sin(x)";
  ws->equations.boxes[0].style2D.Quality = 1000;
  PictureRequest request;
  request.size = QSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  DrawHooks hooks;
  for (auto _ : state) {
    const Picture picture = DrawPicture(*ws, request, hooks);
    if (picture.status != Picture::Status::Drawn) state.SkipWithError("not drawn");
    benchmark::DoNotOptimize(picture.bytes.data());
  }
}

BENCHMARK(PicturePng)
    ->Name("Picture/png")
    ->Args({800, 600})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace curvella
