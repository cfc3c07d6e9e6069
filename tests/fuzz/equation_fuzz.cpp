// Feeds arbitrary bytes to the compiler as the text of a formula box. A
// refused text must say why; a compiled one must evaluate to the same bits
// and fail in the same cases through the token walker, the two compiled
// sides and the root search's gap program, each run by the machine code
// and by the interpreter, and success must leave the fault flag as it was.
//
// Over a box around each finite point, and over the point alone, the
// interval evaluation of the gap must hold the gap's value and agree with
// its failure.
//
// Bytes after the last NUL (which no equation may hold) are not text: up to
// three doubles taken from them make one more point to evaluate at.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "language/compiler.h"
#include "language/evaluator.h"
#include "language/interval_program.h"
#include "support/language_fixture.h"

namespace {

using namespace curvella;

struct Point {
  double x, y, z;
};

struct Outcome {
  double value;
  bool failed;
};

// Zero of both signs, whole and fractional values, the ends of the double
// range, the edges of the remainder's 32-bit operands, and the values that
// are no numbers.
constexpr double kValues[] = {
    0.0,
    -0.0,
    1,
    -1,
    0.5,
    -2.5,
    3,
    7,
    0.1,
    1e-8,
    1e-300,
    -5e-324,
    1e200,
    -1e155,
    1e18,
    -12345.678,
    2147483647.5,
    -2147483648.5,
    3.141592653589793,
    2.718281828459045,
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::quiet_NaN(),
};
constexpr std::size_t kValueCount = std::size(kValues);

std::vector<Point> FixedPoints() {
  std::vector<Point> points;
  for (std::size_t i = 0; i < kValueCount; ++i)
    points.push_back({kValues[i], kValues[(i * 7 + 3) % kValueCount], kValues[(i * 11 + 5) % kValueCount]});
  return points;
}

// a is the judge: the token walk, or the interpreter against machine code.
[[noreturn]] void Differ(const std::string& text, const char* what, const char* judge, const Point& p, Outcome a,
                         Outcome b) {
  std::fprintf(stderr, "%s differs for \"%s\" at x=%.17g y=%.17g z=%.17g: %s %.17g%s, compiled %.17g%s\n", what,
               text.c_str(), p.x, p.y, p.z, judge, a.value, a.failed ? " (failed)" : "", b.value,
               b.failed ? " (failed)" : "");
  std::abort();
}

// A failure returns 0 in every engine, so the bits agree then too.
bool Same(Outcome a, Outcome b) {
  return a.failed == b.failed && std::bit_cast<std::uint64_t>(a.value) == std::bit_cast<std::uint64_t>(b.value);
}

Outcome Walk(testing::LanguageFixture& f, int start, const Point& p) {
  EvalContext& c = f.eval;
  c.VarX = p.x, c.VarY = p.y, c.VarZ = p.z, c.EqError = 0;
  int pos = start;
  const double v = EvalTokens(pos, f.equations.boxes[0].equation, 0, c);
  return {v, c.EqError != 0};
}

// The flag starts at a value no evaluation writes: success leaves it there,
// a failure sets it to -1.
Outcome Run(const CompiledProgram& program, const Point& p, EvalScratch& scratch, const std::string& text) {
  constexpr std::int16_t kUntouched = 7;
  std::int16_t error = kUntouched;
  const double v = program.Evaluate(p.x, p.y, p.z, scratch, error);
  if (error != kUntouched && error != -1) {
    std::fprintf(stderr, "the fault flag reads %d for \"%s\"\n", error, text.c_str());
    std::abort();
  }
  return {v, error != kUntouched};
}

// The slot's three programs without their machine code.
struct Interpreted {
  CompiledProgram left, right, gap;
};

Interpreted WithoutMachineCode(const CompiledEquation& compiled) {
  Interpreted i{compiled.Left, compiled.Right, compiled.Gap};
  i.left.machine = i.right.machine = i.gap.machine = {};
  return i;
}

void CheckProgram(const std::string& text, const char* what, const Point& p, Outcome expected,
                  const CompiledProgram& program, const CompiledProgram& interpreted, EvalScratch& scratch) {
  const Outcome run = Run(program, p, scratch, text);
  if (!Same(expected, run)) Differ(text, what, "walk", p, expected, run);
  if (!program.machine.entry) return;
  const Outcome byInterpreter = Run(interpreted, p, scratch, text);
  if (!Same(run, byInterpreter)) Differ(text, what, "interpreter", p, byInterpreter, run);
}

void CheckBoxes(const std::string& text, const CompiledProgram& gap, const Point& p, Outcome value) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return;
  static IntervalEvaluator intervals;
  for (double w : {0.0, 1e-9, 1e-3, 0.5}) {
    const double wx = w * (1 + std::fabs(p.x)), wy = w * (1 + std::fabs(p.y));
    const EvalBox box{{p.x - wx, p.x + wx}, {p.y - wy, p.y + wy}, p.z};
    if (!std::isfinite(box.x.lo) || !std::isfinite(box.x.hi) || !std::isfinite(box.y.lo) || !std::isfinite(box.y.hi))
      continue;
    const std::optional<CentreSample> centre =
        value.failed ? std::nullopt : std::optional<CentreSample>(CentreSample{p.x, p.y, value.value});
    const BoxEnclosure e = intervals.Evaluate(gap, box, centre);
    const bool wrong = value.failed ? e.defined == Definedness::Everywhere
                                    : e.defined == Definedness::Nowhere || !e.hull.Contains(value.value) ||
                                          (value.value == 0 && !e.mayVanish);
    if (wrong) {
      std::fprintf(stderr,
                   "the interval over %.17g +- %.17g, %.17g +- %.17g misses \"%s\": %.17g%s in [%.17g, %.17g]\n", p.x,
                   wx, p.y, wy, text.c_str(), value.value, value.failed ? " (failed)" : "", e.hull.lo, e.hull.hi);
      std::abort();
    }
  }
}

void CheckPoint(testing::LanguageFixture& f, const Interpreted& interpreted, const Point& p) {
  const EqSlot& s = f.equations.boxes[0].equation;
  const Outcome left = Walk(f, 1, p);
  const Outcome right = Walk(f, FindRhsStart(s), p);
  const bool gapFails = left.failed || right.failed;
  const Outcome gap{gapFails ? 0 : right.value - left.value, gapFails};
  EvalScratch& scratch = f.eval.Scratch;
  CheckProgram(s.Text, "left side", p, left, s.Compiled.Left, interpreted.left, scratch);
  CheckProgram(s.Text, "right side", p, right, s.Compiled.Right, interpreted.right, scratch);
  CheckProgram(s.Text, "gap", p, gap, s.Compiled.Gap, interpreted.gap, scratch);
  CheckBoxes(s.Text, s.Compiled.Gap, p, gap);
}

// Up to three doubles from the bytes; missing ones are 0.
Point PointFromBytes(std::string_view bytes) {
  double v[3] = {0, 0, 0};
  std::memcpy(v, bytes.data(), std::min(bytes.size(), sizeof v));
  return {v[0], v[1], v[2]};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One table for the whole run: a compile rebuilds everything of slot 0.
  static testing::LanguageFixture f;
  static const std::vector<Point> fixed = FixedPoints();

  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = input.rfind('\0');
  const std::string_view text = input.substr(0, nul == std::string_view::npos ? size : nul);
  f.prompts.messages.clear();
  f.equations.boxes[0].sourceText = std::string(text);
  Faults faults;
  const bool compiled = CompileEquations(f.equations, f.eval, false, &faults);
  ShowFaults(f.prompts, faults);
  if (compiled != f.prompts.messages.empty()) {
    std::fprintf(stderr, "compiled=%d with %zu messages for \"%s\"\n", compiled, f.prompts.messages.size(),
                 f.equations.boxes[0].equation.Text.c_str());
    std::abort();
  }
  for (const auto& m : f.prompts.messages)
    if (m.text.empty() || m.title.empty()) {
      std::fprintf(stderr, "an empty message for \"%s\"\n", f.equations.boxes[0].equation.Text.c_str());
      std::abort();
    }
  if (!compiled) return 0;
  const Interpreted interpreted = WithoutMachineCode(f.equations.boxes[0].equation.Compiled);
  for (const Point& p : fixed) CheckPoint(f, interpreted, p);
  if (nul != std::string_view::npos) CheckPoint(f, interpreted, PointFromBytes(input.substr(nul + 1)));
  return 0;
}
