/*
 * Turns one draw pass over a workspace into encoded picture bytes held in memory. DrawPicture
 * sends PNG and BMP to DrawRaster and the vector formats to DrawVector; both run the pass through
 * RunPass and differ in the surface they hand it. A large opaque PNG takes a third path, which
 * records the pass first and paints it afterwards. Each failure comes back as a status without
 * bytes: NotDrawn for the pass, NoMemory for the image, NotEncoded for the encoder.
 */
#include "app/render/render_picture.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <memory>

#include "picture/drawing_record.h"
#include "picture/null_surface.h"
#include "picture/palette_png.h"
#include "picture/render_area.h"
#include "picture/render_png.h"
#include "platform/qpainter_surface.h"
#include "plot/axis_framing.h"
#include "plot/draw_driver.h"

namespace curvella {

namespace {

// The window's draw path; only the area that is written is painted.
bool RunPass(Workspace& ws, Surface& written, const PictureRequest& r, DrawHooks& hooks) {
  // DrawAreas needs a surface for both areas, so the one not asked for gets a NullSurface of the
  // same size.
  NullSurface unwritten(QSize(written.Width(), written.Height()));
  AxisFraming framing(ws.viewSlice());
  Faults faults;
  const DrawAreas areas{r.view3D ? &unwritten : &written, r.view3D ? &written : &unwritten, &framing};
  // DrawOnto is not called here, so its refusal of an empty workspace never arises; the framed
  // axes count as drawn.
  if (r.axesWithoutBoxes && !AnyEquationTicked(ws.equations)) {
    framing.Frame(*areas.area3D, true);
    framing.Frame(*areas.area2D, false);
    return true;
  }
  const bool drawn = DrawOnto(ws.plotSlice(), areas, hooks, faults);
  // Shown even when drawn is true, so a caller must look at its prompts as well as the status, as
  // RunRender does.
  ShowFaults(ws.prompts, faults);
  return drawn;
}

std::optional<QByteArray> Encode(const QImage& picture, PictureFormat format) {
  if (format == PictureFormat::Png) {
    // The palette encoder may return nothing; the picture is then encoded by EncodePng instead.
    if (auto png = EncodePalettePng(picture, BandRowsFor(picture.width()))) return png;
    return EncodePng(picture);
  }
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, "BMP")) return std::nullopt;
  return buffer.data();
}

Picture Drawn(std::optional<QByteArray> bytes) {
  if (!bytes) return {Picture::Status::NotEncoded, {}};
  return {Picture::Status::Drawn, *bytes};
}

// A large PNG: the pass is kept and painted afterwards in bands, straight
// into its palette, or whole when it has too many colours.
Picture DrawLargePng(Workspace& ws, const PictureRequest& r, DrawHooks& hooks) {
  NullSurface measure(r.size);
  DrawingRecord record(measure, Clearing::Paints);
  if (!RunPass(ws, record, r, hooks)) return {Picture::Status::NotDrawn, {}};
  // A record that draws on the overlay skips the palette attempt; otherwise an empty result falls
  // through to the whole image below.
  if (!record.DrawsOnOverlay())
    if (auto png = PaintPalettePng(record, r.size, BandRowsFor(r.size.width()))) return Drawn(std::move(png));
  RenderArea area(r.size, false);
  if (!area.IsActive()) return {Picture::Status::NoMemory, {}};
  record.PaintOnto(area.surface());
  return Drawn(EncodePng(area.Picture()));
}

Picture DrawRaster(Workspace& ws, const PictureRequest& r, DrawHooks& hooks) {
  if (r.format == PictureFormat::Png && !r.transparent && PaintsInBands(r.size)) return DrawLargePng(ws, r, hooks);
  RenderArea area(r.size, r.transparent);
  if (!area.IsActive()) return {Picture::Status::NoMemory, {}};
  if (!RunPass(ws, area.surface(), r, hooks)) return {Picture::Status::NotDrawn, {}};
  return Drawn(Encode(area.Picture(), r.format));
}

std::unique_ptr<QPaintDevice> VectorDevice(const PictureRequest& r, QBuffer& buffer) {
  if (r.format == PictureFormat::Pdf) {
    auto writer = std::make_unique<QPdfWriter>(&buffer);
    // At 72 dots per inch one device unit is one point, so an 800x600 request fills a page of 800
    // by 600 points, with no margin to shift the origin.
    writer->setResolution(72);
    writer->setPageSize(QPageSize(QSizeF(r.size), QPageSize::Point));
    writer->setPageMargins(QMarginsF(0, 0, 0, 0));
    return writer;
  }
  auto svg = std::make_unique<QSvgGenerator>();
  svg->setOutputDevice(&buffer);
  svg->setSize(r.size);
  svg->setViewBox(QRect(QPoint(0, 0), r.size));
  svg->setTitle("Curvella");
  return svg;
}

Picture DrawVector(Workspace& ws, const PictureRequest& r, DrawHooks& hooks) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    // Each of these three refers to the one before, and the block ends them in reverse order
    // before the buffer is read.
    const std::unique_ptr<QPaintDevice> device = VectorDevice(r, buffer);
    QPainterSurface onDevice(*device);
    DrawingRecord sheet(onDevice, Clearing::LeavesNothing);
    if (!RunPass(ws, r.transparent ? static_cast<Surface&>(sheet) : onDevice, r, hooks))
      return {Picture::Status::NotDrawn, {}};
    if (r.transparent) sheet.PaintOnto(onDevice);
    onDevice.Finish();
  }
  return {Picture::Status::Drawn, buffer.data()};
}

}  // namespace

std::optional<PictureFormat> PictureFormatOf(const QString& path) {
  // Takes what follows the last dot, so "a.b.PNG" gives png.
  const QString suffix = path.section('.', -1).toLower();
  if (suffix == "png") return PictureFormat::Png;
  if (suffix == "bmp") return PictureFormat::Bmp;
  if (suffix == "svg") return PictureFormat::Svg;
  if (suffix == "pdf") return PictureFormat::Pdf;
  return std::nullopt;
}

Picture DrawPicture(Workspace& ws, const PictureRequest& request, DrawHooks& hooks) {
  const bool raster = request.format == PictureFormat::Png || request.format == PictureFormat::Bmp;
  return raster ? DrawRaster(ws, request, hooks) : DrawVector(ws, request, hooks);
}

}  // namespace curvella
