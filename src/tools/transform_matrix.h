#pragma once
// The linear map of all graphs and the rules of the dialogs that edit it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "view/transform_state.h"

namespace curvella {

inline constexpr std::array<double, 9> IdentityMatrix{1, 0, 0, 0, 1, 0, 0, 0, 1};

// Both flags from the matrix; called only when a dialog confirms.
void RecomputeTransformFlags(TransformState& t);

// Rotate OK with the angles in degrees: in 2D only the 2x2 block turns by a
// around z; in 3D the whole matrix becomes Ry(b) Rz(a). Flags follow.
void ApplyRotation(TransformState& t, double aDegrees, double bDegrees, bool view3D);

// The dial angle, whole degrees 0..360, of a click at (px, py) on a dial
// centred at (cx, cy); screen y grows downwards.
int DialAngleDegrees(double px, double py, double cx, double cy);

// The matrix dialogs show the matrix transposed (points as row vectors).
// dim is 2 (the 2x2 block) or 3; D is row-major dim x dim.
std::array<double, 9> DisplayedMatrix(const TransformState& t, int dim);
void SetDisplayedMatrix(TransformState& t, int dim, const std::array<double, 9>& d);

// The typed boxes read strictly, row order; empty when any is not a number.
std::optional<std::array<double, 9>> ReadMatrixBoxes(const std::array<std::string, 9>& boxes, int dim);

// D x T; the typed matrix acts after the current one.
std::array<double, 9> MultiplyDisplayed(const std::array<double, 9>& d, const std::array<double, 9>& t, int dim);
// D + T with D in single precision, and T too when typedSingle.
std::array<double, 9> AddDisplayed(const std::array<double, 9>& d, const std::array<double, 9>& t, int dim,
                                   bool typedSingle);

}  // namespace curvella
