#pragma once
// The rules of the Matrix 2D and Matrix 3D dialogs over the shared matrix:
// the matrix is shown transposed and edited by multiplying or adding typed
// matrices; Cancel goes back to the copy saved at load and at each OK.
#include <array>
#include <string>

namespace curvella {

struct Workspace;

class MatrixEditor {
 public:
  // Loading sets the edited block (the 2x2 block, or all of it) to the
  // identity and saves it.
  MatrixEditor(Workspace& ws, int dim);

  int Dim() const { return dim_; }
  // Row-major dim x dim, as the labels show it.
  std::array<double, 9> Displayed() const;

  // The typed boxes Text1(0).. in row order. On success the boxes are
  // emptied; a box that is not a number shows "Invalid Matrix!" and
  // changes nothing.
  bool Multiply(std::array<std::string, 9>& boxes);
  bool Add(std::array<std::string, 9>& boxes);

  void Default();
  void Ok();
  void Cancel();

 private:
  bool Apply(std::array<std::string, 9>& boxes, bool add);

  Workspace& ws_;
  int dim_;
  std::array<double, 9> saved_{};
};

// Rotate OK with the two angle texts in degrees; false, with "Invalid
// rotation degrees!", when one is not a number.
bool RotateOk(Workspace& ws, const std::string& aroundZ, const std::string& aroundY);

}  // namespace curvella
