#pragma once
// A drawing area in pixels (origin top-left, y down). Every renderer paints
// through this, so the screen, previews, print pages, files and tests share
// one code path.
#include <array>
#include <string>
#include <vector>

#include "base/colour.h"

namespace curvella {

struct FontSpec {
  std::string name = "DejaVu Sans";
  double size = 8.25;
  bool bold = false;
  bool italic = false;
  bool strikethrough = false;
  bool underline = false;
  bool operator==(const FontSpec&) const = default;
};

struct PixelPoint {
  int x = 0;
  int y = 0;
  bool operator==(const PixelPoint&) const = default;
};

struct TextSize {
  double width = 0;
  double height = 0;
};

// Persistent drawing keeps the picture; overlay drawing (rubber bands,
// markers) lies over it until ClearOverlay.
enum class Layer { Persistent, Overlay };

class Surface {
 public:
  virtual ~Surface() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;

  virtual void Clear(Colour background) = 0;
  virtual void SetPenWidth(int width) = 0;
  virtual int PenWidth() const = 0;
  virtual void SetFont(const FontSpec& font) = 0;
  virtual const FontSpec& Font() const = 0;

  virtual void Dot(double x, double y, Colour colour) = 0;
  virtual void Line(double x1, double y1, double x2, double y2, Colour colour) = 0;
  // Filled with fill and outlined with outline; filled false: outline only.
  virtual void Polygon(const std::vector<PixelPoint>& corners, bool filled, Colour fill, Colour outline) = 0;
  // Fills the pixels from (left, top) to (right, bottom), both included,
  // with no outline: a run of pixels merged into a rectangle.
  virtual void FillPixels(int left, int top, int right, int bottom, Colour colour) = 0;
  // Top-left corner of the text at (x, y). Text on surfaces is UTF-8.
  virtual void Text(double x, double y, const std::string& text, Colour colour) = 0;
  virtual TextSize MeasureText(const std::string& text) const = 0;

  virtual void SetLayer(Layer layer) = 0;
  virtual Layer CurrentLayer() const = 0;
  virtual void ClearOverlay() = 0;
};

}  // namespace curvella
