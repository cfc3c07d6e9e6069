#pragma once
// The drawing surface on Qt: a persistent picture with a transient overlay
// for the screen areas, or straight painting on any paint device (PDF,
// SVG, printer) for export.
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/surface.h"

namespace curvella {

class QPainterSurface : public Surface {
 public:
  // Owns a picture of the given size, white until cleared.
  explicit QPainterSurface(QSize size);
  // Paints onto the device, which must outlive the surface or Finish().
  explicit QPainterSurface(QPaintDevice& device);
  // Paints a surface of the given size in screen pixels onto the target
  // rectangle of the device (a printer, a PDF) at the device's own
  // resolution: lines and text stay vector, and everything, text included,
  // keeps the size and place it has on a screen picture of that size.
  QPainterSurface(QPaintDevice& device, const QRectF& target, QSize size);
  ~QPainterSurface() override;
  QPainterSurface(const QPainterSurface&) = delete;
  QPainterSurface& operator=(const QPainterSurface&) = delete;

  // What the screen shows: the picture with the overlay over it. Empty for
  // surfaces that paint onto a device.
  QImage Composite() const;
  // Ends painting and hands over what the screen would show without a
  // copy; the surface is then empty. Empty for surfaces on a device.
  QImage TakeComposite();
  // Ends painting; a PDF or SVG device writes its file then.
  void Finish();
  // False when the device refused painting (an unwritable file, a printer
  // that failed to start).
  bool IsActive() const { return picturePainter_.isActive(); }
  // Paints from now on onto another picture of the same size and kind,
  // which must outlive the surface or the next move, and there only rows
  // [top, end). Keeps the fonts it has resolved.
  void MoveToRows(QImage& picture, int top, int end);
  // Lets a frame around the picture of a scaled device reach past its edges.
  void Unclip() { picturePainter_.setClipping(false); }
  // Called after every Clear: whoever shows the picture learns that what
  // was drawn on it is gone.
  void SetClearedHook(std::function<void()> hook) { cleared_ = std::move(hook); }

  int Width() const override;
  int Height() const override;
  void Clear(Colour background) override;
  void SetPenWidth(int width) override;
  int PenWidth() const override { return penWidth_; }
  void SetFont(const FontSpec& font) override;
  const FontSpec& Font() const override { return font_; }
  void Dot(double x, double y, Colour colour) override;
  void Line(double x1, double y1, double x2, double y2, Colour colour) override;
  void Polygon(const std::vector<PixelPoint>& corners, bool filled, Colour fill, Colour outline) override;
  void FillPixels(int left, int top, int right, int bottom, Colour colour) override;
  void Text(double x, double y, const std::string& text, Colour colour) override;
  TextSize MeasureText(const std::string& text) const override;
  void SetLayer(Layer layer) override { layer_ = layer; }
  Layer CurrentLayer() const override { return layer_; }
  void ClearOverlay() override;

 private:
  void Begin();
  void BeginPainting();
  // What text is measured against: the device, or for a scaled device a
  // screen picture, so the layout is the one the screen shows.
  const QPaintDevice* MetricsDevice() const;
  // The painter's font: on a scaled device sized so that, scaled, it has
  // its screen size.
  QFont PaintedFont() const;
  // The overlay is made on its first use: most surfaces never draw on it.
  QPainter& Painter();
  QPen PenOf(Colour colour) const;
  // Sets p's pen to the colour in the current width.
  void UsePen(QPainter& p, Colour colour);
  // Resolving a font asks the system's font configuration: once per font.
  const QFont& CachedFont(const FontSpec& font);

  std::unique_ptr<QImage> picture_;  // null when painting onto a device
  QPaintDevice* device_;
  QSize size_;
  // A screen picture's resolution, for a device painted at a scale.
  std::unique_ptr<QImage> screenMetrics_;
  QImage overlay_;
  QPainter picturePainter_;
  QPainter overlayPainter_;
  Layer layer_ = Layer::Persistent;
  int penWidth_ = 1;
  FontSpec font_;
  QFont qfont_;
  std::vector<std::pair<FontSpec, QFont>> fonts_;
  // The pen each painter has, when one of ours.
  struct PenInUse {
    Colour colour;
    int width;
    bool operator==(const PenInUse&) const = default;
  };
  std::optional<PenInUse> picturePen_, overlayPen_;
  // The rows painted, once kept to some: [first, second).
  std::optional<std::pair<int, int>> rows_;
  std::function<void()> cleared_;
  std::optional<QFontMetricsF> metrics_;  // of qfont_ on MetricsDevice()
};

// The Qt font for a font of the settings; names the system does not have
// (such as the old "Symbol" font) fall back to DejaVu Sans.
QFont QFontOf(const FontSpec& font);

QColor QColorOf(Colour colour);

}  // namespace curvella
