/*
 * Captures parts of the document and view, reduces two captures to an undo step, names the step
 * and puts either side of it back. MakeStep keeps only what both states hold, and RestoreState
 * leaves alone the parts a state lacks. For typing, a TypingMark carries the box, time and word
 * end of one edit to the next, and JoinsTyping decides from it whether the new edit continues the
 * step.
 */
#include "document/undo_state.h"

#include <algorithm>
#include <string_view>

namespace curvella {

namespace {

// What the view keeps whatever a restore puts back: the tab shown and the
// values derived for the drawing area's size.
void KeepDerived(const ViewState& from, ViewState& to) {
  // Used in two directions: CaptureView copies from a default ViewState to blank these fields,
  // RestoreState from the live view to hold them. Captures are compared with ==, so a derived
  // field missing here would make a mere resize count as a change.
  to.View3D = from.View3D;
  to.CenterPixelX = from.CenterPixelX;
  to.CenterPixelY = from.CenterPixelY;
  to.HalfAxisX = from.HalfAxisX;
  to.HalfAxisY = from.HalfAxisY;
  to.DivPixelsX = from.DivPixelsX;
  to.DivPixelsY = from.DivPixelsY;
  to.DivPixelsZ = from.DivPixelsZ;
  to.Frames2D = from.Frames2D;
}

// The pointer leads into boxes and holds only while that vector is unchanged; null means the index
// was not captured.
const BoxCapture* Find(const std::vector<BoxCapture>& boxes, int index) {
  const auto it = std::find_if(boxes.begin(), boxes.end(), [index](const BoxCapture& b) { return b.index == index; });
  return it == boxes.end() ? nullptr : &*it;
}

bool IsBoundary(char c) { return std::string_view(" +-*/^=,").find(c) != std::string_view::npos; }

}  // namespace

BoxCapture CaptureBox(const EquationTable& table, int index, BoxText shown) {
  const BoxRecord& box = table.boxes[index];
  BoxCapture c;
  c.index = index;
  c.shown = std::move(shown);
  c.inUse = box.shown;
  c.ticked = box.ticked;
  c.style2D = box.style2D;
  c.style3D = box.style3D;
  // Other types collapse to EqUnclassified, so a compile between two captures does not make them
  // differ.
  c.eqType = box.equation.EqType == EqTable ? EqTable : EqUnclassified;
  c.points = box.equation.Points;
  return c;
}

MarkCapture CaptureMarks(const EquationTable& table) {
  MarkCapture c;
  for (int k = 0; k < FormulaBoxCount; ++k) {
    c.marked[k] = table.boxes[k].marked;
    c.background[k] = table.boxes[k].background;
  }
  return c;
}

ViewCapture CaptureView(const ViewSlice& slice) {
  ViewCapture c{slice.view, slice.axis, slice.axisAtt, slice.range};
  KeepDerived(ViewState{}, c.view);
  return c;
}

TransformCapture CaptureTransform(const TransformState& transform) {
  return {transform.M, transform.Transform2DOn, transform.Transform3DOn};
}

std::optional<UndoStep> MakeStep(const UndoState& before, const UndoState& after) {
  UndoStep step;
  bool changed = false;
  for (const BoxCapture& b : before.boxes) {
    const BoxCapture* a = Find(after.boxes, b.index);
    // A box captured on one side only is skipped. The pushes below keep both lists in step, so
    // entry i is the same row in each; StepName and IsTypingStep rely on that.
    if (!a || *a == b) continue;
    step.before.boxes.push_back(b);
    step.after.boxes.push_back(*a);
    changed = true;
  }
  const auto keep = [&changed](const auto& from, const auto& to, auto& intoBefore, auto& intoAfter) {
    if (!from || !to || *from == *to) return;
    intoBefore = from;
    intoAfter = to;
    changed = true;
  };
  keep(before.marks, after.marks, step.before.marks, step.after.marks);
  keep(before.view, after.view, step.before.view, step.after.view);
  keep(before.transform, after.transform, step.before.transform, step.after.transform);
  // An equal list still goes with the step, but only a difference counts as a change.
  if (before.sliders && after.sliders && !(before.sliders->empty() && after.sliders->empty())) {
    changed = changed || *before.sliders != *after.sliders;
    step.before.sliders = before.sliders;
    step.after.sliders = after.sliders;
  }
  // Must come before the file is looked at, so that a new file identity alone makes no step. A
  // move of currentEq alone makes none either.
  if (!changed) return std::nullopt;
  if (before.file && after.file && *before.file != *after.file) {
    step.before.file = before.file;
    step.after.file = after.file;
  }
  step.before.currentEq = before.currentEq;
  step.after.currentEq = after.currentEq;
  return step;
}

bool IsTypingStep(const UndoStep& step) {
  // Sliders are not tested, because their list rides along with typing steps too.
  if (step.before.boxes.size() != 1 || step.before.marks || step.before.view || step.before.transform ||
      step.before.file)
    return false;
  // With the new characters put into the old capture, equality means nothing else in the row
  // changed.
  BoxCapture b = step.before.boxes[0];
  b.shown = step.after.boxes[0].shown;
  return b == step.after.boxes[0];
}

std::string StepName(const UndoStep& step) {
  // Tested first because the same step may also hold row changes, which would otherwise name it.
  if (step.after.file) return step.after.file->path.empty() ? "New" : "Open";
  if (IsTypingStep(step)) return "Typing";
  const auto& before = step.before.boxes;
  const auto& after = step.after.boxes;
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (!before[i].inUse && after[i].inUse) return after[i].eqType == EqTable ? "Add Table" : "Add Row";
    if (before[i].inUse && !after[i].inUse) return "Delete Row";
  }
  for (std::size_t i = 0; i < before.size(); ++i)
    if (before[i].ticked != after[i].ticked) return after[i].ticked ? "Tick" : "Untick";
  for (std::size_t i = 0; i < before.size(); ++i)
    if (before[i].points != after[i].points) return "Edit Table";
  // Changed rows that fit none of the tests above, such as those with a new style, end here.
  if (!before.empty()) return "Draw Settings";
  // One marked row afterwards is enough for Select All.
  if (step.after.marks)
    return std::find(step.after.marks->marked.begin(), step.after.marks->marked.end(), true) !=
                   step.after.marks->marked.end()
               ? "Select All"
               : "Unselect All";
  if (step.after.transform) return "Transform";
  if (step.after.sliders) return "Slider";
  return "View";
}

void RestoreState(const UndoState& state, EquationTable& table, ViewSlice view, TransformState& transform) {
  for (const BoxCapture& c : state.boxes) {
    BoxRecord& box = table.boxes[c.index];
    box.shown = c.inUse;
    box.ticked = c.ticked;
    box.style2D = c.style2D;
    box.style3D = c.style3D;
    box.equation.EqType = c.eqType;
    box.equation.Points = c.points;
    // For a row in use the compile text stays as it is, since this function does not write the
    // captured characters.
    if (!c.inUse) box.sourceText.clear();
  }
  // Must follow the loop, because it asks whether the row is shown after the restore. Steps
  // without rows leave the current equation alone.
  if (!state.boxes.empty() && table.boxes[state.currentEq].shown) table.CurrentEq = state.currentEq;
  if (state.marks) {
    for (int k = 0; k < FormulaBoxCount; ++k) {
      table.boxes[k].marked = state.marks->marked[k];
      table.boxes[k].background = state.marks->background[k];
    }
  }
  if (state.view) {
    // A copy is built first, so the live derived values can still be read before they are
    // overwritten.
    ViewState restored = state.view->view;
    KeepDerived(view.view, restored);
    view.view = restored;
    view.axis = state.view->axis;
    view.axisAtt = state.view->axisAtt;
    view.range = state.view->range;
  }
  if (state.transform) {
    transform.M = state.transform->M;
    transform.Transform2DOn = state.transform->on2D;
    transform.Transform3DOn = state.transform->on3D;
  }
}

BoxText InsertedChars(const BoxText& before, const BoxText& after) {
  std::size_t start = 0;
  while (start < before.size() && start < after.size() && before[start] == after[start]) ++start;
  std::size_t endB = before.size(), endA = after.size();
  // Stopping at start keeps the common end from overlapping the common start: from aa to aaa,
  // start is 2 and one a is returned. A pure deletion gives an empty result.
  while (endB > start && endA > start && before[endB - 1] == after[endA - 1]) {
    --endB;
    --endA;
  }
  return BoxText(after.begin() + static_cast<std::ptrdiff_t>(start), after.begin() + static_cast<std::ptrdiff_t>(endA));
}

bool JoinsTyping(const TypingMark& last, int box, std::int64_t nowMs, const BoxText& inserted) {
  // A gap of 999 ms still joins, one of 1000 does not.
  if (last.box != box || nowMs - last.atMs >= TypingPauseMs) return false;
  // After x+ a typed y starts a new step, while another + joins. Deleted text never counts as
  // starting a word.
  const bool startsWord = !inserted.empty() && !IsBoundary(inserted.front().Char);
  return !(last.wordEnded && startsWord);
}

TypingMark MarkTyping(const TypingMark& last, int box, std::int64_t nowMs, const BoxText& inserted) {
  const bool joins = JoinsTyping(last, box, nowMs, inserted);
  // A deletion that joins keeps the earlier word end, so a letter typed after it still starts a
  // new step.
  const bool ended = inserted.empty() ? joins && last.wordEnded : IsBoundary(inserted.back().Char);
  return {box, nowMs, ended};
}

}  // namespace curvella
