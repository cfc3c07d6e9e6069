#pragma once
// The rules of the Matrix 2D and Matrix 3D dialogs over the shared matrix:
// the matrix is shown transposed and edited by multiplying or adding typed
// matrices; Cancel goes back to the copy saved at load and at each OK.
#include <array>
#include <string>

#include "base/fault.h"

namespace curvella {

struct TransformState;

class MatrixEditor {
 public:
  // Loading sets the edited block (the 2x2 block, or all of it) to the
  // identity and saves it.
  MatrixEditor(TransformState& transform, int dim);

  // Row-major dim x dim, as the labels show it.
  std::array<double, 9> Displayed() const;

  // The typed boxes Text1(0).. in row order. On success the boxes are
  // emptied; a box that is not a number gives the "Invalid Matrix!" fault
  // and changes nothing.
  bool Multiply(std::array<std::string, 9>& boxes, Faults& faults);
  bool Add(std::array<std::string, 9>& boxes, Faults& faults);

  void Default();
  void Ok();
  void Cancel();

 private:
  bool Apply(std::array<std::string, 9>& boxes, bool add, Faults& faults);

  TransformState& transform_;
  int dim_;
  std::array<double, 9> saved_{};
};

// Rotate OK with the two angle texts in degrees; false, with the "Invalid
// rotation degrees!" fault, when one is not a number.
bool RotateOk(TransformState& transform, bool view3D, const std::string& aroundZ, const std::string& aroundY,
              Faults& faults);

}  // namespace curvella
