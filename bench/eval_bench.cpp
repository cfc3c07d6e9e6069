// Evaluation speed at a point of the right side, or for an equation with two
// sides of right - left, the gap the root search compares: the token walker,
// the compiled form, muparser and hand-written C++ on the same expressions
// and the same points. Every case runs as in the window: in a process with
// a QGuiApplication, right after painting, which leaves the upper vector
// state in use. The hand-written C++ and muparser clear it once before
// their loop; native_uncleared shows what every SSE instruction pays when
// nothing clears it. Run: curvella_bench --benchmark_filter=Eval
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <QImage>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/workspace.h"
#include "base/vector_state.h"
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
// muparser collapses into one multiply-add (changing the rounding). The
// hand-written sums round as the equations must: each (k*x)*y on its own,
// added in order.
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

// term(1) - term(2) + term(3) ... term(40), straight-line code as the
// machine code is.
template <class Term, std::size_t... K>
double AlternatingSum(Term term, std::index_sequence<K...>) {
  double s = term(1.0);
  ((s = (K + 2) % 2 ? s + term(K + 2.0) : s - term(K + 2.0)), ...);
  return s;
}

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
         return AlternatingSum([=](double k) { return k * x * y; }, std::make_index_sequence<39>());
       }},
      {"linsum40",
       FortyTermSum(false, true),
       {FortyTermSum(true, true)},
       [](double x, double) {
         return AlternatingSum([=](double k) { return k * x; }, std::make_index_sequence<39>());
       }},
  };
  return cases;
}

constexpr int kPoints = 256;

// Made afresh for each benchmark, so nothing one engine leaves in memory
// (a denormal, say) reaches the next.
std::array<std::array<double, 2>, kPoints> Points() {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> d(-5, 5);
  std::array<std::array<double, 2>, kPoints> p{};
  for (auto& q : p) q = {d(rng), d(rng)};
  return p;
}

// The double at `at`, really loaded: the compiler cannot tell where the
// pointer points, so it can neither keep an old value nor fold a constant.
double LoadOpaque(const double* at) {
  asm volatile("" : "+r"(at));
  return *at;
}

// Keeps v computed: it must exist in an xmm register here.
void Consume(double v) { asm volatile("" : : "x"(v)); }

bool UpperStateInUse() {
#if defined(__x86_64__) && defined(__GNUC__)
  if (!UpperVectorStateExists()) return false;
  std::uint32_t low, high;
  asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
  return (low & 4) != 0;
#else
  return false;
#endif
}

// Fills a small image as the window's drawing areas are filled before a
// pass; Qt's AVX code returns with the upper vector state in use.
void PaintAsTheWindowDoes() {
  QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
  image.fill(0xffffffffu);
}

// Whether the state was in use when the loop began and when it ended.
void RecordVectorState(benchmark::State& state, bool atStart) {
  state.counters["upper_state_at_start"] = atStart;
  state.counters["upper_state_at_end"] = UpperStateInUse();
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
  const int rhs = FindRhsStart(s);
  int i = 0;
  PaintAsTheWindowDoes();
  const bool atStart = UpperStateInUse();
  for (auto _ : state) {
    e.ws.eval.VarX = LoadOpaque(&pts[i][0]);
    e.ws.eval.VarY = LoadOpaque(&pts[i][1]);
    e.ws.eval.EqError = 0;
    int pos = rhs;
    double v = EvalTokens(pos, s, 0, e.ws.eval);
    if (e.implicit) {
      pos = 1;
      v -= EvalTokens(pos, s, 0, e.ws.eval);
    }
    Consume(v);
    i = (i + 1) % kPoints;
  }
  RecordVectorState(state, atStart);
}

void EvalCompiledBench(benchmark::State& state, const BenchCase* c) {
  Compiled e(*c);
  const auto pts = Points();
  const EqSlot& s = e.ws.equations.boxes[0].equation;
  int i = 0;
  PaintAsTheWindowDoes();
  const bool atStart = UpperStateInUse();
  for (auto _ : state) {
    e.ws.eval.VarX = LoadOpaque(&pts[i][0]);
    e.ws.eval.VarY = LoadOpaque(&pts[i][1]);
    e.ws.eval.EqError = 0;
    Consume(e.implicit ? EvalGap(s, e.ws.eval) : EvalRightSide(s, e.ws.eval));
    i = (i + 1) % kPoints;
  }
  RecordVectorState(state, atStart);
}

void EvalMuparserBench(benchmark::State& state, const BenchCase* c) {
  double x = 0, y = 0;
  std::vector<mu::Parser> parsers(c->muparserSides.size());
  for (std::size_t k = 0; k < parsers.size(); ++k) {
    parsers[k].DefineVar("x", &x);
    parsers[k].DefineVar("y", &y);
    parsers[k].SetExpr(c->muparserSides[k]);
    parsers[k].Eval();
  }
  const auto pts = Points();
  int i = 0;
  PaintAsTheWindowDoes();
  const bool atStart = UpperStateInUse();
  ClearUpperVectorState();
  for (auto _ : state) {
    x = LoadOpaque(&pts[i][0]);
    y = LoadOpaque(&pts[i][1]);
    double v = parsers.back().Eval();
    if (parsers.size() == 2) v -= parsers.front().Eval();
    Consume(v);
    i = (i + 1) % kPoints;
  }
  RecordVectorState(state, atStart);
}

// Nothing in the loop paints, so clearing the state once is enough for
// hand-written code; uncleared, it runs as SSE code after painting does.
void EvalNativeBench(benchmark::State& state, const BenchCase* c, bool cleared) {
  const auto pts = Points();
  const auto& f = c->native;
  int i = 0;
  PaintAsTheWindowDoes();
  const bool atStart = UpperStateInUse();
  if (cleared) ClearUpperVectorState();
  for (auto _ : state) {
    Consume(f(LoadOpaque(&pts[i][0]), LoadOpaque(&pts[i][1])));
    i = (i + 1) % kPoints;
  }
  RecordVectorState(state, atStart);
}

int Register() {
  for (const BenchCase& c : Cases()) {
    const std::string n = c.name;
    benchmark::RegisterBenchmark(("Eval/tokens/" + n).c_str(), EvalTokensBench, &c);
    benchmark::RegisterBenchmark(("Eval/compiled/" + n).c_str(), EvalCompiledBench, &c);
    benchmark::RegisterBenchmark(("Eval/muparser/" + n).c_str(), EvalMuparserBench, &c);
    benchmark::RegisterBenchmark(("Eval/native/" + n).c_str(), EvalNativeBench, &c, true);
    benchmark::RegisterBenchmark(("Eval/native_uncleared/" + n).c_str(), EvalNativeBench, &c, false);
  }
  return 0;
}

// Initialising this constant runs Register before main, so the benchmarks are known when main runs
// them.
const int kRegistered = Register();

}  // namespace
}  // namespace curvella
