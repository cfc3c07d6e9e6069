#pragma once
// The free text labels of the print preview page: eleven places, a hidden
// one is free. The window shows them; burning them in prints them onto
// the page's picture.
#include <array>
#include <optional>
#include <string>

#include "base/colour.h"
#include "base/surface.h"

namespace curvella {

inline constexpr int PreviewLabelCount = 11;

struct PreviewLabel {
  std::string caption;  // UTF-8
  double x = 0;
  double y = 0;
  FontSpec font;
  Colour colour = 0;
  bool shown = false;
};

struct LabelText {
  std::string text;
  FontSpec font;
  Colour colour = 0;
};

using PreviewLabels = std::array<PreviewLabel, PreviewLabelCount>;

// A label of nothing but blanks would be invisible yet still take clicks.
bool IsBlankLabelText(const std::string& text);

// Fills the first free label at the insertion point, (2, 2) without one.
// Returns its index, or nothing when all eleven are in use or the text is
// blank.
std::optional<int> InsertLabel(PreviewLabels& labels, const LabelText& text, std::optional<PixelPoint> insertionPoint);

// Where a moving label goes: centred on the pointer, its top just below.
PixelPoint MovingLabelPosition(double pointerX, double pointerY, double labelWidth);

// Prints every shown label, in label order, at its place in its font and
// colour. The surface's own font is restored afterwards.
void BurnLabelsIn(const PreviewLabels& labels, Surface& page);

}  // namespace curvella
