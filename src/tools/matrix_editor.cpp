/*
 * Edits a transformation matrix through typed matrices, in a 2x2 or a 3x3 form. Changes go
 * straight into the shared transform, so Cancel works by writing back the copy taken at
 * construction or at the last Ok. Rotation by two typed angles is applied separately, without such
 * a copy.
 */
#include "tools/matrix_editor.h"

#include "base/fault.h"
#include "base/numbers.h"
#include "tools/transform_matrix.h"

namespace curvella {

namespace {

std::array<double, 9> Identity(int dim) {
  std::array<double, 9> d{};
  // Entries are packed by dim, not by a fixed row of three: the ones land at 0 and 3 for dim 2,
  // and at 0, 4 and 8 for dim 3.
  for (int i = 0; i < dim; ++i) d[i * dim + i] = 1;
  return d;
}

}  // namespace

MatrixEditor::MatrixEditor(TransformState& transform, int dim) : transform_(transform), dim_(dim) {
  Default();
  saved_ = Displayed();
}

std::array<double, 9> MatrixEditor::Displayed() const { return DisplayedMatrix(transform_, dim_); }

bool MatrixEditor::Apply(std::array<std::string, 9>& boxes, bool add, Faults& faults) {
  // All boxes are read before the matrix is touched, so a bad entry changes neither the matrix nor
  // the typed texts.
  const auto typed = ReadMatrixBoxes(boxes, dim_);
  if (!typed) {
    if (add && dim_ == 3)
      faults.push_back({"Invalid Matrix!", "", PromptIcon::None});
    else
      faults.push_back(InvalidEntry("Invalid Matrix!"));
    return false;
  }
  const auto d = Displayed();
  SetDisplayedMatrix(transform_, dim_,
                     add ? AddDisplayed(d, *typed, dim_, dim_ == 2) : MultiplyDisplayed(d, *typed, dim_));
  // In 2D just the first four boxes belong to the matrix, and the other five keep their content.
  for (int i = 0; i < dim_ * dim_; ++i) boxes[i].clear();
  return true;
}

bool MatrixEditor::Multiply(std::array<std::string, 9>& boxes, Faults& faults) { return Apply(boxes, false, faults); }
bool MatrixEditor::Add(std::array<std::string, 9>& boxes, Faults& faults) { return Apply(boxes, true, faults); }

void MatrixEditor::Default() { SetDisplayedMatrix(transform_, dim_, Identity(dim_)); }

void MatrixEditor::Ok() {
  TransformState& t = transform_;
  // Kept aside because the recomputation covers the flags of the whole transform.
  const std::int16_t flag3D = t.Transform3DOn;
  RecomputeTransformFlags(t);
  // The 2D dialog confirms only the flag of the block it edits.
  if (dim_ == 2) t.Transform3DOn = flag3D;
  saved_ = Displayed();
}

void MatrixEditor::Cancel() { SetDisplayedMatrix(transform_, dim_, saved_); }

bool RotateOk(TransformState& transform, bool view3D, const std::string& aroundZ, const std::string& aroundY,
              Faults& faults) {
  const auto a = ReadStrict(aroundZ), b = ReadStrict(aroundY);
  if (!a || !b) {
    faults.push_back(InvalidEntry("Invalid rotation degrees!"));
    return false;
  }
  ApplyRotation(transform, *a, *b, view3D);
  return true;
}

}  // namespace curvella
