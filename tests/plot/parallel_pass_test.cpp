// Implicit passes searched on worker threads paint exactly what the serial
// pass paints, leave the same evaluation state behind and still cancel at
// the line or sample where the serial pass would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/compiler.h"
#include "plot/plotters.h"
#include "support/prepared_slot_fixture.h"

namespace curvella {
namespace {

using testing::DrawCall;
using testing::PreparedSlotFixture;

struct PassCase {
  const char* name;
  const char* equation;
  bool view3D;
  int quality;
};

void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

// Everything a pass leaves that the next plotter or a tool could read.
struct PassRecord {
  std::vector<DrawCall> calls;
  int yields = 0;
  double varX = 0, varY = 0, varZ = 0;
  int eqError = 0;
  std::string progress;
};

// The window compiles the boxes again when a click moves the focus while
// a pass yields to it.
struct RecompilingHooks : testing::ScriptedHooks {
  void Yield() override {
    ScriptedHooks::Yield();
    CompileEquations(fixture->equations, fixture->eval, fixture->view.View3D, nullptr);
  }
};

struct PassOptions {
  int cancelAfter = -1;         // the yield at which the hooks ask for a cancel
  std::int16_t startError = 0;  // the error flag an earlier plotter left behind
  bool recompile = false;
};

PassRecord RunPass(const PassCase& c, int workers, PassOptions o = {}) {
  PreparedSlotFixture f;
  RecompilingHooks recompiling;
  testing::ScriptedHooks& hooks = o.recompile ? recompiling : f.hooks;
  hooks.fixture = &f;
  hooks.cancelAfterYields = o.cancelAfter;
  f.modes.Workers = workers;
  DrawAtt& style = c.view3D ? f.Style3D() : f.Style2D();
  style.Quality = static_cast<std::int16_t>(c.quality);
  style.DrawMode = c.view3D ? DrawPolyLine : DrawLines;
  f.Prepare(c.equation, c.view3D);
  EXPECT_TRUE(f.dc.has_value()) << c.equation;
  if (!f.dc) return {};
  f.eval.EqError = o.startError;
  const PlotJob job{f.inputs, f.draw, f.pens, f.eval, *f.dc, hooks, 0};
  c.view3D ? PlotImplicit3D(job) : PlotImplicit2D(job);
  return {f.surface.calls, hooks.yields,           f.eval.VarX, f.eval.VarY, f.eval.VarZ,
          f.eval.EqError,  f.draw.progress.Digital};
}

std::string Describe(const DrawCall& c) {
  std::string s = std::to_string(c.kind) + " " + std::to_string(c.x1) + "," + std::to_string(c.y1) + " " +
                  std::to_string(c.x2) + "," + std::to_string(c.y2) + " colour " + std::to_string(c.colour);
  for (const PixelPoint& p : c.corners) s += " (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  return s;
}

bool Same(const DrawCall& a, const DrawCall& b) {
  return a.kind == b.kind && a.layer == b.layer && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
         a.colour == b.colour && a.outline == b.outline && a.filled == b.filled && a.penWidth == b.penWidth &&
         a.corners == b.corners && a.text == b.text && a.font == b.font;
}

void ExpectSameRecord(const PassRecord& serial, const PassRecord& parallel, int workers) {
  SCOPED_TRACE(std::to_string(workers) + " workers");
  ASSERT_EQ(parallel.calls.size(), serial.calls.size());
  for (std::size_t i = 0; i < serial.calls.size(); ++i)
    ASSERT_TRUE(Same(serial.calls[i], parallel.calls[i]))
        << "call " << i << ": " << Describe(serial.calls[i]) << " vs " << Describe(parallel.calls[i]);
  EXPECT_EQ(parallel.yields, serial.yields);
  // Bit for bit: what the search left in the variables is taken over too.
  EXPECT_EQ(parallel.varX, serial.varX);
  EXPECT_EQ(parallel.varY, serial.varY);
  EXPECT_EQ(parallel.varZ, serial.varZ);
  EXPECT_EQ(parallel.eqError, serial.eqError);
  EXPECT_EQ(parallel.progress, serial.progress);
}

class ParallelPass : public ::testing::TestWithParam<PassCase> {};

TEST_P(ParallelPass, PaintsWhatTheSerialPassPaints) {
  const PassRecord serial = RunPass(GetParam(), 1);
  ASSERT_FALSE(serial.calls.empty());
  for (int workers : {2, 8}) ExpectSameRecord(serial, RunPass(GetParam(), workers), workers);
}

// An earlier plotter can leave the error flag set: the first sample of the
// first line then fails, in the serial pass and in the parallel one alike.
TEST_P(ParallelPass, StartsFromTheErrorFlagLeftBefore) {
  const PassRecord serial = RunPass(GetParam(), 1, {.startError = -1});
  ExpectSameRecord(serial, RunPass(GetParam(), 4, {.startError = -1}), 4);
}

// The workers search the programs the pass began with, never ones being
// compiled again under them.
TEST_P(ParallelPass, BoxesCompiledAgainWhileYieldingChangeNothing) {
  const PassRecord serial = RunPass(GetParam(), 1, {.recompile = true});
  ExpectSameRecord(serial, RunPass(GetParam(), 4, {.recompile = true}), 4);
}

// The cancel takes effect at the same yield: nothing is painted after it,
// and the pass yields exactly as often as the serial one.
TEST_P(ParallelPass, CancelEndsAtTheSameYield) {
  constexpr int CancelAt = 7;
  const PassRecord serial = RunPass(GetParam(), 1, {.cancelAfter = CancelAt});
  const PassRecord whole = RunPass(GetParam(), 1);
  ASSERT_LT(serial.calls.size(), whole.calls.size());
  for (int workers : {2, 8}) ExpectSameRecord(serial, RunPass(GetParam(), workers, {.cancelAfter = CancelAt}), workers);
}

INSTANTIATE_TEST_SUITE_P(Equations, ParallelPass,
                         ::testing::Values(PassCase{"Circle", "x^(2)+y^(2)=9", false, 300},
                                           PassCase{"Hyperbola", "x*y=1", false, 300},
                                           PassCase{"SinCos", "sin(x)=cos(y)", false, 300},
                                           // Undefined left of the y axis: failing samples inside each line.
                                           PassCase{"RootDomain", "\xD6(x)+y^(2)=4", false, 300},
                                           // Many roots on every line, so joining depends on their order.
                                           PassCase{"ManyRoots", "sin(4*x)+sin(4*y)=0.5", false, 200},
                                           PassCase{"Sphere", "x^(2)+y^(2)+z^(2)=16", true, 24},
                                           PassCase{"Torus", "(\xD6(x^(2)+y^(2))-3)^(2)+z^(2)=1", true, 24},
                                           // Most samples have no root: holes in the mesh.
                                           PassCase{"RootDomain3D", "\xD6(x)+z^(2)=2", true, 24}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace curvella
