/*
 * Carries out the plotter's drawing calls with one painter for the persistent picture or device
 * and a second for the overlay, which is made when first drawn on. Begin resolves the font and its
 * metrics, then starts the picture's painter. Each drawing call takes the current layer's painter
 * from Painter, and lines, dots and polygons set its pen through UsePen, which skips a pen already
 * in place. Composite and TakeComposite lay the overlay over the picture. The memory for large
 * pictures is also mapped here.
 */
#include "platform/qpainter_surface.h"

#include <sys/mman.h>

#include <QFontDatabase>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/vector_state.h"
#include "platform/large_image.h"

namespace curvella {

QFont QFontOf(const FontSpec& wanted) {
  const QString name = QString::fromStdString(wanted.name);
  QFont font(QFontDatabase::hasFamily(name) ? name : QStringLiteral("DejaVu Sans"));
  // Qt accepts only point sizes above zero, so others give way to the default.
  font.setPointSizeF(wanted.size > 0 ? wanted.size : FontSpec{}.size);
  font.setBold(wanted.bold);
  font.setItalic(wanted.italic);
  font.setStrikeOut(wanted.strikethrough);
  font.setUnderline(wanted.underline);
  return font;
}

QColor QColorOf(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

namespace {

// What munmap needs: the start of the whole mapping, not the aligned address the image uses.
struct Mapping {
  void* start;
  std::size_t bytes;
};

}  // namespace

QImage LargeImage(QSize size, QImage::Format format) {
  constexpr std::size_t HugePage = 2 << 20;
  const std::size_t depth = QImage::toPixelFormat(format).bitsPerPixel();
  // Lines are padded to 4 bytes: 801 pixels of 8 bits take 804. Negative sizes count as zero and
  // so end in the plain QImage below.
  const std::size_t bytesPerLine =
      (static_cast<std::size_t>(std::max(size.width(), 0)) * depth / 8 + 3) & ~std::size_t{3};
  const std::size_t bytes = bytesPerLine * static_cast<std::size_t>(std::max(size.height(), 0));
  // From half a huge page up (an 800x600 picture is 1.9 MB), one fault on
  // an aligned huge page costs far less than hundreds on small ones.
  if (depth % 8 != 0 || bytes < HugePage / 2) return QImage(size, format);
  const std::size_t hugeBytes = (bytes + HugePage - 1) / HugePage * HugePage;
  // The spare huge page leaves room to move the start up to a boundary. An 800x600 picture of 32
  // bits needs 1,920,000 bytes, rounded up to 2 MB, and maps 4 MB.
  const std::size_t mapped = hugeBytes + HugePage;
  void* start = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (start == MAP_FAILED) return {};
  auto* aligned = reinterpret_cast<uchar*>((reinterpret_cast<std::uintptr_t>(start) + HugePage - 1) & ~(HugePage - 1));
  // Only a hint: if the system declines, the image works on small pages, so the result is not
  // checked.
  madvise(aligned, hugeBytes, MADV_HUGEPAGE);
  // QImage calls this when the last image sharing the memory goes.
  auto release = [](void* info) {
    const auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->start, mapping->bytes);
    delete mapping;
  };
  return QImage(aligned, size.width(), size.height(), static_cast<qsizetype>(bytesPerLine), format, release,
                new Mapping{start, mapped});
}

// Without memory the picture is null, painting does not start and IsActive gives false. device_
// relies on picture_ being declared before it.
QPainterSurface::QPainterSurface(QSize size)
    : picture_(std::make_unique<QImage>(LargeImage(size, QImage::Format_RGB32))), device_(picture_.get()), size_(size) {
  picture_->fill(Qt::white);
  Begin();
}

QPainterSurface::QPainterSurface(QPaintDevice& device) : device_(&device), size_(device.width(), device.height()) {
  Begin();
}

QPainterSurface::QPainterSurface(QPaintDevice& device, const QRectF& target, QSize size)
    : device_(&device), size_(size), screenMetrics_(std::make_unique<QImage>(1, 1, QImage::Format_RGB32)) {
  Begin();
  // An empty size would divide by zero below.
  if (!picturePainter_.isActive() || size.isEmpty()) return;
  // With a target 400 wide at x = 100 and a size 800 wide, x = 200 lands at 100 + 200 * 0.5 = 200.
  picturePainter_.translate(target.topLeft());
  picturePainter_.scale(target.width() / size.width(), target.height() / size.height());
  // Nothing spills past the picture's edges, as on the screen.
  picturePainter_.setClipRect(QRect(QPoint(0, 0), size));
  picturePainter_.setFont(PaintedFont());
}

void QPainterSurface::Begin() {
  qfont_ = CachedFont(font_);
  metrics_.emplace(qfont_, MetricsDevice());
  BeginPainting();
}

void QPainterSurface::BeginPainting() {
  picturePainter_.begin(device_);
  // A painter that begins anew has Qt's default pen; a remembered one would make UsePen skip
  // setting it.
  picturePen_.reset();
  // Hard pixel edges, as the sheet has always had; text stays smooth.
  picturePainter_.setRenderHint(QPainter::Antialiasing, false);
  picturePainter_.setFont(qfont_);
}

void QPainterSurface::MoveToRows(QImage& picture, int top, int end) {
  // The old picture must still exist here. Beginning again drops the clip, so it is set
  // afterwards; rows 100 to 200 paint 100 rows, the last being 199.
  picturePainter_.end();
  device_ = &picture;
  BeginPainting();
  picturePainter_.setClipRect(QRect(0, top, size_.width(), end - top));
  rows_.emplace(top, end);
}

QPainter& QPainterSurface::Painter() {
  if (layer_ != Layer::Overlay) return picturePainter_;
  if (overlay_.isNull()) {
    overlay_ = QImage(size_, QImage::Format_ARGB32_Premultiplied);
    overlay_.fill(Qt::transparent);
    overlayPainter_.begin(&overlay_);
    overlayPainter_.setRenderHint(QPainter::Antialiasing, false);
    overlayPainter_.setFont(qfont_);
  }
  return overlayPainter_;
}

// The reference holds only until another font is added, so callers copy it.
const QFont& QPainterSurface::CachedFont(const FontSpec& font) {
  for (const auto& [spec, resolved] : fonts_)
    if (spec == font) return resolved;
  fonts_.emplace_back(font, QFontOf(font));
  return fonts_.back().second;
}

const QPaintDevice* QPainterSurface::MetricsDevice() const { return screenMetrics_ ? screenMetrics_.get() : device_; }

QFont QPainterSurface::PaintedFont() const {
  if (!screenMetrics_) return qfont_;
  // The device turns points into its own dots, which the scale then
  // enlarges again; this undoes the first step.
  QFont font = qfont_;
  // On a 1200 dpi device with a 96 dpi screen, 10 points become 0.8, which is 13.3 device dots,
  // the same number as the screen's pixels; the scale then enlarges them.
  font.setPointSizeF(qfont_.pointSizeF() * screenMetrics_->logicalDpiY() / device_->logicalDpiY());
  return font;
}

QPainterSurface::~QPainterSurface() { Finish(); }

// May be called repeatedly; the destructor calls it too, so a device that goes first needs an
// earlier call.
void QPainterSurface::Finish() {
  if (picturePainter_.isActive()) picturePainter_.end();
  if (overlayPainter_.isActive()) overlayPainter_.end();
}

QImage QPainterSurface::Composite() const {
  if (!picture_) return {};
  QImage out = picture_->copy();
  if (overlay_.isNull()) return out;
  QPainter p(&out);
  p.drawImage(0, 0, overlay_);
  return out;
}

QImage QPainterSurface::TakeComposite() {
  if (!picture_) return {};
  // An image takes one painter at a time, so the picture's own must end before the overlay is
  // drawn on it.
  Finish();
  if (!overlay_.isNull()) {
    QPainter p(picture_.get());
    p.drawImage(0, 0, overlay_);
  }
  overlay_ = QImage();
  return std::move(*picture_);
}

int QPainterSurface::Width() const { return size_.width(); }
int QPainterSurface::Height() const { return size_.height(); }

// Each drawing call ends by clearing the vector state Qt's AVX code leaves,
// so the plotter's arithmetic after it runs at full speed.
void QPainterSurface::Clear(Colour background) {
  // Fills the persistent picture whatever the current layer, and leaves the overlay alone.
  picturePainter_.fillRect(QRect(0, 0, Width(), Height()), QColorOf(background));
  ClearUpperVectorState();
  if (cleared_) cleared_();
}

void QPainterSurface::SetPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }

void QPainterSurface::SetFont(const FontSpec& font) {
  font_ = font;
  qfont_ = CachedFont(font);
  // The metrics must follow the font, or text would be measured and placed by the old one. An
  // overlay not yet made gets the font in Painter.
  metrics_.emplace(qfont_, MetricsDevice());
  picturePainter_.setFont(PaintedFont());
  if (overlayPainter_.isActive()) overlayPainter_.setFont(qfont_);
}

void QPainterSurface::UsePen(QPainter& p, Colour colour) {
  // Most drawing repeats the pen before it; making a pen costs more than
  // drawing a short line with it.
  std::optional<PenInUse>& inUse = &p == &picturePainter_ ? picturePen_ : overlayPen_;
  // The width is part of the comparison, so SetPenWidth takes effect at the next drawing call
  // without touching a painter.
  const PenInUse wanted{colour, penWidth_};
  if (inUse == wanted) return;
  p.setPen(PenOf(colour));
  inUse = wanted;
}

QPen QPainterSurface::PenOf(Colour colour) const {
  QPen pen(QColorOf(colour), penWidth_);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void QPainterSurface::Dot(double x, double y, Colour colour) {
  QPainter& p = Painter();
  UsePen(p, colour);
  p.drawPoint(QPointF(x, y));
  ClearUpperVectorState();
}

void QPainterSurface::Line(double x1, double y1, double x2, double y2, Colour colour) {
  // Infinite or NaN ends are left to Qt. With rows 100 to 200 and a pen of 2 the margin is 6: a
  // line from -5000 to 5000 is cut to 94 to 206, and one from 300 to 400 is skipped.
  if (rows_ && x1 == x2 && std::isfinite(y1) && std::isfinite(y2)) {
    // Qt steps along the whole of a line however little of it is shown; a
    // vertical one shows the same pixels when it ends a few rows past the
    // ones painted, wide pens and caps included.
    const double margin = penWidth_ + 4;
    const double top = rows_->first - margin, bottom = rows_->second + margin;
    if (std::max(y1, y2) < top || std::min(y1, y2) > bottom) return;
    y1 = std::clamp(y1, top, bottom);
    y2 = std::clamp(y2, top, bottom);
  }
  QPainter& p = Painter();
  UsePen(p, colour);
  p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
  ClearUpperVectorState();
}

void QPainterSurface::Polygon(const std::vector<PixelPoint>& corners, bool filled, Colour fill, Colour outline) {
  QPolygon polygon;
  polygon.reserve(static_cast<int>(corners.size()));
  for (const PixelPoint& c : corners) polygon << QPoint(c.x, c.y);
  QPainter& p = Painter();
  UsePen(p, outline);
  // The brush stays in the painter between calls, so an unfilled polygon has to switch it off.
  p.setBrush(filled ? QBrush(QColorOf(fill)) : QBrush(Qt::NoBrush));
  p.drawPolygon(polygon);
  ClearUpperVectorState();
}

void QPainterSurface::FillPixels(int left, int top, int right, int bottom, Colour colour) {
  // Right and bottom are included: left 10 and right 12 fill three columns.
  Painter().fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), QColorOf(colour));
  ClearUpperVectorState();
}

void QPainterSurface::Text(double x, double y, const std::string& text, Colour colour) {
  QPainter& p = Painter();
  // Text sets its own pen, so the remembered one is forgotten and the next line or dot sets its
  // pen afresh. The y given is the top of the text; Qt wants the baseline, one ascent lower.
  p.setPen(QColorOf(colour));
  (&p == &picturePainter_ ? picturePen_ : overlayPen_).reset();
  p.drawText(QPointF(x, y + metrics_->ascent()), QString::fromStdString(text));
  ClearUpperVectorState();
}

TextSize QPainterSurface::MeasureText(const std::string& text) const {
  return {metrics_->horizontalAdvance(QString::fromStdString(text)), metrics_->height()};
}

void QPainterSurface::ClearOverlay() {
  if (overlay_.isNull()) return;
  overlayPainter_.save();
  // Painted over in the usual mode, a transparent colour would change nothing; Source replaces the
  // pixels. Restoring brings the usual mode back for later drawing.
  overlayPainter_.setCompositionMode(QPainter::CompositionMode_Source);
  overlayPainter_.fillRect(overlay_.rect(), Qt::transparent);
  overlayPainter_.restore();
}

}  // namespace curvella
