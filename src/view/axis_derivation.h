#pragma once
// Derives the view state (half axes, pixels per division, units) from the
// axis settings and the size of a drawing area.
#include <cstdint>
#include <optional>

namespace curvella {

struct AxisSettings;
struct RangeSettings;
struct ViewSlice;
struct ViewState;
class Surface;

// Sheet lengths at 38 pixels per centimetre.
inline constexpr double ArrowAllowance = 38 * 0.4;
inline constexpr double LabelAllowance = 38 * 0.1;

struct SheetMetrics {
  double width = 0;
  double height = 0;
  double textHeight = 0;  // of "y" in the axis font
};

enum class StepFailure {
  Skip,  // a value that cannot be computed keeps what it had
  Stop   // the derivation ends and reports failure
};

// Margin, units (when takeUnits, from the numbers read from the unit
// fields), half axes and pixels per division. Returns false when a step
// failed.
bool DeriveAxisValues(ViewState& view, const AxisSettings& axis, const SheetMetrics& sheet, bool mode3d, bool takeUnits,
                      StepFailure onFailure);

// With "Full Range" ticked in the Range dialog: its fields become the
// visible extent before zoom and PlotRange follows. False when the extent
// cannot be computed (nothing is changed then).
bool UpdateFullRange(ViewState& view, RangeSettings& range);

// Derives the view of the current mode from the 2D area without drawing:
// centre pixel in the middle, axis font and pen width 1 on the area. False
// when a step failed; the caller abandons its drawing then.
bool InitAxisVal(ViewSlice v, Surface& area2D);

// The two ruler sliders beside the main drawing area, in 1/1440 inch. The
// window centres each on the area: start = area start + (area length -
// slider length) / 2. A tick frequency that cannot be computed is empty.
struct RulerLayout {
  double horizontalWidth = 0;  // Slider1(0), under the area
  double verticalHeight = 0;   // Slider1(1), right of the area
  std::optional<std::int32_t> horizontalTickFrequency;
  std::optional<std::int32_t> verticalTickFrequency;
};
RulerLayout RulersFor(const ViewState& view, bool mode3d);

}  // namespace curvella
