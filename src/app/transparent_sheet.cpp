/*
 * Records drawing calls instead of carrying them out, so that a clear can remove the earlier steps
 * of its layer, then replays the rest in order on the target. Pen and font go straight to the
 * target and are noted with each step; the layer is held here until PaintOnto.
 */
#include "app/transparent_sheet.h"

#include <algorithm>

namespace curvella {

// The target holds the current pen and font, so text is measured in them.
void TransparentSheet::SetPenWidth(int width) { target_.SetPenWidth(width); }

void TransparentSheet::SetFont(const FontSpec& font) { target_.SetFont(font); }

void TransparentSheet::Keep(std::function<void(Surface&)> draw) {
  // A run of steps in the same font shares one entry, which the steps refer to by index.
  if (fonts_.empty() || !(fonts_.back() == target_.Font())) fonts_.push_back(target_.Font());
  steps_.push_back({layer_, target_.PenWidth(), fonts_.size() - 1, std::move(draw)});
}

void TransparentSheet::Drop(Layer layer) {
  std::erase_if(steps_, [layer](const Step& s) { return s.layer == layer; });
}

void TransparentSheet::Clear(Colour) { Drop(Layer::Persistent); }
void TransparentSheet::ClearOverlay() { Drop(Layer::Overlay); }

void TransparentSheet::Dot(double x, double y, Colour colour) {
  Keep([=](Surface& s) { s.Dot(x, y, colour); });
}

void TransparentSheet::Line(double x1, double y1, double x2, double y2, Colour colour) {
  Keep([=](Surface& s) { s.Line(x1, y1, x2, y2, colour); });
}

void TransparentSheet::Polygon(const std::vector<PixelPoint>& corners, bool filled, Colour fill, Colour outline) {
  // The capture copies the corners, since the step runs after the caller's vector may be gone.
  Keep([=](Surface& s) { s.Polygon(corners, filled, fill, outline); });
}

void TransparentSheet::Text(double x, double y, const std::string& text, Colour colour) {
  Keep([=](Surface& s) { s.Text(x, y, text, colour); });
}

void TransparentSheet::PaintOnto() {
  const Layer layer = target_.CurrentLayer();
  const int pen = target_.PenWidth();
  // A copy, because Font() returns a reference and the replay changes the target's font.
  const FontSpec font = target_.Font();
  for (const Step& s : steps_) {
    target_.SetLayer(s.layer);
    target_.SetPenWidth(s.penWidth);
    if (!(target_.Font() == fonts_[s.font])) target_.SetFont(fonts_[s.font]);
    s.draw(target_);
  }
  steps_.clear();
  target_.SetLayer(layer);
  target_.SetPenWidth(pen);
  target_.SetFont(font);
}

}  // namespace curvella
