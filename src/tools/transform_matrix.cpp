/*
 * Edits the 3x3 map in TransformState, by rotation or through the matrix dialogs. The dialog path
 * reads the boxes, combines them with the displayed matrix and stores the result transposed back.
 * Only ApplyRotation refreshes the flags itself; after SetDisplayedMatrix the caller must run
 * RecomputeTransformFlags.
 */
#include "tools/transform_matrix.h"

#include <cmath>

#include "base/numbers.h"
#include "view/mapping.h"

namespace curvella {

// A flag is 0 for the identity and -1 otherwise. The comparison is exact, so the tiny sine left by
// a 360 degree turn still counts as on.
void RecomputeTransformFlags(TransformState& t) {
  const auto& m = t.M;
  t.Transform2DOn = (m[0] == 1 && m[1] == 0 && m[3] == 0 && m[4] == 1) ? 0 : -1;
  t.Transform3DOn = m == IdentityMatrix ? 0 : -1;
}

void ApplyRotation(TransformState& t, double aDegrees, double bDegrees, bool view3D) {
  const double a = aDegrees * StoredPi / 180;
  const double b = bDegrees * StoredPi / 180;
  auto& m = t.M;
  if (view3D) {
    m = {std::cos(a) * std::cos(b),  -std::sin(a) * std::cos(b), std::sin(b), std::sin(a), std::cos(a), 0,
         -std::cos(a) * std::sin(b), std::sin(a) * std::sin(b),  std::cos(b)};
  } else {
    m[0] = std::cos(a), m[1] = -std::sin(a);
    m[3] = std::sin(a), m[4] = std::cos(a);
  }
  RecomputeTransformFlags(t);
}

int DialAngleDegrees(double px, double py, double cx, double cy) {
  const double rise = cy - py;
  const double t = px == cx ? (rise < 0 ? -32767.0 : 32767.0) : rise / (px - cx);
  double theta = std::atan(t);
  // The arctangent covers only the right half, so the left half adds 180 degrees. A click at
  // (40,40) around (50,50) has slope -1, giving -45 + 180 = 135.
  if (px < cx)
    theta += StoredPi;
  else if (rise < 0)
    theta += 2 * StoredPi;
  return static_cast<int>(RoundHalfEven(theta * 180 / StoredPi));
}

// For dim 2 the block is packed into d[0] to d[3], so d[1] is M[3]; the other entries stay 0.
std::array<double, 9> DisplayedMatrix(const TransformState& t, int dim) {
  std::array<double, 9> d{};
  for (int r = 0; r < dim; ++r)
    for (int c = 0; c < dim; ++c) d[r * dim + c] = t.M[c * 3 + r];
  return d;
}

// With dim 2, the entries of M outside the 2x2 block keep their values.
void SetDisplayedMatrix(TransformState& t, int dim, const std::array<double, 9>& d) {
  for (int r = 0; r < dim; ++r)
    for (int c = 0; c < dim; ++c) t.M[c * 3 + r] = d[r * dim + c];
}

std::optional<std::array<double, 9>> ReadMatrixBoxes(const std::array<std::string, 9>& boxes, int dim) {
  std::array<double, 9> out{};
  for (int i = 0; i < dim * dim; ++i) {
    const auto v = ReadStrict(boxes[i]);
    if (!v) return std::nullopt;
    out[i] = *v;
  }
  return out;
}

std::array<double, 9> MultiplyDisplayed(const std::array<double, 9>& d, const std::array<double, 9>& t, int dim) {
  std::array<double, 9> out{};
  for (int r = 0; r < dim; ++r)
    for (int c = 0; c < dim; ++c) {
      double sum = 0;
      for (int k = 0; k < dim; ++k) sum += d[r * dim + k] * t[k * dim + c];
      out[r * dim + c] = sum;
    }
  return out;
}

std::array<double, 9> AddDisplayed(const std::array<double, 9>& d, const std::array<double, 9>& t, int dim,
                                   bool typedSingle) {
  std::array<double, 9> out{};
  for (int i = 0; i < dim * dim; ++i) out[i] = ToSingle(d[i]) + (typedSingle ? ToSingle(t[i]) : t[i]);
  return out;
}

}  // namespace curvella
