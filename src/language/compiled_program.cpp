/*
 * Runs a CompiledProgram for one point by interpreting its instructions, which Evaluate falls back
 * on when there is neither machine code nor a constant. The point goes into registers 0 to 2, and
 * control jumps from instruction to instruction until one of the Ret forms leaves the function.
 * Failures on the way only raise a flag, which the return turns into eqError = -1 and a result of
 * 0. Nothing bounds the instruction pointer, so every program must end in a Ret form.
 */
#include <cmath>

#include "base/vector_state.h"
#include "language/arithmetic.h"
#include "language/compiled_equation.h"

namespace curvella {

#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wpedantic"
#endif

namespace {

// A quotient whose result is checked by a later instruction.
inline double Quotient(double a, double b, bool& fail) {
  // Flagged at once because a later step could hide the infinity: 1 / (1 / 0) would come out as a
  // finite 0. The test also catches -0.
  if (b == 0) {
    fail = true;
    return 0;
  }
  return a / b;
}

}  // namespace

// Threaded dispatch: each instruction jumps straight to the next one's code.
// The last result is also kept in t, so a chain of additions never waits on
// a store and reload.
double CompiledProgram::Run(double x, double y, double z, double* regs, std::int16_t& eqError) const {
  ClearUpperVectorState();
  double* r = regs;
  r[0] = x;
  r[1] = y;
  r[2] = z;
  // Only ever raised, never lowered, so a later good value cannot undo a failure.
  bool fail = false;
  double t = 0;
  const std::uint16_t* lists = countLists.data();

  // Indexed by the numeric value of OpCode, so the labels must stand in exactly the enum's order.
  // A new opcode needs its label at the same position.
  static const void* const kLabels[] = {
      &&Fail,          &&MulRR,        &&MulRK,     &&DivRR,     &&DivRK,     &&DivKR,     &&PowRR,     &&PowRK,
      &&PowKR,         &&SquareR,      &&ModRR,     &&ModRK,     &&ModKR,     &&Sin,       &&Cos,       &&Tan,
      &&Abs,           &&Asin,         &&Acos,      &&Atan,      &&Log,       &&Ln,        &&Root,      &&AddRR,
      &&AddRK,         &&SubRR,        &&SubRK,     &&SubKR,     &&AddMulRRK, &&SubMulRRK, &&AddMulRRR, &&SubMulRRR,
      &&AddMulRKR,     &&SubMulRKR,    &&MulTR,     &&MulTK,     &&AddTR,     &&AddTK,     &&SubTR,     &&SubTK,
      &&AddMulTRK,     &&SubMulTRK,    &&AddMulTRR, &&SubMulTRR, &&AddMulTKR, &&SubMulTKR, &&Check,     &&CheckT,
      &&FailIfNonZero, &&CountNonZero, &&Ret,       &&RetK,      &&RetT,      &&RetDiffRR, &&RetDiffRK, &&RetDiffKR,
  };
  const Instruction* ip = code.data();
#define DISPATCH() goto* kLabels[static_cast<int>(ip->op)]
// The value and dst are read through ip, so both must be used before ip moves on.
#define SET(value) \
  t = (value);     \
  r[ip->dst] = t;  \
  ++ip;            \
  DISPATCH();
#define A r[ip->a]
#define B r[ip->b]
#define C r[ip->c]
#define K ip->k
// Sums never come out as -0: adding +0 turns -0 into +0 and changes nothing else.
#define SUM(value) ((value) + 0.0)
#define FAIL_UNLESS_FINITE(value) fail |= !std::isfinite(value)
// A failure returns 0, as the token walker and the machine code do.
#define RETURN(value) \
  if (fail) {         \
    eqError = -1;     \
    return 0;         \
  }                   \
  return (value);

  DISPATCH();
Fail:
  fail = true;
  ++ip;
  DISPATCH();
MulRR:
  SET(A * B)
MulRK:
  SET(A * K)
DivRR:
  SET(Quotient(A, B, fail))
DivRK:
  SET(Quotient(A, K, fail))
DivKR:
  SET(Quotient(K, A, fail))
PowRR:
  SET(arith::RaisePower(A, B, fail))
PowRK:
  SET(arith::RaisePower(A, K, fail))
PowKR:
  SET(arith::RaisePower(K, A, fail))
SquareR:
  SET(A * A)
ModRR:
  SET(arith::Remainder(A, B, fail))
ModRK:
  SET(arith::Remainder(A, K, fail))
ModKR:
  SET(arith::Remainder(K, A, fail))
Sin:
  // An infinite operand gives NaN, which stays non-finite for a later check, so no flag is needed.
  SET(std::sin(A))
Cos:
  SET(std::cos(A))
Tan:
  SET(arith::ApplyFunction(TokenCode::Tan, A, fail))
Abs:
  SET(std::fabs(A))
Asin:
  SET(arith::ApplyFunction(TokenCode::Asin, A, fail))
Acos:
  SET(arith::ApplyFunction(TokenCode::Acos, A, fail))
Atan:
  SET(std::atan(A))
Log:
  SET(arith::ApplyFunction(TokenCode::Log, A, fail))
Ln:
  SET(arith::ApplyFunction(TokenCode::Ln, A, fail))
Root:
  SET(arith::ApplyFunction(TokenCode::Root, A, fail))
AddRR:
  SET(SUM(A + B))
AddRK:
  SET(SUM(A + K))
SubRR:
  SET(SUM(A - B))
SubRK:
  SET(SUM(A - K))
SubKR:
  SET(SUM(K - A))
AddMulRRK:
  SET(SUM(A + B * K))
SubMulRRK:
  SET(SUM(A - B * K))
AddMulRRR:
  SET(SUM(A + B * C))
SubMulRRR:
  SET(SUM(A - B * C))
AddMulRKR:
  // Evaluated as (B * K) * C, the rounding order of a MulRK followed by a MulRR.
  SET(SUM(A + B * K * C))
SubMulRKR:
  SET(SUM(A - B * K * C))
MulTR:
  // In the T forms t stands for operand a. Check instructions leave t alone, so it survives them.
  SET(t * B)
MulTK:
  SET(t * K)
AddTR:
  SET(SUM(t + B))
AddTK:
  SET(SUM(t + K))
SubTR:
  SET(SUM(t - B))
SubTK:
  SET(SUM(t - K))
AddMulTRK:
  SET(SUM(t + B * K))
SubMulTRK:
  SET(SUM(t - B * K))
AddMulTRR:
  SET(SUM(t + B * C))
SubMulTRR:
  SET(SUM(t - B * C))
AddMulTKR:
  SET(SUM(t + B * K * C))
SubMulTKR:
  SET(SUM(t - B * K * C))
Check:
  FAIL_UNLESS_FINITE(A);
  ++ip;
  DISPATCH();
CheckT:
  FAIL_UNLESS_FINITE(t);
  ++ip;
  DISPATCH();
FailIfNonZero:
  // NaN compares unequal to 0, so it fails here too.
  if (A != 0) fail = true;
  ++ip;
  DISPATCH();
// The braces keep nonZero in its own scope, so no jump to a later label passes its initialisation.
// With b = 45 and k = 40, the 41st non-zero register makes the run fail.
CountNonZero : {
  int nonZero = 0;
  for (int i = 0; i < ip->b; ++i) nonZero += r[lists[ip->a + i]] != 0;
  if (nonZero > K) fail = true;
  ++ip;
  DISPATCH();
}
Ret:
  FAIL_UNLESS_FINITE(A);
  RETURN(A)
RetK:
  // The flag still counts here: a Fail followed by RetK returns 0 with eqError set, not the
  // constant.
  RETURN(K)
RetT:
  FAIL_UNLESS_FINITE(t);
  RETURN(t)
RetDiffRR:
  // The operands are tested, not their difference: 1e308 and -1e308 both pass, though their gap
  // overflows to infinity.
  FAIL_UNLESS_FINITE(A);
  FAIL_UNLESS_FINITE(B);
  RETURN(A - B)
RetDiffRK:
  FAIL_UNLESS_FINITE(A);
  RETURN(A - K)
RetDiffKR:
  FAIL_UNLESS_FINITE(A);
  RETURN(K - A)
#undef RETURN
#undef FAIL_UNLESS_FINITE
#undef SUM
#undef K
#undef C
#undef B
#undef A
#undef SET
#undef DISPATCH
}

}  // namespace curvella
