#pragma once
// A user's change as two values: the parts of the document and the view it
// touched, before and after. Values that are rebuilt from these (the
// compiled equations, the pixel mapping of the view) are left out, so a
// Draw after a restore compiles and maps exactly what it did before.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/document_snapshot.h"
#include "document/equation_document.h"
#include "document/number_slider.h"
#include "view/transform_state.h"
#include "view/view_slice.h"

namespace curvella {

// One formula row as the user made it. shown is what the box displays:
// an equation's characters with their raise, a table's name unraised.
struct BoxCapture {
  int index = 0;
  BoxText shown;
  bool inUse = false;
  bool ticked = false;
  DrawAtt style2D{};
  DrawAtt style3D{};
  // Only a table's type is the user's; an equation's is found by compiling.
  std::int32_t eqType = EqUnclassified;
  std::vector<TablePoint> points;
  bool operator==(const BoxCapture&) const = default;
};

// Which rows are marked; taken only by the commands that mark.
struct MarkCapture {
  std::array<bool, FormulaBoxCount> marked{};
  std::array<Colour, FormulaBoxCount> background{};
  bool operator==(const MarkCapture&) const = default;
};

// The view settings; the values derived for the drawing area stay zero.
struct ViewCapture {
  ViewState view;
  AxisSettings axis;
  AxisAttList axisAtt;
  RangeSettings range;
  bool operator==(const ViewCapture&) const = default;
};

struct TransformCapture {
  std::array<double, 9> M{};
  std::int16_t on2D = 0;
  std::int16_t on3D = 0;
  bool operator==(const TransformCapture&) const = default;
};

// The file the document belongs to, the document as last opened or saved,
// and the file name panel's text that went with them (start-up shows no
// name, New shows None).
struct FileIdentity {
  std::string path;
  DocumentSnapshot saved;
  std::string panelText;
  bool operator==(const FileIdentity&) const = default;
};

struct UndoState {
  std::vector<BoxCapture> boxes;  // ascending index
  std::int16_t currentEq = 0;
  std::optional<MarkCapture> marks;
  std::optional<ViewCapture> view;
  std::optional<TransformCapture> transform;
  // Every step goes with the whole list while there are sliders, so a step
  // joined to the typing before it still puts back where they stand.
  std::optional<SliderList> sliders;
  // Goes with a step only when it changed together with something else:
  // saving alone is no step, and undoing an edit does not unsave a file.
  std::optional<FileIdentity> file;
};

struct UndoStep {
  UndoState before;
  UndoState after;
};

BoxCapture CaptureBox(const EquationTable& table, int index, BoxText shown);
MarkCapture CaptureMarks(const EquationTable& table);
ViewCapture CaptureView(const ViewSlice& slice);
TransformCapture CaptureTransform(const TransformState& transform);

// The parts that differ, boxes one by one; empty when nothing differs.
std::optional<UndoStep> MakeStep(const UndoState& before, const UndoState& after);

// The step's name when the command that made it has none of its own.
std::string StepName(const UndoStep& step);

// A step that changed the characters of one box and nothing else.
bool IsTypingStep(const UndoStep& step);

// Puts the captured parts back; the boxes' characters are the window's.
void RestoreState(const UndoState& state, EquationTable& table, ViewSlice view, TransformState& transform);

// Typing joins one step per word: a new step starts in another box, after a
// pause of TypingPauseMs, or when a word starts after a blank or an
// operator (+ - * / ^ = ,; brackets belong to their word) that ended the
// typing before it. Deleting continues the step it follows.
inline constexpr std::int64_t TypingPauseMs = 1000;

struct TypingMark {
  int box = -1;
  std::int64_t atMs = 0;
  bool wordEnded = false;
};

// The characters after holds where before did not (between the common start
// and end of both).
BoxText InsertedChars(const BoxText& before, const BoxText& after);
bool JoinsTyping(const TypingMark& last, int box, std::int64_t nowMs, const BoxText& inserted);
TypingMark MarkTyping(const TypingMark& last, int box, std::int64_t nowMs, const BoxText& inserted);

}  // namespace curvella
