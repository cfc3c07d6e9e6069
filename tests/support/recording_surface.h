/*
 * Stands in for a real surface by turning drawing calls into DrawCall entries, appended to one
 * list in order. The setters leave no entry; they change the current pen, font and layer, which
 * Add copies into the entries that follow. A test draws, then reads the list directly or picks one
 * kind with Of.
 */
#pragma once
// A surface that records every call, with fixed text metrics (7 x 13 pixels
// per character at the default 8.25 point size), so geometry can be
// asserted exactly.
#include <string>
#include <vector>

#include "base/surface.h"

namespace curvella::testing {

// One flat record for all kinds: a call fills only the fields it uses, and the rest keep their
// defaults.
struct DrawCall {
  enum Kind { Clear, Dot, Line, Polygon, Pixels, Text } kind = Clear;
  Layer layer = Layer::Persistent;
  // Dots and text use only x1 and y1; polygons leave all four at 0 and use corners.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Colour colour = 0;  // dot, line, text and clear colour; polygon fill
  Colour outline = 0;
  bool filled = false;
  int penWidth = 1;
  std::vector<PixelPoint> corners;
  std::string text;
  FontSpec font;
};

class RecordingSurface : public Surface {
 public:
  RecordingSurface(int width = 600, int height = 400) : width_(width), height_(height) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // Earlier entries stay in the list, so drawing done before a clear can still be checked.
  void Clear(Colour background) override { Add(DrawCall::Clear).colour = background; }
  void SetPenWidth(int width) override { pen_ = width; }
  int PenWidth() const override { return pen_; }
  void SetFont(const FontSpec& font) override { font_ = font; }
  const FontSpec& Font() const override { return font_; }

  void Dot(double x, double y, Colour colour) override {
    DrawCall& c = Add(DrawCall::Dot);
    c.x1 = x, c.y1 = y, c.colour = colour;
  }
  void Line(double x1, double y1, double x2, double y2, Colour colour) override {
    DrawCall& c = Add(DrawCall::Line);
    c.x1 = x1, c.y1 = y1, c.x2 = x2, c.y2 = y2, c.colour = colour;
  }
  void Polygon(const std::vector<PixelPoint>& corners, bool filled, Colour fill, Colour outline) override {
    DrawCall& c = Add(DrawCall::Polygon);
    c.corners = corners, c.filled = filled, c.colour = fill, c.outline = outline;
  }
  // Pixels: x1, y1 to x2, y2, both included.
  void FillPixels(int left, int top, int right, int bottom, Colour colour) override {
    DrawCall& c = Add(DrawCall::Pixels);
    c.x1 = left, c.y1 = top, c.x2 = right, c.y2 = bottom, c.colour = colour;
  }
  void Text(double x, double y, const std::string& text, Colour colour) override {
    DrawCall& c = Add(DrawCall::Text);
    c.x1 = x, c.y1 = y, c.text = text, c.colour = colour;
  }
  // Counts the bytes that do not continue a UTF-8 character, so a two-byte letter is one
  // character. At size 16.5 the scale is 2, and "ab" measures 28 by 26.
  TextSize MeasureText(const std::string& text) const override {
    const double scale = font_.size / 8.25;
    std::size_t chars = 0;
    for (unsigned char ch : text) chars += (ch & 0xC0) != 0x80;  // UTF-8 characters
    return {7.0 * static_cast<double>(chars) * scale, 13.0 * scale};
  }
  void SetLayer(Layer layer) override { layer_ = layer; }
  Layer CurrentLayer() const override { return layer_; }
  // Removes the overlay's entries and records none itself; the persistent ones keep their order.
  void ClearOverlay() override {
    std::erase_if(calls, [](const DrawCall& c) { return c.layer == Layer::Overlay; });
  }

  std::vector<DrawCall> Of(DrawCall::Kind kind) const {
    std::vector<DrawCall> out;
    for (const auto& c : calls)
      if (c.kind == kind) out.push_back(c);
    return out;
  }

  std::vector<DrawCall> calls;

 private:
  // The reference points into calls and holds only until the next entry is added, so callers fill
  // it at once.
  DrawCall& Add(DrawCall::Kind kind) {
    DrawCall c;
    c.kind = kind;
    c.layer = layer_;
    c.penWidth = pen_;
    c.font = font_;
    calls.push_back(std::move(c));
    return calls.back();
  }

  int width_, height_;
  int pen_ = 1;
  FontSpec font_;
  Layer layer_ = Layer::Persistent;
};

}  // namespace curvella::testing
