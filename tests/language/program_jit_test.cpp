// The machine code's own duties, on hand-written programs with the
// interpreter as the judge: instructions the compiler seldom emits, eqError
// left alone on success, 0 returned on failure, memory never writable and
// executable at once, and copies sharing one piece of code.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <fstream>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "language/program_jit.h"

namespace curvella {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Registers 0 to 2 carry x, y and z, so the programs read them unwritten and put results in 3 and
// up. countLists names the registers a CountNonZero looks at, and its length matches the count in
// that instruction.
struct HandProgram {
  const char* name;
  std::vector<Instruction> code;
  std::vector<std::uint16_t> countLists = {};
};

void PrintTo(const HandProgram& h, std::ostream* os) { *os << h.name; }

// Fills in what the compiler would otherwise provide. The register count is one more than the
// highest destination, 6 for SineProgram, which writes up to register 5. Machine code is made last
// because it is built from the finished program.
CompiledProgram Build(const HandProgram& h) {
  CompiledProgram p;
  p.code = h.code;
  p.countLists = h.countLists;
  for (const Instruction& in : h.code) p.registerCount = std::max(p.registerCount, in.dst + 1);
  p.machine = CompileToMachineCode(p);
  return p;
}

class HandPrograms : public ::testing::TestWithParam<HandProgram> {};

// Runs each program on 300 inputs, 10 values of x by 10 of y by 3 of z, through the interpreter
// and through the machine code.
TEST_P(HandPrograms, GiveTheInterpretersBitsAndFailures) {
  const CompiledProgram p = Build(GetParam());
#if defined(__x86_64__)
  // Without this check a null entry would be called in the loop below.
  ASSERT_NE(p.machine.entry, nullptr);
#else
  GTEST_SKIP() << "machine code is made on x86-64 only";
#endif
  // Chosen for the edges of floating point: both zeros, a subnormal, a value whose square
  // overflows, the infinities and not-a-number.
  const double values[] = {0.0, -0.0, 3, -1, -1.5, 1e300, -1e-310, kInf, -kInf, kNaN};
  std::vector<double> regs(p.registerCount);
  int failures = 0;
  for (double x : values)
    for (double y : values)
      for (double z : {0.0, -0.0, 2.0}) {
        // eqError starts at 7: success must leave it there.
        std::int16_t interpreted = 7, native = 7;
        // The interpreter needs the caller's register array, which is reused from input to input
        // without clearing; the machine code takes only the inputs and the address of the error.
        const double a = p.Run(x, y, z, regs.data(), interpreted);
        const double b = p.machine.entry(x, y, z, &native);
        // The error codes must be equal, not merely both set. The results are then compared as
        // bits, since == would take 0.0 and -0.0 for the same and would reject two equal
        // not-a-number values.
        ASSERT_EQ(interpreted, native) << "x=" << x << " y=" << y << " z=" << z;
        // A failure returns 0 in both.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b))
            << a << " vs " << b << " at x=" << x << " y=" << y << " z=" << z;
        failures += native != 7;
      }
  // Every program needs at least one failing input, or its failure path goes untested.
  // SumOfRegisters can fail only through an x that is infinite or not a number, as x + z is finite
  // for all the others.
  EXPECT_GT(failures, 0);
}

using O = OpCode;
INSTANTIATE_TEST_SUITE_P(
    Instructions, HandPrograms,
    ::testing::Values(
        HandProgram{"QuotientByZeroConstant", {{O::DivRK, 3, 0, 0, 0, 0.0}, {O::AddRR, 4, 3, 1}, {O::Ret, 0, 4}}},
        HandProgram{"QuotientByNegativeZeroConstant", {{O::DivRK, 3, 0, 0, 0, -0.0}, {O::Ret, 0, 1}}},
        HandProgram{"QuotientOfItself", {{O::AddRK, 3, 0, 0, 0, 1}, {O::DivRR, 4, 3, 3}, {O::Ret, 0, 4}}},
        HandProgram{"ConstantOverRegister", {{O::DivKR, 3, 1, 0, 0, -2.5}, {O::Ret, 0, 3}}},
        HandProgram{"NonZeroCountedAgainstZero",
                    {{O::CountNonZero, 0, 0, 3, 0, 0.0}, {O::AddRR, 3, 0, 1}, {O::Ret, 0, 3}},
                    {0, 1, 0}},
        HandProgram{"NonZeroCountedAgainstOne", {{O::CountNonZero, 0, 0, 3, 0, 1.0}, {O::Ret, 0, 2}}, {0, 1, 2}},
        HandProgram{"NonZeroCountedAgainstANegativeLimit",
                    {{O::MulRR, 3, 0, 1}, {O::CountNonZero, 0, 0, 1, 0, -1.0}, {O::Ret, 0, 3}},
                    {3}},
        HandProgram{"FailIfNonZero", {{O::FailIfNonZero, 0, 0}, {O::Ret, 0, 1}}},
        HandProgram{"FailThenCall", {{O::Fail}, {O::Sin, 3, 0}, {O::Ret, 0, 3}}},
        HandProgram{"GapOfRegisters", {{O::Cos, 3, 0}, {O::RetDiffRR, 0, 3, 1}}},
        HandProgram{"GapOfSignedZeros", {{O::MulRK, 3, 0, 0, 0, 0.0}, {O::RetDiffRR, 0, 3, 1}}},
        HandProgram{"RegisterMinusConstant", {{O::MulRR, 3, 0, 1}, {O::RetDiffRK, 0, 3, 0, 0, -0.0}}},
        HandProgram{"ConstantMinusRegister", {{O::MulRR, 3, 0, 1}, {O::RetDiffKR, 0, 3, 0, 0, 0.0}}},
        HandProgram{"NegativeZeroMinusRegister", {{O::SubKR, 3, 0, 0, 0, -0.0}, {O::Ret, 0, 3}}},
        HandProgram{"RegisterPlusNegativeZero", {{O::AddRK, 3, 0, 0, 0, -0.0}, {O::Ret, 0, 3}}},
        HandProgram{"RegisterMinusZero", {{O::SubRK, 3, 0, 0, 0, 0.0}, {O::Ret, 0, 3}}},
        HandProgram{"SumOfRegisters", {{O::AddRR, 3, 0, 2}, {O::Ret, 0, 3}}},
        HandProgram{"ProductPlusRegister", {{O::MulRR, 3, 0, 1}, {O::AddRR, 4, 3, 2}, {O::Ret, 0, 4}}},
        HandProgram{"ProductMinusProduct", {{O::MulRR, 3, 0, 1}, {O::SubMulRRR, 4, 3, 1, 2}, {O::Ret, 0, 4}}},
        HandProgram{"SumsOfSignedZeros",
                    {{O::AddRK, 3, 0, 0, 0, -0.0},
                     {O::SubRK, 4, 1, 0, 0, 0.0},
                     {O::SubKR, 5, 2, 0, 0, -0.0},
                     {O::AddRR, 6, 3, 4},
                     {O::SubMulRRK, 7, 6, 5, 0, 1.0},
                     {O::AddRR, 8, 7, 0},
                     {O::SubRR, 9, 0, 8},
                     {O::MulRK, 10, 9, 0, 0, -1.0},
                     {O::AddMulRRR, 11, 10, 1, 2},
                     {O::Ret, 0, 11}}},
        HandProgram{"PowersAndRemainders",
                    {{O::PowKR, 3, 0, 0, 0, 2.5},
                     {O::PowRK, 4, 1, 0, 0, 0.5},
                     {O::ModRR, 5, 3, 4},
                     {O::ModKR, 6, 2, 0, 0, 7},
                     {O::AddRR, 7, 5, 6},
                     {O::Ret, 0, 7}}},
        HandProgram{"UnreadResults", {{O::MulRR, 3, 0, 1}, {O::Sin, 4, 2}, {O::Ret, 0, 0}}},
        HandProgram{"ResultReadTwice",
                    {{O::AddRK, 3, 0, 0, 0, 1},
                     {O::SquareR, 4, 3},
                     {O::AddMulTRR, 5, 0, 3, 3},
                     {O::CheckT},
                     {O::AddMulRKR, 6, 5, 3, 1, -3},
                     {O::RetT}}}),
    [](const ::testing::TestParamInfo<HandProgram>& info) { return std::string(info.param.name); });

// Computes sin(x*y) + x*y. Register 3 is read again after the sine, so its value has to outlast
// that step.
HandProgram SineProgram() {
  return {"Sine", {{O::MulRR, 3, 0, 1}, {O::Sin, 4, 3}, {O::AddRR, 5, 4, 3}, {O::Ret, 0, 5}}};
}

// Equality goes by the instructions: a program stripped of its machine code still equals the
// original, and one with a changed opcode does not.
TEST(MachineCode, CopiesShareTheCodeAndCompareByInstructions) {
  const CompiledProgram p = Build(SineProgram());
  const CompiledProgram copy = p;
  EXPECT_EQ(copy.machine.entry, p.machine.entry);
  CompiledProgram interpreted = p;
  interpreted.machine = {};
  EXPECT_EQ(interpreted, p);
  CompiledProgram other = p;
  // This copy still holds the machine code made for the multiplication, so it is only compared and
  // never run.
  other.code[0].op = OpCode::AddRR;
  EXPECT_NE(other, p);
}

#if defined(__linux__) && defined(__x86_64__)
// The programs stay in the vector until the test ends, so their code is still mapped when the list
// of mappings is read.
TEST(MachineCode, NoMappingIsWritableAndExecutable) {
  std::vector<CompiledProgram> programs;
  for (int i = 0; i < 8; ++i) programs.push_back(Build(SineProgram()));
  // If no machine code had been made, the loop below would pass without having tested anything.
  ASSERT_NE(programs.back().machine.entry, nullptr);
  std::ifstream maps("/proc/self/maps");
  ASSERT_TRUE(maps);
  for (std::string line; std::getline(maps, line);) {
    // The permissions are the four characters after the first space, such as r-xp, with w in
    // second place and x in third.
    const std::string perms = line.substr(line.find(' ') + 1, 4);
    // This looks at every mapping of the process, not just those of the programs, and goes on
    // after a failure so that each offending line is printed.
    EXPECT_FALSE(perms[1] == 'w' && perms[2] == 'x') << line;
  }
}
#endif

}  // namespace
}  // namespace curvella
