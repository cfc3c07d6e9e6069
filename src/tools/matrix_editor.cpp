#include "tools/matrix_editor.h"

#include "base/numbers.h"
#include "base/fault.h"
#include "tools/transform_matrix.h"
#include "app/workspace.h"

namespace curvella {

namespace {

std::array<double, 9> Identity(int dim) {
  std::array<double, 9> d{};
  for (int i = 0; i < dim; ++i) d[i * dim + i] = 1;
  return d;
}

}  // namespace

MatrixEditor::MatrixEditor(Workspace& ws, int dim) : ws_(ws), dim_(dim) {
  Default();
  saved_ = Displayed();
}

std::array<double, 9> MatrixEditor::Displayed() const { return DisplayedMatrix(ws_.transform, dim_); }

bool MatrixEditor::Apply(std::array<std::string, 9>& boxes, bool add) {
  const auto typed = ReadMatrixBoxes(boxes, dim_);
  if (!typed) {
    if (add && dim_ == 3)
      ws_.prompts.Message("Invalid Matrix!", "", PromptIcon::None);
    else
      ShowInvalidEntry(ws_.prompts, "Invalid Matrix!");
    return false;
  }
  const auto d = Displayed();
  SetDisplayedMatrix(ws_.transform, dim_, add ? AddDisplayed(d, *typed, dim_, dim_ == 2) : MultiplyDisplayed(d, *typed, dim_));
  for (int i = 0; i < dim_ * dim_; ++i) boxes[i].clear();
  return true;
}

bool MatrixEditor::Multiply(std::array<std::string, 9>& boxes) { return Apply(boxes, false); }
bool MatrixEditor::Add(std::array<std::string, 9>& boxes) { return Apply(boxes, true); }

void MatrixEditor::Default() { SetDisplayedMatrix(ws_.transform, dim_, Identity(dim_)); }

void MatrixEditor::Ok() {
  TransformState& t = ws_.transform;
  const std::int16_t flag3D = t.Transform3DOn;
  RecomputeTransformFlags(t);
  // The 2D dialog confirms only the flag of the block it edits.
  if (dim_ == 2) t.Transform3DOn = flag3D;
  saved_ = Displayed();
}

void MatrixEditor::Cancel() { SetDisplayedMatrix(ws_.transform, dim_, saved_); }

bool RotateOk(Workspace& ws, const std::string& aroundZ, const std::string& aroundY) {
  const auto a = ReadStrict(aroundZ), b = ReadStrict(aroundY);
  if (!a || !b) {
    ShowInvalidEntry(ws.prompts, "Invalid rotation degrees!");
    return false;
  }
  ApplyRotation(ws.transform, *a, *b, ws.view.View3D);
  return true;
}

}  // namespace curvella
