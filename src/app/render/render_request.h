#pragma once
// The command line of `curvella render`, parsed without touching anything.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/colour.h"
#include "base/draw_att.h"
#include "language/calculation_modes.h"

namespace curvella {

// Pixels a side of the picture: each area is an image this size, so the
// upper bound caps what one render allocates.
inline constexpr int MinRenderSide = 16;
inline constexpr int MaxRenderSide = 8192;

// The pen widths the Draw Setup's list offers.
inline constexpr int MinDrawWidth = 1;
inline constexpr int MaxDrawWidth = 9;

// "-o -": the picture goes to standard output as PNG.
inline constexpr const char* StandardOutput = "-";

// A colour as the Draw Setup stores it: ColorMode with its two colours and,
// for a gradient, the axis it runs along.
struct ColourChoice {
  std::uint8_t scheme = ColorModeSolid;  // 1-based position in ColorSchemeNames
  Colour first = 0;
  Colour second = 0;
  std::optional<std::uint8_t> gradAxis;  // 0 x, 1 y, 2 z
  bool operator==(const ColourChoice&) const = default;
};

// Style options of one box; each one given replaces that field of the box's
// styles, the others stay as the file or the start-up styles have them.
struct BoxStyleOptions {
  std::optional<std::int16_t> quality;
  std::optional<ColourChoice> colour;
  std::optional<std::uint8_t> width;
  std::optional<DrawModeCode> mode;
  bool operator==(const BoxStyleOptions&) const = default;
};

// View options as the Axis Center and Axis Setup fields take them: texts
// already known to read as numbers.
struct ViewOptions {
  std::array<std::optional<std::string>, 3> centre;  // x, y, z
  std::optional<std::string> zoomFactor;             // as the status panel shows it
  std::array<std::optional<std::string>, 3> units;   // x, y, z
  std::optional<bool> grid;
  bool operator==(const ViewOptions&) const = default;
};

struct RenderRequest {
  std::string input;                   // an equation file, or empty with --eq
  std::vector<std::string> equations;  // --eq texts (UTF-8), boxes in order
  std::string output;                  // a file, or StandardOutput
  int width = 800, height = 600;
  std::optional<bool> view3D;  // empty: the area the pass ended on
  std::optional<CalcMode> calc2D, calc3D;
  std::optional<bool> scanHorizontally, scanVertically;
  std::optional<int> threads;              // 1 to MaxWorkers; empty: the cores present
  std::optional<double> timeoutSeconds;    // positive; empty: no limit
  BoxStyleOptions everyBox;                // given before any --eq
  std::vector<BoxStyleOptions> boxStyles;  // one for each --eq, given after it
  ViewOptions viewOptions;
  bool transparent = false;  // PNG and SVG without the sheet colour
  // --frames: a folder for one PNG per step of a slider of the input file,
  // instead of the one picture of -o.
  std::string framesFolder;
  int slider = 1;  // --slider: the file's slider --frames steps, from 1
};

struct ParsedRequest {
  std::optional<RenderRequest> request;
  std::string error;  // a message and the usage line when request is empty
  bool help = false;  // --help: the caller shows RenderHelp()
};

// args: the words after "render".
ParsedRequest ParseRenderRequest(const std::vector<std::string>& args);

// Takes the value of one option (by its first name) into the request; a
// message naming the option as typed when refused. The points command
// reads its view options through it too.
std::string TakeRenderOption(const std::string& name, const std::string& typed, const std::string& value,
                             RenderRequest& r);

// One line pointing at --help.
std::string RenderUsage();
// Every option with one line each.
std::string RenderHelp();

}  // namespace curvella
