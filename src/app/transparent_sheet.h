#pragma once
// A drawing area whose sheet is transparent: clearing it leaves nothing
// rather than a colour. The drawing since the last clear is kept in order
// and painted onto the target (a picture that starts transparent) at the
// end, so every later clear still takes back what it covers.
#include <functional>
#include <vector>

#include "base/surface.h"

namespace curvella {

class TransparentSheet : public Surface {
 public:
  explicit TransparentSheet(Surface& target) : target_(target) {}

  // Paints what is left of the drawing onto the target, each layer's part
  // on that layer.
  void PaintOnto();

  int Width() const override { return target_.Width(); }
  int Height() const override { return target_.Height(); }
  void Clear(Colour) override;
  void SetPenWidth(int width) override;
  int PenWidth() const override { return target_.PenWidth(); }
  void SetFont(const FontSpec& font) override;
  const FontSpec& Font() const override { return target_.Font(); }
  void Dot(double x, double y, Colour colour) override;
  void Line(double x1, double y1, double x2, double y2, Colour colour) override;
  void Polygon(const std::vector<PixelPoint>& corners, bool filled, Colour fill, Colour outline) override;
  void Text(double x, double y, const std::string& text, Colour colour) override;
  TextSize MeasureText(const std::string& text) const override { return target_.MeasureText(text); }
  void SetLayer(Layer layer) override { layer_ = layer; }
  Layer CurrentLayer() const override { return layer_; }
  void ClearOverlay() override;

 private:
  struct Step {
    Layer layer;
    int penWidth;
    std::size_t font;  // into fonts_
    std::function<void(Surface&)> draw;
  };
  void Keep(std::function<void(Surface&)> draw);
  void Drop(Layer layer);

  Surface& target_;
  Layer layer_ = Layer::Persistent;
  std::vector<FontSpec> fonts_;
  std::vector<Step> steps_;
};

}  // namespace curvella
