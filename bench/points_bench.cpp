// The points of interest of twenty ticked curves (twelve y = f(x), eight
// implicit) in the default view, all kinds, as `curvella points` finds
// them: framing, compiling and the search. The argument is the threads.
// Run: curvella_bench --benchmark_filter=Points
#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/render/points_command.h"

namespace curvella {
namespace {

const std::vector<std::string> TwentyCurves{
    "y=sin(x)",
    "y=cos(2x)",
    "y=x^(3)/10-x",
    "y=x^(2)/4-2",
    "y=tan(x/2)",
    "y=abs(x-1)-2",
    "y=exp(-x^(2))*3",
    "y=1/(x-0.5)",
    "y=x/3+sin(x)",
    "y=ln(x^(2)+1)-1",
    "y=\u221a(abs(x))-1",
    "y=2-x",
    "x^(2)+y^(2)=9",
    "x^(2)/16+y^(2)/4=1",
    "x^(2)-y^(2)=1",
    "x*y=2",
    "(x-1)^(2)+(y+1)^(2)=4",
    "y^(2)=x+3",
    "x^(2)+y^(3)=2",
    "sin(x)+cos(y)=0.5",
};

void PointsOfTwentyCurves(benchmark::State& state) {
  PointsRequest r;
  r.view.equations = TwentyCurves;
  r.view.threads = static_cast<int>(state.range(0));
  std::size_t lines = 0;
  for (auto _ : state) {
    std::ostringstream out, err;
    if (RunPoints(r, out, err) != 0) state.SkipWithError(err.str().c_str());
    lines = static_cast<std::size_t>(std::count(out.view().begin(), out.view().end(), '\n'));
  }
  state.counters["points"] = static_cast<double>(lines);
}
BENCHMARK(PointsOfTwentyCurves)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace curvella
