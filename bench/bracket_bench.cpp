// Bracketing the powers of long lines: the time per caret should stay flat
// as the line grows. Run: curvella_bench --benchmark_filter=Bracket
#include <benchmark/benchmark.h>

#include <string>

#include "language/compiler.h"

namespace curvella {
namespace {

// "Y=X^2^2^...": every caret's base is the whole line before it.
void BracketChain(benchmark::State& state) {
  std::string line = "Y=X";
  for (int i = 0; i < state.range(0); ++i) line += "^2";
  for (auto _ : state) {
    std::string text = line;
    benchmark::DoNotOptimize(BracketEveryPower(text));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BracketChain)->RangeMultiplier(8)->Range(1 << 9, 1 << 18)->Complexity()->Unit(benchmark::kMillisecond);

// "Y=X^(X^(X^...)))": every caret's exponent is the whole line after it.
void BracketNestedExponents(benchmark::State& state) {
  std::string line = "Y=";
  for (int i = 0; i < state.range(0); ++i) line += "X^(";
  line += "X" + std::string(static_cast<std::size_t>(state.range(0)), ')');
  for (auto _ : state) {
    std::string text = line;
    benchmark::DoNotOptimize(BracketEveryPower(text));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BracketNestedExponents)
    ->RangeMultiplier(8)
    ->Range(1 << 9, 1 << 18)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace curvella
