#pragma once
// A surface that draws nothing, for the drawing area a render does not
// write: the pass frames and draws on it as on the other, so it keeps the
// size, pen, font and layer and measures text as a picture of that size
// would, but it paints nothing.
#include <QSize>

#include "base/surface.h"
#include "platform/qpainter_surface.h"

namespace curvella {

class NullSurface : public Surface {
 public:
  explicit NullSurface(QSize size) : size_(size) {}

  int Width() const override { return size_.width(); }
  int Height() const override { return size_.height(); }
  void Clear(Colour) override {}
  void SetPenWidth(int width) override { metrics_.SetPenWidth(width); }
  int PenWidth() const override { return metrics_.PenWidth(); }
  void SetFont(const FontSpec& font) override { metrics_.SetFont(font); }
  const FontSpec& Font() const override { return metrics_.Font(); }
  void Dot(double, double, Colour) override {}
  void Line(double, double, double, double, Colour) override {}
  void Polygon(const std::vector<PixelPoint>&, bool, Colour, Colour) override {}
  void FillPixels(int, int, int, int, Colour) override {}
  void Text(double, double, const std::string&, Colour) override {}
  TextSize MeasureText(const std::string& text) const override { return metrics_.MeasureText(text); }
  void SetLayer(Layer layer) override { layer_ = layer; }
  Layer CurrentLayer() const override { return layer_; }
  void ClearOverlay() override {}

 private:
  QSize size_;
  // A picture's text metrics do not depend on its size.
  QPainterSurface metrics_{QSize(1, 1)};
  Layer layer_ = Layer::Persistent;
};

}  // namespace curvella
