/*
 * Builds the tutorial as a list of steps, each a box to show plus the actions that follow an OK
 * answer; nothing is performed here. Small helpers fill in the action records so that a step reads
 * like a short script. The order of steps matters, because later ones rely on what earlier ones
 * left in the window: the File tab is selected before its button is pressed, and a formula is
 * typed before it is drawn.
 */
#include "app/window/tutorial/tutorial_script.h"

namespace curvella {

namespace {

constexpr std::string_view LineBreak = "\n\r";
// '^' and '\r' go through the box's key handler: here 2 is raised and +2sinx is back on the line.
// At 500 ms after each of the 14 keys, typing takes about 7 seconds.
constexpr std::string_view FirstFormulaKeys = "y=x-x^2\r+2sinx";
constexpr std::string_view SecondFormulaKeys = "siny-x^2\r-x*y=x";

using K = TutorialOpKind;

// The values follow the field order of TutorialOp: kind, milliseconds, keys, button. Reordering
// that struct means changing these helpers and the braced records below.
TutorialOp Wait(int ms) { return {K::Wait, ms, {}, 0}; }
TutorialOp Do(TutorialOpKind kind) { return {kind, 0, {}, 0}; }
// The record keeps only a view of keys, so the text must outlive the returned steps; the constants
// above do.
TutorialOp Type(std::string_view keys) { return {K::Type, 0, keys, 0}; }

std::string Welcome() {
  std::string text = "Welcome To Curvella Tutorial!";
  text += LineBreak;
  text +=
      "This tutorial alternates descriptions (boxes like this one) with actions (demonstrations performed by "
      "the program itself). Press OK in a box to continue, or Cancel to stop the tutorial. Please do not touch "
      "the keyboard or the mouse while an action is running.";
  text += LineBreak;
  text += LineBreak;
  text += "Now Press Ok to continue or Cancel otherwise!";
  return text;
}

}  // namespace

std::string TutorialBoxText(std::string_view description, std::string_view announcement) {
  std::string text(description);
  text += LineBreak;
  text += announcement;
  return text;
}

std::vector<TutorialStep> TutorialScript() {
  std::vector<TutorialStep> steps;
  steps.push_back({"Tuterial", Welcome(), PromptButtons::OkCancel, {}});
  steps.push_back({"Tutorial",
                   TutorialBoxText("The main menu is the frame in the lower left of the screen. Its tabs 'File', "
                                   "'Graph', 'Tools' and 'Points' each show a row of buttons for their commands.",
                                   "Now, the 'File' menu will be selected!"),
                   PromptButtons::OkCancel,
                   {Do(K::SelectFileTab)}});
  // Button 0 is counted within the row on show, so this step depends on the File tab selected by
  // the step before.
  steps.push_back(
      {"Tutorial",
       TutorialBoxText("Curvella uses files to store and/or recover mathematical equations entered by you (the "
                       "user). In order to clean up the formula text field and work on a new file you must click on "
                       "the 'New' submenu.",
                       "Now, the 'New' submenu will be clicked. Immediately after, a message box will appear to "
                       "confirm that you want new file. When this happens click Yes to cofirm!"),
       PromptButtons::OkCancel,
       {{K::MenuButton, 0, {}, 0}}});
  steps.push_back(
      {"Tutorial",
       TutorialBoxText("Let us type the equation y=x-x^2+2sinx. The keys to press are y=x-x^2[ENTER]+2sx: the '^' "
                       "key starts a power, which is written raised, and ENTER ends the power part so that the rest "
                       "of the formula is written on the line again.",
                       "Now the formula will be typed into formula text field!"),
       PromptButtons::OkCancel,
       {Type(FirstFormulaKeys)}});
  // The pauses around the focus change let window events run, so the user can see the button take
  // the focus before drawing starts. The axes are cleared first, so the graph starts on empty
  // ones.
  steps.push_back({"Tutorial",
                   TutorialBoxText("Finally we are able to graph the equation! By clicking on the Draw button (below "
                                   "text field) or pressing Ctrl+ENTER the graphing process starts and the selected "
                                   "formulas will be drawn.",
                                   "Now the Draw button will be clicked!"),
                   PromptButtons::OkCancel,
                   {Wait(1000), Do(K::FocusDrawButton), Wait(1000), Do(K::ClearAxes2D), Do(K::Draw), Wait(5000)}});
  steps.push_back({"Tutorial",
                   "The 'Tools' menu holds the tools that analyse a graph: trace, slope, area, table of values and "
                   "find value. Most tools need a selected equation (its box ticked): without one they give no "
                   "answer, and when several equations are selected they use only the first one.",
                   PromptButtons::OkCancel,
                   {}});
  // The new row is added before typing because keys go to the current formula box. The last record
  // is written out in full: Wait would let window events run, and Do would leave the time at 0.
  steps.push_back({"Tuterial",
                   "Now consider a very complex formula that no longer begins with nice simple 'y='. The new "
                   "version of Curvella automatically switches to Advanced mode in order to compute the coordinates "
                   "of this complex equation.",
                   PromptButtons::OkCancel,
                   {Do(K::AddEquation),
                    Wait(500),
                    Type(SecondFormulaKeys),
                    Wait(500),
                    Wait(500),
                    Do(K::ClearAxes2D),
                    Do(K::Draw),
                    {K::WaitBlocked, 5000, {}, 0}}});
  std::string closing =
      "Curvella makes many decisions for you automatically: it chooses the drawing colour of each equation, "
      "switches between 2D and 3D drawing and turns to advanced calculation when an equation needs it.";
  closing += LineBreak;
  closing += "Have Fun!!";
  // The last box offers only OK, as there is nothing left to cancel, and has no actions.
  steps.push_back({"Tuterial", closing, PromptButtons::Ok, {}});
  return steps;
}

}  // namespace curvella
