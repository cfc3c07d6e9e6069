#pragma once
// The command line of `curvella render`, parsed without touching anything.
#include <optional>
#include <string>
#include <vector>

#include "language/calculation_modes.h"

namespace curvella {

// Pixels a side of the picture: each area is an image this size, so the
// upper bound caps what one render allocates.
inline constexpr int MinRenderSide = 16;
inline constexpr int MaxRenderSide = 8192;

struct RenderRequest {
  std::string input;                 // an equation file, or empty with --eq
  std::vector<std::string> equations;  // --eq texts (UTF-8), boxes in order
  std::string output;
  int width = 800, height = 600;
  std::optional<bool> view3D;        // empty: the area the pass ended on
  std::optional<CalcMode> calc2D, calc3D;
  std::optional<bool> scanHorizontally, scanVertically;
  std::optional<double> timeoutSeconds;  // positive; empty: no limit
};

struct ParsedRequest {
  std::optional<RenderRequest> request;
  std::string error;  // a usage message when request is empty
};

// args: the words after "render".
ParsedRequest ParseRenderRequest(const std::vector<std::string>& args);

std::string RenderUsage();

}  // namespace curvella
