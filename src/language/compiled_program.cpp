#include <cmath>

#include "language/arithmetic.h"
#include "language/compiled_equation.h"

namespace curvella {

#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wpedantic"
#endif

// Threaded dispatch: each instruction jumps straight to the next one's code.
// The last result is also kept in t, so a chain of additions never waits on
// a store and reload.
double CompiledProgram::Run(const double vars[3], double* regs, bool& failed) const {
  double* r = regs;
  r[0] = vars[0];
  r[1] = vars[1];
  r[2] = vars[2];
  r[3] = vars[0] + 0.0;
  r[4] = vars[1] + 0.0;
  r[5] = vars[2] + 0.0;
  bool fail = false;
  double t = 0;
  const std::uint16_t* lists = countLists.data();

  static const void* const kLabels[] = {
      &&Fail,
      &&MulRR, &&MulRK, &&DivRR, &&DivRK, &&DivKR,
      &&PowRR, &&PowRK, &&PowKR, &&SquareR,
      &&ModRR, &&ModRK, &&ModKR,
      &&Sin, &&Cos, &&Tan, &&Abs, &&Asin, &&Acos, &&Atan, &&Log, &&Ln, &&Root,
      &&AddRR, &&AddRK, &&SubRR, &&SubRK, &&SubKR,
      &&AddMulRRK, &&SubMulRRK, &&AddMulRRR, &&SubMulRRR, &&AddMulRKR, &&SubMulRKR,
      &&MulTR, &&MulTK, &&AddTR, &&AddTK, &&SubTR, &&SubTK, &&AddMulTRK, &&SubMulTRK, &&AddMulTRR, &&SubMulTRR,
      &&AddMulTKR, &&SubMulTKR,
      &&AbsDiffRR, &&AbsDiffRK,
      &&FailIfNonZero, &&CountNonZero,
      &&Ret, &&RetK, &&RetT,
  };
  const Instruction* ip = code.data();
#define DISPATCH() goto* kLabels[static_cast<int>(ip->op)]
#define SET(value)      \
  t = (value);          \
  r[ip->dst] = t;       \
  ++ip;                 \
  DISPATCH();
#define A r[ip->a]
#define B r[ip->b]
#define C r[ip->c]
#define K ip->k
// Sums never come out as -0: adding +0 turns -0 into +0 and changes nothing else.
#define SUM(value) arith::Checked((value) + 0.0, fail)

  DISPATCH();
Fail:
  fail = true;
  ++ip;
  DISPATCH();
MulRR:
  SET(arith::Multiply(A, B, fail))
MulRK:
  SET(arith::Multiply(A, K, fail))
DivRR:
  SET(arith::Divide(A, B, fail))
DivRK:
  SET(arith::Divide(A, K, fail))
DivKR:
  SET(arith::Divide(K, A, fail))
PowRR:
  SET(arith::RaisePower(A, B, fail))
PowRK:
  SET(arith::RaisePower(A, K, fail))
PowKR:
  SET(arith::RaisePower(K, A, fail))
SquareR:
  SET(arith::Multiply(A, A, fail))
ModRR:
  SET(arith::Remainder(A, B, fail))
ModRK:
  SET(arith::Remainder(A, K, fail))
ModKR:
  SET(arith::Remainder(K, A, fail))
Sin:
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
  SET(SUM(A + arith::Multiply(B, K, fail)))
SubMulRRK:
  SET(SUM(A - arith::Multiply(B, K, fail)))
AddMulRRR:
  SET(SUM(A + arith::Multiply(B, C, fail)))
SubMulRRR:
  SET(SUM(A - arith::Multiply(B, C, fail)))
AddMulRKR:
  SET(SUM(A + arith::Multiply(arith::Multiply(B, K, fail), C, fail)))
SubMulRKR:
  SET(SUM(A - arith::Multiply(arith::Multiply(B, K, fail), C, fail)))
MulTR:
  SET(arith::Multiply(t, B, fail))
MulTK:
  SET(arith::Multiply(t, K, fail))
AddTR:
  SET(SUM(t + B))
AddTK:
  SET(SUM(t + K))
SubTR:
  SET(SUM(t - B))
SubTK:
  SET(SUM(t - K))
AddMulTRK:
  SET(SUM(t + arith::Multiply(B, K, fail)))
SubMulTRK:
  SET(SUM(t - arith::Multiply(B, K, fail)))
AddMulTRR:
  SET(SUM(t + arith::Multiply(B, C, fail)))
SubMulTRR:
  SET(SUM(t - arith::Multiply(B, C, fail)))
AddMulTKR:
  SET(SUM(t + arith::Multiply(arith::Multiply(B, K, fail), C, fail)))
SubMulTKR:
  SET(SUM(t - arith::Multiply(arith::Multiply(B, K, fail), C, fail)))
AbsDiffRR:
  SET(std::fabs(A - B))
AbsDiffRK:
  SET(std::fabs(A - K))
FailIfNonZero:
  if (A != 0) fail = true;
  ++ip;
  DISPATCH();
CountNonZero : {
  int nonZero = 0;
  for (int i = 0; i < ip->b; ++i) nonZero += r[lists[ip->a + i]] != 0;
  if (nonZero > K) fail = true;
  ++ip;
  DISPATCH();
}
Ret:
  failed = fail;
  return A;
RetK:
  failed = fail;
  return K;
RetT:
  failed = fail;
  return t;
#undef SUM
#undef K
#undef C
#undef B
#undef A
#undef SET
#undef DISPATCH
}

}  // namespace curvella
