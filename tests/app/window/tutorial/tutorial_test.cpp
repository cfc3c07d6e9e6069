/*
 * Clicks the main window's Tutorial button with scripted answers waiting in the prompts, then
 * checks the messages shown, the formula boxes, the parsed equations and the pixels drawn. The
 * answers must be queued before the click, because the checks read the results as soon as it
 * returns. Three ways through are covered: Cancel at the first message, a full run, and a window
 * hidden half way.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <string>
#include <utility>
#include <vector>

#include "app/window/draw_box.h"
#include "app/window/main_window.h"
#include "document/box_markup.h"
#include "editor/ui/formula_box.h"
#include "editor/ui/formula_list.h"
#include "plot/settings/style_schemes.h"
#include "support/quick_window.h"

namespace curvella {
namespace {

// The prompts type is a parameter so that a test can put in prompts that act on the window as well
// as record messages.
template <typename PromptsType = testing::RecordingPrompts>
struct TutorialWindow : testing::QuickWindowWith<PromptsType> {
  using testing::QuickWindowWith<PromptsType>::window;
  // A failed ASSERT here leaves only this helper, so the calling test goes on to its own checks.
  void ClickTutorial() {
    MainWindow& w = window;
    auto* button = w.findChild<QPushButton*>("Command1");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Tutorial");
    button->click();
  }
  // Counts exact colour matches in the composited picture, so a pixel blended with its background
  // is not counted.
  int PixelsOf(Colour colour) const {
    const QImage image = window.drawBox(false)->surface().Composite();
    const QColor wanted(RedOf(colour), GreenOf(colour), BlueOf(colour));
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == wanted;
    return count;
  }
};

TEST(Tutorial, CancelInTheFirstBoxChangesNothing) {
  TutorialWindow<> t;
  Workspace& ws = t.window.workspace();
  t.window.formulaList()->box(0)->setBoxChars(EquationFromMarkup("y=1"));
  t.window.DrawButtonClicked();
  const QImage before = t.window.drawBox(false)->surface().Composite();
  // Reads the boxes through a reference, so the same lambda gives the state before the click and
  // again after it.
  auto ticksAndTexts = [&ws] {
    std::vector<std::pair<bool, std::string>> rows;
    for (const BoxRecord& box : ws.equations.boxes) rows.emplace_back(box.ticked, box.sourceText);
    return rows;
  };
  const auto rows = ticksAndTexts();
  t.prompts.messages.clear();
  t.prompts.answers = {PromptAnswer::Cancel};

  t.ClickTutorial();

  ASSERT_EQ(t.prompts.messages.size(), 1u);
  EXPECT_EQ(t.prompts.messages[0].title, "Tuterial");
  EXPECT_EQ(t.prompts.messages[0].buttons, PromptButtons::OkCancel);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test and
  // the rest of the text is free.
  EXPECT_EQ(t.prompts.messages[0].text.rfind("Welcome To Curvella Tutorial!\n\r", 0), 0u);
  EXPECT_EQ(EquationMarkup(t.window.formulaList()->box(0)->formulaChars()), "y=1");
  EXPECT_EQ(ticksAndTexts(), rows);
  EXPECT_EQ(t.window.drawBox(false)->surface().Composite(), before);
  EXPECT_EQ(t.window.drawCaption(), "Draw");
}

TEST(Tutorial, FullRunLeavesBothTypedEquationsDrawn) {
  TutorialWindow<> t;
  Workspace& ws = t.window.workspace();
  t.prompts.messages.clear();
  // Three boxes, then Yes to the new-document question; OK from then on.
  t.prompts.answers = {PromptAnswer::Ok, PromptAnswer::Ok, PromptAnswer::Ok, PromptAnswer::Yes};

  t.ClickTutorial();

  std::vector<std::string> titles;
  for (const auto& m : t.prompts.messages) titles.push_back(m.title);
  ASSERT_EQ(titles.size(), 9u);
  // Index 3 is the message that took the Yes; removing it leaves eight titles to compare.
  titles.erase(titles.begin() + 3);  // the new-document question
  EXPECT_EQ(titles, (std::vector<std::string>{"Tuterial", "Tutorial", "Tutorial", "Tutorial", "Tutorial", "Tutorial",
                                              "Tuterial", "Tuterial"}));
  EXPECT_EQ(t.prompts.messages.back().buttons, PromptButtons::Ok);

  FormulaList& list = *t.window.formulaList();
  EXPECT_EQ(EquationMarkup(list.box(0)->formulaChars()), "y=x-x^2|+2sinx");
  EXPECT_EQ(EquationMarkup(list.box(1)->formulaChars()), "siny-x^2|-x*y=x");
  EXPECT_FALSE(list.box(1)->inPowerMode());
  // The box's x^2| reaches the source text as x^(2): the bar that ends the exponent becomes the
  // closing bracket.
  EXPECT_EQ(ws.equations.boxes[0].sourceText, "y=x-x^(2)+2sinx");
  EXPECT_EQ(ws.equations.boxes[0].equation.EqType, EqExplicit2D);
  EXPECT_EQ(ws.equations.boxes[1].equation.EqType, EqImplicit2D);
  EXPECT_TRUE(ws.equations.boxes[0].ticked);
  EXPECT_TRUE(ws.equations.boxes[1].ticked);
  EXPECT_GT(t.PixelsOf(DefaultColors[0]), 50);
  EXPECT_GT(t.PixelsOf(DefaultColors[1]), 50);
  EXPECT_EQ(t.window.drawCaption(), "Draw");
}

// Answers No to the new-document question and closes the window there, as
// a user leaving in the middle of the tutorial would.
class ClosingPrompts : public testing::RecordingPrompts {
 public:
  PromptAnswer Message(const std::string& text, const std::string& title, PromptIcon icon,
                       PromptButtons buttons) override {
    RecordingPrompts::Message(text, title, icon, buttons);
    if (buttons != PromptButtons::YesNo) return PromptAnswer::Ok;
    if (window) window->hide();
    return PromptAnswer::No;
  }
  // Set by the test once the window exists; while null, the question is answered without hiding
  // anything.
  QWidget* window = nullptr;
};

TEST(Tutorial, EndsWhenTheWindowIsClosed) {
  TutorialWindow<ClosingPrompts> t;
  t.prompts.window = &t.window;
  t.prompts.messages.clear();

  t.ClickTutorial();

  // Three OK messages and the question make four; a fifth would mean the tutorial went on after
  // the window was hidden.
  ASSERT_EQ(t.prompts.messages.size(), 4u);
  EXPECT_EQ(t.prompts.messages.back().buttons, PromptButtons::YesNo);
  EXPECT_EQ(t.Markup(0), testing::SampleMarkup);
}

}  // namespace
}  // namespace curvella
