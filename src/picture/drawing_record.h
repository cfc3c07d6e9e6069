#pragma once
// A recording of drawing steps: a drawing area that keeps its drawing as
// steps in order, to be painted later: onto a picture that starts
// transparent, where clearing leaves nothing rather than a colour, or band
// by band onto the rows of an opaque picture, where clearing paints the
// colour. Either way a clear takes back
// all persistent drawing before it, since it covers it.
#include <functional>
#include <vector>

#include "base/surface.h"

namespace curvella {

enum class Clearing { LeavesNothing, Paints };

class DrawingRecord : public Surface {
 public:
  // The target measures text and holds the pen and font; nothing is
  // painted on it. An opaque sheet is white until cleared, as a new
  // picture is.
  DrawingRecord(Surface& target, Clearing clearing);

  // Paints what is left of the drawing, each layer's part on that layer;
  // onto keeps its own pen, font and layer.
  void PaintOnto(Surface& onto) const;
  // Paints the persistent steps that may reach rows [top, end) onto a
  // surface that shows those rows. Leaves the record as it is, so that
  // several threads may paint bands of it at once.
  void PaintRows(Surface& onto, int top, int end) const;
  bool DrawsOnOverlay() const;

  int Width() const override { return target_.Width(); }
  int Height() const override { return target_.Height(); }
  void Clear(Colour background) override;
  void SetPenWidth(int width) override;
  int PenWidth() const override { return target_.PenWidth(); }
  void SetFont(const FontSpec& font) override;
  const FontSpec& Font() const override { return target_.Font(); }
  void Dot(double x, double y, Colour colour) override;
  void Line(double x1, double y1, double x2, double y2, Colour colour) override;
  void Polygon(const std::vector<PixelPoint>& corners, bool filled, Colour fill, Colour outline) override;
  void FillPixels(int left, int top, int right, int bottom, Colour colour) override;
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
    int top;           // the rows the step may paint, [top, end)
    int end;
    std::function<void(Surface&)> draw;
  };
  // top and bottom: the lowest and highest y the step's geometry reaches.
  void Keep(double top, double bottom, std::function<void(Surface&)> draw);
  void Drop(Layer layer);
  void Paint(const Step& step, Surface& onto) const;

  Surface& target_;
  Clearing clearing_;
  Layer layer_ = Layer::Persistent;
  std::vector<FontSpec> fonts_;
  std::vector<Step> steps_;
};

}  // namespace curvella
