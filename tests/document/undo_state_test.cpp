#include "document/undo_state.h"

#include <gtest/gtest.h>

#include <functional>

#include "document/box_markup.h"
#include "support/document_fixture.h"

namespace curvella {
namespace {

// Every row with what its box shows; the window supplies these from the
// boxes, here the test keeps them.
struct UndoStateTest : ::testing::Test, testing::DocumentFixture {
  std::array<BoxText, FormulaBoxCount> shown{};
  FileIdentity file;
  SliderList sliders;

  void SetUp() override {
    equations.boxes[0].shown = true;
    equations.boxes[0].ticked = true;
    shown[0] = EquationFromMarkup("y=sin(x)");
  }
  UndoState Capture() {
    UndoState s;
    for (int k = 0; k < FormulaBoxCount; ++k) s.boxes.push_back(CaptureBox(equations, k, shown[k]));
    s.currentEq = equations.CurrentEq;
    s.marks = CaptureMarks(equations);
    s.view = CaptureView(viewSlice());
    s.transform = CaptureTransform(transform);
    s.file = file;
    s.sliders = sliders;
    return s;
  }
  // As the window does: the core parts, then the boxes' characters and the file.
  void Restore(const UndoState& s) {
    RestoreState(s, equations, viewSlice(), transform);
    for (const BoxCapture& b : s.boxes) shown[b.index] = b.shown;
    if (s.file) file = *s.file;
  }
};

struct Change {
  const char* name;
  std::function<void(UndoStateTest&)> apply;
  const char* stepName;
  std::size_t boxesKept;
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class UndoChanges : public UndoStateTest, public ::testing::WithParamInterface<Change> {};

// The step keeps only the rows that changed, is named after the change, and
// each side restores the whole state it was taken from.
TEST_P(UndoChanges, StepHoldsTheChangeAndRestoresBothSides) {
  const UndoState before = Capture();
  GetParam().apply(*this);
  const UndoState after = Capture();
  const std::optional<UndoStep> step = MakeStep(before, after);
  ASSERT_TRUE(step);
  EXPECT_EQ(step->before.boxes.size(), GetParam().boxesKept);
  EXPECT_EQ(StepName(*step), GetParam().stepName);

  Restore(step->before);
  EXPECT_FALSE(MakeStep(before, Capture()));
  Restore(step->after);
  EXPECT_FALSE(MakeStep(after, Capture()));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UndoChanges,
    ::testing::Values(
        Change{"Typing", [](UndoStateTest& t) { t.shown[0] = EquationFromMarkup("y=sin(x)+1"); }, "Typing", 1},
        Change{"AddRow", [](UndoStateTest& t) { AddEquation(t.formulaRows()); }, "Add Row", 1},
        Change{"AddTable", [](UndoStateTest& t) { AddTable(t.formulaRows(), {}); }, "Add Table", 1},
        Change{"DeleteRow", [](UndoStateTest& t) { DeleteCurrentEquation(t.formulaRows()); }, "Delete Row", 1},
        Change{"Untick", [](UndoStateTest& t) { SetTick(t.formulaRows(), 0, false); }, "Untick", 1},
        Change{"Style", [](UndoStateTest& t) { t.equations.boxes[0].style2D.DrawWidth = 7; }, "Draw Settings", 1},
        Change{"TablePoints",
               [](UndoStateTest& t) {
                 t.equations.boxes[0].equation.EqType = EqTable;
                 t.equations.boxes[0].equation.Points = {{1, 2}};
               },
               "Edit Table", 1},
        Change{"SelectAll", [](UndoStateTest& t) { MarkAllBoxes(t.formulaRows()); }, "Select All", 0},
        Change{"Zoom", [](UndoStateTest& t) { t.view.ZoomScale = 0.5; }, "View", 0},
        Change{"AxisSetup", [](UndoStateTest& t) { t.axis.showGrid = false; }, "View", 0},
        Change{"Range", [](UndoStateTest& t) { t.range.text[1] = "9"; }, "View", 0},
        Change{"Matrix", [](UndoStateTest& t) { t.transform.M[1] = 2; }, "Transform", 0},
        Change{"Open",
               [](UndoStateTest& t) {
                 t.shown[0] = EquationFromMarkup("y=x");
                 t.file.path = "a.txt";
               },
               "Open", 1}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

// Drawing, resizing and clicking into a box change nothing the user would
// take back.
TEST_F(UndoStateTest, DerivedValuesAndTheCurrentBoxAreNoStep) {
  const UndoState before = Capture();
  ASSERT_TRUE(Compile("y=sin(x)"));
  view.CenterPixelX = 123;
  view.HalfAxisY = 77;
  view.View3D = true;
  equations.CurrentEq = 3;
  EXPECT_FALSE(MakeStep(before, Capture()));
}

// Attaching is a step of its own; while there are sliders every step holds
// them, so a typing step joined to the one before still restores them.
TEST_F(UndoStateTest, SlidersGoWithEveryStepWhileThereAreAny) {
  UndoState before = Capture();
  sliders.push_back({0, NumberSpan{6, 1}, SliderSettings{1, 5, 0.1, 10, SliderEnds::Once}});
  const std::optional<UndoStep> attached = MakeStep(before, Capture());
  ASSERT_TRUE(attached);
  EXPECT_TRUE(attached->before.sliders->empty());
  EXPECT_EQ(StepName(*attached), "Slider");

  before = Capture();
  shown[0] = EquationFromMarkup("y=sin(x)+1");
  const std::optional<UndoStep> typed = MakeStep(before, Capture());
  ASSERT_TRUE(typed);
  EXPECT_TRUE(IsTypingStep(*typed));
  EXPECT_EQ(typed->before.sliders, sliders);

  before = Capture();
  sliders.clear();
  before.sliders->clear();
  shown[0] = EquationFromMarkup("y=sin(x)+2");
  EXPECT_FALSE(MakeStep(before, Capture())->before.sliders);
}

// Saving alone is no step; a file that changed with the document rides along.
TEST_F(UndoStateTest, TheFileGoesWithAStepOnlyWhenTheDocumentChangedToo) {
  UndoState before = Capture();
  file.path = "saved.txt";
  EXPECT_FALSE(MakeStep(before, Capture()));
  before = Capture();
  equations.boxes[0].ticked = false;
  EXPECT_FALSE(MakeStep(before, Capture())->after.file);
}

// A restore leaves the area's mapping and the compiled program to be rebuilt
// from what it puts back.
TEST_F(UndoStateTest, RestoreKeepsTheDerivedViewValues) {
  const UndoState before = Capture();
  view.ZoomScale = 0.25;
  view.CenterPixelX = 400;
  view.View3D = true;
  Restore(before);
  EXPECT_EQ(view.ZoomScale, 1.0);
  EXPECT_EQ(view.CenterPixelX, 400);
  EXPECT_TRUE(view.View3D);
}

struct TypingCase {
  const char* name;
  // Each entry: the text the box holds after a change and the time of it.
  std::vector<std::pair<const char*, std::int64_t>> edits;
  int steps;
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class TypingSteps : public ::testing::TestWithParam<TypingCase> {};

TEST_P(TypingSteps, TypingJoinsPerWordAndPause) {
  TypingMark mark;
  BoxText text;
  int steps = 0;
  for (const auto& [markup, at] : GetParam().edits) {
    const BoxText next = EquationFromMarkup(markup);
    const BoxText inserted = InsertedChars(text, next);
    if (!JoinsTyping(mark, 0, at, inserted)) ++steps;
    mark = MarkTyping(mark, 0, at, inserted);
    text = next;
  }
  EXPECT_EQ(steps, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, TypingSteps,
    ::testing::Values(TypingCase{"OneWordIsOneStep", {{"s", 0}, {"si", 100}, {"sin", 200}}, 1},
                      TypingCase{
                          "PauseStartsAStep",
                          {{"s", 0}, {"si", 100}, {"sin", 200}, {"sin(", 1300}, {"sin(x", 1400}, {"sin(x)", 1500}},
                          2},
                      // The operator ends the word; the blank after it is part of it.
                      TypingCase{"WordAfterOperator", {{"y", 0}, {"y=", 100}, {"y=s", 200}, {"y=si", 300}}, 2},
                      TypingCase{"WordAfterBlank", {{"a", 0}, {"a ", 100}, {"a  ", 200}, {"a  b", 300}}, 2},
                      TypingCase{"DeletingContinues", {{"ab", 0}, {"a", 100}, {"", 200}}, 1},
                      TypingCase{"RetypedWordInTheMiddle", {{"x+1", 0}, {"x+21", 100}, {"x+221", 200}}, 1}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

TEST(InsertedChars, FindsTheCharactersBetweenCommonStartAndEnd) {
  EXPECT_EQ(InsertedChars(EquationFromMarkup("y=x"), EquationFromMarkup("y=2*x")), EquationFromMarkup("2*"));
  EXPECT_EQ(InsertedChars(EquationFromMarkup("y=xx"), EquationFromMarkup("y=x")), BoxText{});
  // Raising a character counts as typing it again.
  EXPECT_EQ(InsertedChars(EquationFromMarkup("x2"), EquationFromMarkup("x^2|")), EquationFromMarkup("^2|"));
}

}  // namespace
}  // namespace curvella
