// The memory an implicit 3D pass holds does not grow with its size: the
// workers' results are kept only while they are in flight to the drawing
// thread, never for the whole pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "plot/draw_hooks.h"
#include "plot/plotters.h"
#include "plot/slot_preparation.h"
#include "support/heap_tally.h"
#include "support/plot_fixture.h"
#include "support/recording_surface.h"

namespace curvella {
namespace {

// Measures text like the recording surface but keeps nothing it draws, so
// the heap holds only what the pass itself keeps.
struct ForgettingSurface : testing::RecordingSurface {
  void Dot(double, double, Colour) override {}
  void Line(double, double, double, double, Colour) override {}
  void Polygon(const std::vector<PixelPoint>&, bool, Colour, Colour) override {}
  void FillPixels(int, int, int, int, Colour) override {}
  void Text(double, double, const std::string&, Colour) override {}
};

// The most heap the pass held at once beyond what was held before it.
std::int64_t PeakHeldByPass(int workers, int quality) {
  testing::PlotFixture f;
  ForgettingSurface surface;
  DrawHooks hooks;
  f.modes.Workers = workers;
  f.equations.boxes[0].style3D.Quality = static_cast<std::int16_t>(quality);
  f.equations.boxes[0].style3D.DrawMode = DrawPolyLine;
  f.view.View3D = true;
  EXPECT_TRUE(f.Compile("x^(2)+y^(2)+z^(2)=16"));
  const auto dc = PrepareSlot(f.plotSlice(), 0, surface, {});
  EXPECT_TRUE(dc.has_value());
  if (!dc) return 0;
  const PlotInputs inputs = InputsOf(f.plotSlice());
  const PlotJob job{inputs, f.draw, f.pens, f.eval, *dc, hooks, 0};
  const std::int64_t before = testing::HeapInUse();
  testing::ResetHeapPeak();
  PlotImplicit3D(job);
  return testing::HeapPeak() - before;
}

// Sixteen times the samples add only the coordinates of the longer rows,
// about 12 kilobytes. Keeping every result until the pass ends would add
// about 15 megabytes here; a result header for every piece of the pass,
// each freed once drawn, over 200 kilobytes.
TEST(PassMemory, Implicit3DHoldsTheSameWhateverItsQuality) {
  constexpr std::int64_t RowCoordinatesAllowance = 64 * 1024;
  for (int workers : {1, 2, 8}) {
    SCOPED_TRACE(std::to_string(workers) + " workers");
    const std::int64_t small = PeakHeldByPass(workers, 200);
    const std::int64_t large = PeakHeldByPass(workers, 800);
    EXPECT_LT(large - small, RowCoordinatesAllowance) << small << " bytes at Quality 200, " << large << " at 800";
  }
}

}  // namespace
}  // namespace curvella
