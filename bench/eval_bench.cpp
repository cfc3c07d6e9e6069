// Evaluation speed at a point of the right side, or for an equation with two
// sides of right - left, the gap the root search compares: the token walker,
// the compiled form, muparser and hand-written C++ on the same expressions
// and the same points. Run: curvella_bench --benchmark_filter=Eval
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/workspace.h"
#include "language/compiler.h"
#include "language/evaluator.h"

namespace curvella {
namespace {

// One expression in three spellings: equation for the program's own compiler, muparserSides for
// muparser and native as plain C++. A change to one has to be made in the others as well, or the
// times no longer belong to the same work. For two sides native returns right minus left.
struct BenchCase {
  const char* name;
  std::string equation;
  // The right side is last in both layouts, so back() finds it, and a size of two means that a gap
  // is wanted.
  std::vector<std::string> muparserSides;  // left and right, or the right side alone
  std::function<double(double, double)> native;
};

// Forty terms k*x*y with alternating signs, and forty terms k*x, which
// muparser collapses into one multiply-add (changing the rounding).
std::string FortyTermSum(bool forMuparser, bool linear) {
  std::string s = forMuparser ? "" : "Y=";
  for (int k = 1; k <= 40; ++k) {
    if (k > 1) s += k % 2 ? "+" : "-";
    // Gives "Y=1X*Y-2X*Y+3X*Y" and so on, or "1*x*y-2*x*y+3*x*y" for muparser, which needs the
    // product sign after the number.
    s += std::to_string(k) + (forMuparser ? "*x" : "X") + (linear ? "" : forMuparser ? "*y" : "*Y");
  }
  return s;
}

// Built once and kept until the program ends: the registered benchmarks hold pointers to its
// elements and run long after Register has returned.
const std::vector<BenchCase>& Cases() {
  static const std::vector<BenchCase> cases = {
      {"poly",
       "Y=1+X+X^(2)+SINX+2(5+1)",
       {"1+x+x^2+sin(x)+2*(5+1)"},
       [](double x, double) { return 1 + x + x * x + std::sin(x) + 12.0; }},
      {"circle", "X^(2)+Y^(2)=25", {"x^2+y^2", "25"}, [](double x, double y) { return 25.0 - (x * x + y * y); }},
      {"sincos", "Z=SIN(X)*COS(Y)", {"sin(x)*cos(y)"}, [](double x, double y) { return std::sin(x) * std::cos(y); }},
      {"mixed",
       "Z=X*COS(X)-Y*SIN(Y)+\xD6(ABS(X*Y))",
       {"x*cos(x)-y*sin(y)+sqrt(abs(x*y))"},
       [](double x, double y) { return x * std::cos(x) - y * std::sin(y) + std::sqrt(std::fabs(x * y)); }},
      {"logs",
       "Z=LOG(X+10)/LN(Y+10)",
       {"log10(x+10)/ln(y+10)"},
       [](double x, double y) { return std::log(x + 10) / std::log(10.0) / std::log(y + 10); }},
      {"sum40",
       FortyTermSum(false, false),
       {FortyTermSum(true, false)},
       [](double x, double y) {
         double s = x * y;
         // Odd k add and even k subtract, as in FortyTermSum; at x = y = 1 the sum is 1-2+3-...-40
         // = -20.
         for (int k = 2; k <= 40; ++k) s += (k % 2 ? 1 : -1) * (k * x * y);
         return s;
       }},
      {"linsum40",
       FortyTermSum(false, true),
       {FortyTermSum(true, true)},
       [](double x, double) {
         double s = x;
         for (int k = 2; k <= 40; ++k) s += (k % 2 ? 1 : -1) * (k * x);
         return s;
       }},
  };
  return cases;
}

constexpr int kPoints = 256;

// The fixed seed gives every benchmark the same points. With both coordinates from -5 to 5, the
// arguments X+10 and Y+10 of "logs" stay near 5 or above, so no logarithm fails and the divisor is
// never zero.
std::array<std::array<double, 2>, kPoints> Points() {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> d(-5, 5);
  std::array<std::array<double, 2>, kPoints> p{};
  for (auto& q : p) q = {d(rng), d(rng)};
  return p;
}

struct Compiled {
  // Must stay above ws, which is constructed from it: members are initialised in the order of
  // declaration.
  SilentPrompts prompts;
  Workspace ws{prompts};
  bool implicit;
  explicit Compiled(const BenchCase& c) {
    ws.equations.boxes[0].sourceText = c.equation;
    if (!CompileEquations(ws.equations, ws.eval, false, nullptr))
      throw std::runtime_error("does not compile: " + c.equation);
    const std::int32_t type = ws.equations.boxes[0].equation.EqType;
    implicit = type == EqImplicit2D || type == EqImplicit3D;
  }
};

void EvalTokensBench(benchmark::State& state, const BenchCase* c) {
  Compiled e(*c);
  const auto pts = Points();
  const EqSlot& s = e.ws.equations.boxes[0].equation;
  // Found once, outside the loop, so that the search for the right side is not timed.
  const int rhs = FindRhsStart(s);
  int i = 0;
  for (auto _ : state) {
    e.ws.eval.VarX = pts[i][0];
    e.ws.eval.VarY = pts[i][1];
    e.ws.eval.EqError = 0;
    int pos = rhs;
    double v = EvalTokens(pos, s, 0, e.ws.eval);
    if (e.implicit) {
      // The left side starts at token 1. For the circle at (3, 1) the right side gives 25 and the
      // left 10, so the gap is 15.
      pos = 1;
      v -= EvalTokens(pos, s, 0, e.ws.eval);
    }
    benchmark::DoNotOptimize(v);
    i = (i + 1) % kPoints;
  }
}

void EvalCompiledBench(benchmark::State& state, const BenchCase* c) {
  Compiled e(*c);
  const auto pts = Points();
  const EqSlot& s = e.ws.equations.boxes[0].equation;
  int i = 0;
  for (auto _ : state) {
    e.ws.eval.VarX = pts[i][0];
    e.ws.eval.VarY = pts[i][1];
    e.ws.eval.EqError = 0;
    const double v = e.implicit ? EvalGap(s, e.ws.eval) : EvalRightSide(s, e.ws.eval);
    benchmark::DoNotOptimize(v);
    i = (i + 1) % kPoints;
  }
}

void EvalMuparserBench(benchmark::State& state, const BenchCase* c) {
  double x = 0, y = 0;
  std::vector<mu::Parser> parsers(c->muparserSides.size());
  for (std::size_t k = 0; k < parsers.size(); ++k) {
    // The parser keeps the address of x, so the loop only has to assign x and y to move to another
    // point; both must outlive the parsers.
    parsers[k].DefineVar("x", &x);
    parsers[k].DefineVar("y", &y);
    parsers[k].SetExpr(c->muparserSides[k]);
    // muparser parses at the first Eval and reuses its bytecode afterwards; this call keeps the
    // parsing out of the timing.
    parsers[k].Eval();
  }
  const auto pts = Points();
  int i = 0;
  for (auto _ : state) {
    x = pts[i][0];
    y = pts[i][1];
    double v = parsers.back().Eval();
    if (parsers.size() == 2) v -= parsers.front().Eval();
    benchmark::DoNotOptimize(v);
    i = (i + 1) % kPoints;
  }
}

// The lambda is called through std::function, so the time includes one indirect call.
void EvalNativeBench(benchmark::State& state, const BenchCase* c) {
  const auto pts = Points();
  const auto& f = c->native;
  int i = 0;
  for (auto _ : state) {
    double x = pts[i][0], y = pts[i][1];
    // Hides the values of x and y from the optimiser, so the expression is really computed in each
    // iteration.
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(y);
    double v = f(x, y);
    benchmark::DoNotOptimize(v);
    i = (i + 1) % kPoints;
  }
}

int Register() {
  for (const BenchCase& c : Cases()) {
    const std::string n = c.name;
    benchmark::RegisterBenchmark(("Eval/tokens/" + n).c_str(), EvalTokensBench, &c);
    benchmark::RegisterBenchmark(("Eval/compiled/" + n).c_str(), EvalCompiledBench, &c);
    benchmark::RegisterBenchmark(("Eval/muparser/" + n).c_str(), EvalMuparserBench, &c);
    benchmark::RegisterBenchmark(("Eval/native/" + n).c_str(), EvalNativeBench, &c);
  }
  return 0;
}

// Initialising this constant runs Register before main, so the benchmarks are known when main runs
// them.
const int kRegistered = Register();

}  // namespace
}  // namespace curvella
