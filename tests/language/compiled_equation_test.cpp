// The compiled form against the token walker over many generated
// equations and points: same bits, same failures; and the same bits again
// from two threads sharing one compiled equation. Each runs both in the
// interpreter and as machine code.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <span>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "support/equation_generator.h"
#include "support/evaluate.h"
#include "support/language_fixture.h"

namespace curvella {
namespace {

using testing::EquationGenerator;
using testing::EvalByTokens;
using testing::EvalCompiled;
using testing::LanguageFixture;

constexpr double kInf = std::numeric_limits<double>::infinity();

enum class Engine { Interpreter, MachineCode };

std::string EngineName(const ::testing::TestParamInfo<Engine>& info) {
  return info.param == Engine::Interpreter ? "Interpreter" : "MachineCode";
}

// Drops the machine code, or makes sure every program that is not a
// constant has some (x86-64 only).
::testing::AssertionResult RunOn(Engine engine, EqSlot& s) {
  for (CompiledProgram* p : {&s.Compiled.Left, &s.Compiled.Right, &s.Compiled.Gap}) {
    if (engine == Engine::Interpreter) {
      p->machine = {};
      continue;
    }
#if defined(__x86_64__)
    if (!ReturnsConstant(*p) && !p->machine.entry) return ::testing::AssertionFailure() << "no machine code";
#endif
  }
  return ::testing::AssertionSuccess();
}

// Both sides and the gap at one point, z = -x: the same failure as the
// token walker and, when none, the same bits. Counts the walker's failures.
::testing::AssertionResult SameAsTokenWalker(LanguageFixture& t, double x, double y, int& failures) {
  const auto where = [&] { return " at x=" + std::to_string(x) + " y=" + std::to_string(y); };
  {
    // The root search's gap program against the two sides.
    const auto l = EvalByTokens(t, 0, false, x, y, -x);
    const auto r = EvalByTokens(t, 0, true, x, y, -x);
    std::int16_t error = 0;
    const double d = t.Slot().Compiled.Gap.Evaluate(x, y, -x, t.eval.Scratch, error);
    if ((l.failed || r.failed) != (error != 0)) return ::testing::AssertionFailure() << "gap fails" << where();
    const double expected = error != 0 ? 0 : r.value - l.value;
    if (std::bit_cast<std::uint64_t>(expected) != std::bit_cast<std::uint64_t>(d))
      return ::testing::AssertionFailure() << "gap " << d << where();
  }
  for (bool right : {false, true}) {
    const auto a = EvalByTokens(t, 0, right, x, y, -x);
    const auto b = EvalCompiled(t, 0, right, x, y, -x);
    if (a.failed != b.failed) return ::testing::AssertionFailure() << "side " << right << " fails" << where();
    failures += a.failed;
    // A failure returns 0 in every engine.
    if (std::bit_cast<std::uint64_t>(a.value) != std::bit_cast<std::uint64_t>(b.value))
      return ::testing::AssertionFailure() << "side " << right << where() << ": " << a.value << " vs " << b.value;
  }
  return ::testing::AssertionSuccess();
}

class CompiledEquationOn : public ::testing::TestWithParam<Engine> {};

TEST_P(CompiledEquationOn, MatchesTheTokenWalkerBitForBit) {
  EquationGenerator gen(20261213);
  const double points[] = {0.0,   -0.0,   1,
                           -1,    0.5,    -0.5,
                           2,     2.5,    -3.5,
                           0.1,   7,      1e-300,
                           1e200, -1e155, 3.14159265358979,
                           kInf,  -kInf,  std::numeric_limits<double>::quiet_NaN()};
  int compiled = 0, failures = 0;
  for (int n = 0; n < 4000; ++n) {
    LanguageFixture t;
    const std::string eq = gen.Equation();
    t.equations.boxes[0].sourceText = eq;
    if (!CompileEquations(t.equations, t.eval, false, nullptr)) continue;
    ASSERT_TRUE(RunOn(GetParam(), t.Slot())) << eq;
    ++compiled;
    for (double x : points)
      for (double y : {0.0, 1.0, -2.0, 0.5, 1e200}) ASSERT_TRUE(SameAsTokenWalker(t, x, y, failures)) << eq;
  }
  // The generator must exercise both outcomes.
  EXPECT_GT(compiled, 2000);
  EXPECT_GT(failures, 1000);
}

// Shapes where the compiled form checks for a non-finite value later than
// the token walker does, or must still check where the value could vanish
// (1 / inf is 0, atan(inf) is finite, inf ^ 0 is 1).
struct Shape {
  const char* name;
  std::string equation;
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

// Operands kept live while the innermost product is worked out: more
// values than the machine code has xmm registers, with calls in between.
std::string NestedProducts(int depth, const std::string& innermost) {
  std::string e = "z=";
  for (int k = 1; k <= depth; ++k) e += "(" + std::string(k % 2 ? "x" : "y") + "+" + std::to_string(k) + ")*(";
  return e + innermost + std::string(depth, ')');
}

std::string FortyProducts() {
  std::string e = "y=";
  for (int k = 1; k <= 40; ++k) e += (k == 1 ? "" : k % 2 ? "+" : "-") + std::to_string(k) + "x*y";
  return e;
}

const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes = {
      {"SumOfSquares", "x^(2)+y^(2)=25"},
      {"DifferenceOfSquares", "z=x^(2)-y^(2)"},
      {"SquareOfSum", "z=(x+y)^(2)"},
      {"ScaledProducts", "z=3x*y-2x*x+x/7"},
      {"QuotientBySum", "y=1/(x+1)"},
      {"QuotientByProduct", "z=2/(x*y)"},
      {"QuotientBySine", "z=1/sin(x*y)"},
      {"PowerOfSum", "z=(x+y)^(0)"},
      {"PowerOfProduct", "z=(x*y)^(x-y)"},
      {"ArctanOfProduct", "z=atan(x*y)"},
      {"ArctanOfQuotient", "y=atan(x/0.5)"},
      {"LogOfSum", "y=log(x+1)+ln(x-1)"},
      {"RootOfDifference", "z=\xD6(x-y)"},
      {"TangentOfProduct", "z=tan(x*y)"},
      {"AbsoluteValue", "y=abs(x)"},
      {"BareVariables", "x=y"},
      {"RemainderOfProduct", "z=(x*y) mod 7"},
      // What only machine code can get wrong: values kept in registers
      // across calls, spills, signed zeros, the fail flag across calls.
      {"ValuesKeptAcrossCalls", "z=(x*y+1)*sin(x)*cos(y)+(x-y)*atan(x+y)-(x*y+1)"},
      {"MoreValuesThanRegisters", NestedProducts(18, "x-y")},
      {"SpillsAcrossCalls", NestedProducts(16, "sin(x)*cos(y)+ln(y)")},
      {"FortyProducts", FortyProducts()},
      {"SignedZeroProduct", "z=x*y"},
      {"SignedZeroRoot", "y=\xD6(x)*y"},
      {"SignedZeroDifference", "z=x*y-y*x"},
      {"FailureBeforeCalls", "z=1/x+sin(y)+ln(y)"},
      {"FailureOfTheOtherSide", "y*sin(x)=1/x"},
  };
  return shapes;
}

class CompiledShapes : public ::testing::TestWithParam<std::tuple<Shape, Engine>> {};

TEST_P(CompiledShapes, FailWhereTheTokenWalkerFails) {
  LanguageFixture t;
  t.equations.boxes[0].sourceText = std::get<0>(GetParam()).equation;
  ASSERT_TRUE(CompileEquations(t.equations, t.eval, false, nullptr));
  ASSERT_TRUE(RunOn(std::get<1>(GetParam()), t.Slot()));
  const double edges[] = {0.0,    -0.0,  3,    -1,    1e155,
                          -1e200, 1e300, kInf, -kInf, std::numeric_limits<double>::quiet_NaN()};
  int failures = 0;
  for (double x : edges)
    for (double y : edges) ASSERT_TRUE(SameAsTokenWalker(t, x, y, failures));
  EXPECT_GT(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(NonFiniteValues, CompiledShapes,
                         ::testing::Combine(::testing::ValuesIn(Shapes()),
                                            ::testing::Values(Engine::Interpreter, Engine::MachineCode)),
                         [](const ::testing::TestParamInfo<std::tuple<Shape, Engine>>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == Engine::Interpreter ? "OnInterpreter" : "OnMachineCode");
                         });

using Point = std::array<double, 2>;

struct Outcome {
  std::uint64_t bits;  // 0 when failed: the value is then meaningless
  bool failed;
  bool operator==(const Outcome&) const = default;
};

Outcome Take(double v, std::int16_t& error) {
  const Outcome o{error != 0 ? 0 : std::bit_cast<std::uint64_t>(v), error != 0};
  error = 0;
  return o;
}

// Left side, right side and gap at each point, z = -x.
std::vector<Outcome> EvaluateAt(const EqSlot& s, std::span<const Point> points, EvalContext& ctx) {
  std::vector<Outcome> out;
  for (const auto& [x, y] : points) {
    ctx.VarX = x, ctx.VarY = y, ctx.VarZ = -x, ctx.EqError = 0;
    out.push_back(Take(EvalLeftSide(s, ctx), ctx.EqError));
    out.push_back(Take(EvalRightSide(s, ctx), ctx.EqError));
    out.push_back(Take(EvalGap(s, ctx), ctx.EqError));
  }
  return out;
}

TEST_P(CompiledEquationOn, TwoThreadsAtDifferentPointsGetTheSerialBits) {
  std::vector<Point> points;
  for (double x : {0.0, -0.0, 1.0, -1.0, 0.5, 2.5, -3.5, 0.1, 7.0, 1e-300, 1e200, -1e155})
    for (double y : {0.0, 1.0, -2.0, 0.5}) points.push_back({x, y});
  const std::size_t half = points.size() / 2;
  EquationGenerator gen(4711);
  for (int checked = 0; checked < 40;) {
    LanguageFixture t;
    const std::string eq = gen.Equation();
    t.equations.boxes[0].sourceText = eq;
    if (!CompileEquations(t.equations, t.eval, false, nullptr)) continue;
    ASSERT_TRUE(RunOn(GetParam(), t.Slot())) << eq;
    ++checked;
    const EqSlot& s = t.Slot();
    EvalContext serialContext;
    const std::vector<Outcome> serial = EvaluateAt(s, points, serialContext);

    // Each thread has its own context and half of the points, and goes over
    // them many times so that the two runs overlap.
    int mismatches[2] = {0, 0};
    const auto work = [&](int k) {
      EvalContext ctx;
      const std::span<const Point> mine = std::span<const Point>(points).subspan(k * half, half);
      const std::span<const Outcome> expected = std::span(serial).subspan(k * half * 3, half * 3);
      for (int round = 0; round < 100; ++round)
        if (!std::ranges::equal(EvaluateAt(s, mine, ctx), expected)) ++mismatches[k];
    };
    std::thread second(work, 1);
    work(0);
    second.join();
    EXPECT_EQ(mismatches[0], 0) << eq;
    EXPECT_EQ(mismatches[1], 0) << eq;
  }
}

// Every draw compiles the ticked boxes again: an unchanged program keeps its
// machine code, a changed one gets code of its own.
TEST(CompiledEquation, CompilingAnUnchangedBoxAgainKeepsItsMachineCode) {
  LanguageFixture t;
  ASSERT_TRUE(t.CompileBoxes({"X^(2)+Y^(2)=25"}));
  const CompiledEquation first = t.Slot().Compiled;
  if (!first.Left.machine.entry) GTEST_SKIP() << "machine code is made on x86-64 only";
  ASSERT_TRUE(t.CompileBoxes({"X^(2)+Y^(2)=25"}));
  EXPECT_EQ(t.Slot().Compiled.Left.machine.entry, first.Left.machine.entry);
  EXPECT_EQ(t.Slot().Compiled.Gap.machine.entry, first.Gap.machine.entry);
  ASSERT_TRUE(t.CompileBoxes({"X^(2)+Y^(2)=26"}));
  const CompiledEquation& edited = t.Slot().Compiled;
  EXPECT_EQ(edited.Left.machine.entry, first.Left.machine.entry);
  EXPECT_NE(edited.Gap.machine.entry, first.Gap.machine.entry);
  std::int16_t error = 0;
  EXPECT_EQ(edited.Gap.Evaluate(3, 4, 0, t.eval.Scratch, error), 1.0);
  EXPECT_EQ(error, 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, CompiledEquationOn, ::testing::Values(Engine::Interpreter, Engine::MachineCode),
                         EngineName);

}  // namespace
}  // namespace curvella
