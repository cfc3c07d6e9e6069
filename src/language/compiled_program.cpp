#include <cmath>

#include "language/arithmetic.h"
#include "language/compiled_equation.h"

namespace curvella {

#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wpedantic"
#endif

// Threaded dispatch: each instruction jumps straight to the next one's code.
double CompiledProgram::Run(const double vars[3], bool& failed) const {
  if (regs_.size() < static_cast<std::size_t>(registerCount)) regs_.resize(registerCount);
  double* r = regs_.data();
  r[0] = vars[0];
  r[1] = vars[1];
  r[2] = vars[2];
  r[3] = vars[0] + 0.0;
  r[4] = vars[1] + 0.0;
  r[5] = vars[2] + 0.0;
  bool fail = false;
  const std::uint16_t* lists = countLists.data();

  static const void* const kLabels[] = {
      &&Fail,
      &&MulRR, &&MulRK, &&DivRR, &&DivRK, &&DivKR,
      &&PowRR, &&PowRK, &&PowKR, &&SquareR,
      &&ModRR, &&ModRK, &&ModKR,
      &&Sin, &&Cos, &&Tan, &&Abs, &&Asin, &&Acos, &&Atan, &&Log, &&Ln, &&Root,
      &&AddRR, &&AddRK, &&SubRR, &&SubRK, &&SubKR,
      &&AddMulRRK,
      &&FailIfNonZero, &&CountNonZero,
      &&Ret, &&RetK,
  };
  const Instruction* ip = code.data();
#define DISPATCH() goto* kLabels[static_cast<int>(ip->op)]
#define NEXT() \
  do {         \
    ++ip;      \
    DISPATCH(); \
  } while (0)
#define FUNC(name, code_)                                       \
  name:                                                         \
  r[ip->dst] = arith::ApplyFunction(TokenCode::code_, r[ip->a], fail); \
  NEXT();

  DISPATCH();
Fail:
  fail = true;
  NEXT();
MulRR:
  r[ip->dst] = arith::Multiply(r[ip->a], r[ip->b], fail);
  NEXT();
MulRK:
  r[ip->dst] = arith::Multiply(r[ip->a], ip->k, fail);
  NEXT();
DivRR:
  r[ip->dst] = arith::Divide(r[ip->a], r[ip->b], fail);
  NEXT();
DivRK:
  r[ip->dst] = arith::Divide(r[ip->a], ip->k, fail);
  NEXT();
DivKR:
  r[ip->dst] = arith::Divide(ip->k, r[ip->a], fail);
  NEXT();
PowRR:
  r[ip->dst] = arith::RaisePower(r[ip->a], r[ip->b], fail);
  NEXT();
PowRK:
  r[ip->dst] = arith::RaisePower(r[ip->a], ip->k, fail);
  NEXT();
PowKR:
  r[ip->dst] = arith::RaisePower(ip->k, r[ip->a], fail);
  NEXT();
SquareR:
  r[ip->dst] = arith::Multiply(r[ip->a], r[ip->a], fail);
  NEXT();
ModRR:
  r[ip->dst] = arith::Remainder(r[ip->a], r[ip->b], fail);
  NEXT();
ModRK:
  r[ip->dst] = arith::Remainder(r[ip->a], ip->k, fail);
  NEXT();
ModKR:
  r[ip->dst] = arith::Remainder(ip->k, r[ip->a], fail);
  NEXT();
Sin:
  r[ip->dst] = std::sin(r[ip->a]);
  NEXT();
Cos:
  r[ip->dst] = std::cos(r[ip->a]);
  NEXT();
  FUNC(Tan, Tan)
Abs:
  r[ip->dst] = std::fabs(r[ip->a]);
  NEXT();
  FUNC(Asin, Asin)
  FUNC(Acos, Acos)
Atan:
  r[ip->dst] = std::atan(r[ip->a]);
  NEXT();
  FUNC(Log, Log)
  FUNC(Ln, Ln)
  FUNC(Root, Root)
AddRR:
  r[ip->dst] = arith::Checked(r[ip->a] + r[ip->b], fail);
  NEXT();
AddRK:
  r[ip->dst] = arith::Checked(r[ip->a] + ip->k, fail);
  NEXT();
SubRR:
  r[ip->dst] = arith::Checked(r[ip->a] - r[ip->b], fail);
  NEXT();
SubRK:
  r[ip->dst] = arith::Checked(r[ip->a] - ip->k, fail);
  NEXT();
SubKR:
  r[ip->dst] = arith::Checked(ip->k - r[ip->a], fail);
  NEXT();
AddMulRRK:
  r[ip->dst] = arith::Checked(r[ip->a] + arith::Multiply(r[ip->b], ip->k, fail), fail);
  NEXT();
FailIfNonZero:
  if (r[ip->a] != 0) fail = true;
  NEXT();
CountNonZero : {
  int nonZero = 0;
  for (int i = 0; i < ip->b; ++i) nonZero += r[lists[ip->a + i]] != 0;
  if (nonZero > ip->k) fail = true;
  NEXT();
}
Ret:
  failed = fail;
  return r[ip->a];
RetK:
  failed = fail;
  return ip->k;
#undef FUNC
#undef NEXT
#undef DISPATCH
}

}  // namespace curvella
