// Every way of evaluating leaves the upper vector state clear, whatever AVX
// code ran before it on the thread: painting does, and every SSE instruction
// after it would pay for the mixed state.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/evaluate.h"
#include "support/language_fixture.h"
#include "support/vector_state_probe.h"

namespace curvella {
namespace {

using testing::DirtyUpperState;
using testing::UpperStateInUse;

struct EvaluationPath {
  const char* name;
  std::function<void(testing::LanguageFixture&)> evaluate;
};

void PrintTo(const EvaluationPath& p, std::ostream* os) { *os << p.name; }

class EvaluationClearsUpperState : public ::testing::TestWithParam<EvaluationPath> {};

// No libm call in the equation: a routine of libm's own could clear the
// state and hide an evaluator that does not.
TEST_P(EvaluationClearsUpperState, AfterDirtyingIt) {
  if (!testing::VectorStateReadable()) GTEST_SKIP() << "the processor does not report its vector state";
  testing::LanguageFixture t;
  ASSERT_TRUE(t.Compile("y=x*3+x*x"));
  DirtyUpperState();
  ASSERT_TRUE(UpperStateInUse());
  GetParam().evaluate(t);
  EXPECT_FALSE(UpperStateInUse());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, EvaluationClearsUpperState,
    ::testing::Values(EvaluationPath{"MachineCode",
                                     [](testing::LanguageFixture& t) {
#if defined(__x86_64__)
                                       ASSERT_NE(t.Slot().Compiled.Right.machine.entry, nullptr);
#endif
                                       EXPECT_EQ(testing::EvalCompiled(t, 0, true, 2).value, 10);
                                     }},
                      EvaluationPath{"Interpreter",
                                     [](testing::LanguageFixture& t) {
                                       CompiledProgram p = t.Slot().Compiled.Right;
                                       p.machine = {};
                                       EXPECT_EQ(p.Evaluate(2, 0, 0, t.eval.Scratch, t.eval.EqError), 10);
                                     }},
                      EvaluationPath{"TokenWalk",
                                     [](testing::LanguageFixture& t) {
                                       EXPECT_EQ(testing::EvalByTokens(t, 0, true, 2).value, 10);
                                     }}),
    [](const ::testing::TestParamInfo<EvaluationPath>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curvella
