// What making machine code adds to compiling one box: the emitter alone on
// the programs of a few equations. Run: curvella_bench --benchmark_filter=Jit
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "app/workspace.h"
#include "language/compiler.h"
#include "language/program_jit.h"

namespace curvella {
namespace {

std::string FortyTerms() {
  std::string s = "Y=";
  for (int k = 1; k <= 40; ++k) s += (k == 1 ? "" : k % 2 ? "+" : "-") + std::to_string(k) + "X*Y";
  return s;
}

void JitCompile(benchmark::State& state, std::string equation) {
  SilentPrompts prompts;
  Workspace ws(prompts);
  ws.equations.boxes[0].sourceText = equation;
  if (!CompileEquations(ws.equations, ws.eval, false, nullptr)) throw std::runtime_error("does not compile");
  const CompiledProgram& p = ws.equations.boxes[0].equation.Compiled.Right;
  for (auto _ : state) {
    MachineCode code = CompileToMachineCode(p);
    benchmark::DoNotOptimize(code.entry);
  }
  state.counters["instructions"] = static_cast<double>(p.code.size());
}

BENCHMARK_CAPTURE(JitCompile, poly, std::string("Y=X^(2)+X*SINX"));
BENCHMARK_CAPTURE(JitCompile, mixed, std::string("Z=X*COS(X)-Y*SIN(Y)+\xD6(ABS(X*Y))"));
BENCHMARK_CAPTURE(JitCompile, sum40, FortyTerms());

}  // namespace
}  // namespace curvella
