/*
 * Keeps the preview's text labels in a fixed table, where the shown flag decides whether a place
 * is in use, and prints the shown ones onto a surface.
 */
#include "print/preview_labels.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace curvella {

bool IsBlankLabelText(const std::string& text) {
  // Empty text counts as blank too. The unsigned char keeps UTF-8 bytes above 127 within the range
  // isspace accepts.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::optional<int> InsertLabel(PreviewLabels& labels, const LabelText& text, std::optional<PixelPoint> insertionPoint) {
  if (IsBlankLabelText(text.text)) return std::nullopt;
  for (int i = 0; i < PreviewLabelCount; ++i) {
    PreviewLabel& label = labels[i];
    if (label.shown) continue;
    const PixelPoint at = insertionPoint.value_or(PixelPoint{2, 2});
    label = {text.text, static_cast<double>(at.x), static_cast<double>(at.y), text.font, text.colour, true};
    return i;
  }
  return std::nullopt;
}

PixelPoint MovingLabelPosition(double pointerX, double pointerY, double labelWidth) {
  // A pointer at (100, 50) with a label 40 wide gives (80, 51), so the pixel under the pointer
  // still belongs to the page.
  return {static_cast<int>(std::lround(pointerX - labelWidth / 2.0)), static_cast<int>(std::lround(pointerY)) + 1};
}

void BurnLabelsIn(const PreviewLabels& labels, Surface& page) {
  const FontSpec pageFont = page.Font();
  for (const PreviewLabel& label : labels) {
    if (!label.shown) continue;
    page.SetFont(label.font);
    page.Text(label.x, label.y, label.caption, label.colour);
  }
  page.SetFont(pageFont);
}

}  // namespace curvella
