#include "picture/drawing_record.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace curvella {

namespace {

// Rows from a y that may be far off the picture or not a number: the step
// is then kept for every band, which costs time but never pixels.
int RowAtOrAbove(double y) { return y > INT_MIN / 2 && y < INT_MAX / 2 ? static_cast<int>(std::floor(y)) : INT_MIN; }
int RowBelow(double y) { return y > INT_MIN / 2 && y < INT_MAX / 2 ? static_cast<int>(std::floor(y)) + 1 : INT_MAX; }

}  // namespace

DrawingRecord::DrawingRecord(Surface& target, Clearing clearing) : target_(target), clearing_(clearing) {
  Clear(0xFFFFFF);
}

// The target holds the current pen and font, so text is measured in them.
void DrawingRecord::SetPenWidth(int width) { target_.SetPenWidth(width); }

void DrawingRecord::SetFont(const FontSpec& font) { target_.SetFont(font); }

void DrawingRecord::Keep(double top, double bottom, std::function<void(Surface&)> draw) {
  if (fonts_.empty() || !(fonts_.back() == target_.Font())) fonts_.push_back(target_.Font());
  // Wide pens and round caps reach past the geometry; a margin of a few
  // rows more costs nothing.
  const double reach = target_.PenWidth() + 2;
  steps_.push_back({layer_, target_.PenWidth(), fonts_.size() - 1, RowAtOrAbove(top - reach), RowBelow(bottom + reach),
                    std::move(draw)});
}

void DrawingRecord::Drop(Layer layer) {
  std::erase_if(steps_, [layer](const Step& s) { return s.layer == layer; });
}

void DrawingRecord::Clear(Colour background) {
  Drop(Layer::Persistent);
  if (clearing_ == Clearing::LeavesNothing) return;
  const Layer layer = layer_;
  layer_ = Layer::Persistent;
  Keep(-HUGE_VAL, HUGE_VAL, [=](Surface& s) { s.Clear(background); });
  layer_ = layer;
}

void DrawingRecord::ClearOverlay() { Drop(Layer::Overlay); }

void DrawingRecord::Dot(double x, double y, Colour colour) {
  Keep(y, y, [=](Surface& s) { s.Dot(x, y, colour); });
}

void DrawingRecord::Line(double x1, double y1, double x2, double y2, Colour colour) {
  Keep(std::min(y1, y2), std::max(y1, y2), [=](Surface& s) { s.Line(x1, y1, x2, y2, colour); });
}

void DrawingRecord::Polygon(const std::vector<PixelPoint>& corners, bool filled, Colour fill, Colour outline) {
  const auto [low, high] = std::minmax_element(corners.begin(), corners.end(),
                                               [](const PixelPoint& a, const PixelPoint& b) { return a.y < b.y; });
  const double top = corners.empty() ? 0 : low->y, bottom = corners.empty() ? 0 : high->y;
  Keep(top, bottom, [=](Surface& s) { s.Polygon(corners, filled, fill, outline); });
}

void DrawingRecord::FillPixels(int left, int top, int right, int bottom, Colour colour) {
  Keep(top, bottom, [=](Surface& s) { s.FillPixels(left, top, right, bottom, colour); });
}

void DrawingRecord::Text(double x, double y, const std::string& text, Colour colour) {
  // Accents and descenders may reach past the line's height, which is the
  // font's whatever the text.
  const double height = target_.MeasureText({}).height;
  Keep(y - height, y + 2 * height, [=](Surface& s) { s.Text(x, y, text, colour); });
}

bool DrawingRecord::DrawsOnOverlay() const {
  return std::ranges::any_of(steps_, [](const Step& s) { return s.layer == Layer::Overlay; });
}

void DrawingRecord::Paint(const Step& step, Surface& onto) const {
  onto.SetLayer(step.layer);
  onto.SetPenWidth(step.penWidth);
  if (!(onto.Font() == fonts_[step.font])) onto.SetFont(fonts_[step.font]);
  step.draw(onto);
}

void DrawingRecord::PaintOnto(Surface& onto) const {
  const Layer layer = onto.CurrentLayer();
  const int pen = onto.PenWidth();
  const FontSpec font = onto.Font();
  for (const Step& s : steps_) Paint(s, onto);
  onto.SetLayer(layer);
  onto.SetPenWidth(pen);
  onto.SetFont(font);
}

void DrawingRecord::PaintRows(Surface& onto, int top, int end) const {
  for (const Step& s : steps_)
    if (s.layer == Layer::Persistent && s.top < end && s.end > top) Paint(s, onto);
}

}  // namespace curvella
