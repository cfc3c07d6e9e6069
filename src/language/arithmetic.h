#pragma once
// The arithmetic of equations, shared by the token walker and the compiled
// form so that both give the same bits and fail in the same cases.
#include <cmath>
#include <cstdint>

#include "base/numbers.h"
#include "language/token_code.h"

namespace curvella::arith {

inline double Checked(double r, bool& fail) {
  if (!std::isfinite(r)) fail = true;
  return r;
}

inline double Multiply(double a, double b, bool& fail) { return Checked(a * b, fail); }

inline double Divide(double a, double b, bool& fail) {
  if (b == 0) {
    fail = true;
    return 0;
  }
  return Checked(a / b, fail);
}

inline double RaisePower(double a, double b, bool& fail) {
  if ((a < 0 && b != std::trunc(b)) || (a == 0 && b < 0)) {
    fail = true;
    return 0;
  }
  // Squares and square roots are exact-rounded here, as pow should be.
  if (b == 2) return Checked(a * a, fail);
  if (b == 1) return a;
  if (b == 0.5) return std::sqrt(a);
  return Checked(std::pow(a, b), fail);
}

// Both operands rounded half to even; the result has the dividend's sign.
inline double Remainder(double a, double b, bool& fail) {
  const double ra = RoundHalfEven(a);
  const double rb = RoundHalfEven(b);
  if (!(std::fabs(ra) <= 2147483647.0 && std::fabs(rb) <= 2147483647.0) || rb == 0) {
    fail = true;
    return 0;
  }
  return static_cast<double>(static_cast<std::int64_t>(ra) % static_cast<std::int64_t>(rb));
}

// Constants of the formulas below, named so that the machine code divides
// and adds by exactly the same numbers.
inline double Ln10() { return std::log(10.0); }
inline double HalfPi() { return 2 * std::atan(1.0); }

inline double ApplyFunction(TokenCode f, double v, bool& fail) {
  switch (f) {
    case TokenCode::Sin: return std::sin(v);
    case TokenCode::Cos: return std::cos(v);
    case TokenCode::Tan: return Checked(std::tan(v), fail);
    case TokenCode::Abs: return std::fabs(v);
    case TokenCode::Atan: return std::atan(v);
    case TokenCode::Asin:
      if (!(std::fabs(v) < 1)) break;
      return std::atan(v / std::sqrt(1 - v * v));
    case TokenCode::Acos:
      if (!(std::fabs(v) < 1)) break;
      return std::atan(-v / std::sqrt(1 - v * v)) + HalfPi();
    case TokenCode::Log:
      if (!(v > 0)) break;
      return std::log(v) / Ln10();
    case TokenCode::Ln:
      if (!(v > 0)) break;
      return std::log(v);
    case TokenCode::Root:
      if (v < 0) break;
      return std::sqrt(v);
    default: break;
  }
  fail = true;
  return 0;
}

}  // namespace curvella::arith
