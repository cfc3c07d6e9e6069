/*
 * Builds random equations as text by recursive descent: Expr joins terms from Factor, Factor joins
 * pieces from Atom, and Atom goes back to Expr for bracketed parts. Depth rises only inside Atom.
 * Every choice draws from one generator, so adding or removing a draw changes the later equations
 * of a seed.
 */
#pragma once
// Random equations over every function, operator and literal form, for
// tests that compare engines over many of them.
#include <iterator>
#include <random>
#include <string>

namespace curvella::testing {

class EquationGenerator {
 public:
  explicit EquationGenerator(unsigned seed) : rng_(seed) {}

  std::string Equation() {
    switch (Pick(6)) {
      case 0: return "y=" + Expr(0);
      case 1: return "z=" + Expr(0);
      case 2: return Expr(0) + "=" + Expr(0);
      case 3: return LongSum();
      case 4: return DeepNest();
      default: return Expr(0);
    }
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  std::string Atom(int depth) {
    static const char* kAtoms[] = {"x", "y", "z", "0", "1", "2", "0.1", "3.5", "p", "e", "10", "0.5", "7", "1e", "2p"};
    static const char* kFuncs[] = {"sin", "cos", "tan", "abs", "asin", "acos", "atan", "log", "ln", "\xD6"};
    // From depth 5 on k is 0, so a plain literal comes back and the recursion ends.
    const int k = depth > 4 ? 0 : Pick(10);
    if (k < 6) return kAtoms[Pick(std::size(kAtoms))];
    if (k < 8)
      return std::string(kFuncs[Pick(std::size(kFuncs))]) + (Pick(2) ? "(" + Expr(depth + 1) + ")" : Atom(depth + 1));
    if (k < 9) return "(" + Expr(depth + 1) + ")";
    // Squares have their own instructions, fused into sums.
    return Atom(depth + 1) + "^(" + (Pick(3) ? Expr(depth + 1) : "2") + ")";
  }

  std::string Factor(int depth) {
    std::string f = Atom(depth);
    while (Pick(3) == 0) {
      // The empty operator sets two pieces side by side: 2 and x give 2x, while 1 and 0.5 run
      // together into 10.5.
      static const char* kOps[] = {"*", "/", " mod ", ""};
      f += kOps[Pick(4)] + Atom(depth);
    }
    return f;
  }

  std::string Expr(int depth) {
    std::string e = Pick(4) == 0 ? "-" + Factor(depth) : Factor(depth);
    while (Pick(2) == 0) e += (Pick(2) ? "+" : "-") + Factor(depth);
    return e;
  }

  std::string LongSum() {
    std::string e = "y=x";
    const int n = 40 + Pick(30);
    for (int i = 0; i < n; ++i) e += (Pick(2) ? "+" : "-") + Factor(3);
    return e;
  }

  std::string DeepNest() {
    const int depth = 8 + Pick(5);
    std::string e = "y=";
    for (int i = 0; i < depth; ++i) e += Pick(2) ? "(x+" : "sin(";
    e += Factor(4);
    // Both openers hold exactly one bracket, so one closing bracket per level balances the text.
    for (int i = 0; i < depth; ++i) e += ")";
    return e;
  }

  std::mt19937 rng_;
};

}  // namespace curvella::testing
