#include "app/render_command.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <filesystem>
#include <memory>

#include "base/file_writer.h"
#include "document/apply_document.h"
#include "document/equation_file_io.h"
#include "plot/draw_driver.h"
#include "plot/draw_hooks.h"
#include "platform/code_page.h"
#include "platform/qpainter_surface.h"
#include "workspace/workspace.h"

namespace curvella {

namespace {

// Messages go to the error stream; the command fails if any was shown.
class StreamPrompts : public Prompts {
 public:
  explicit StreamPrompts(std::ostream& err) : err_(err) {}
  PromptAnswer Message(const std::string& text, const std::string&, PromptIcon, PromptButtons) override {
    err_ << FromCodePage(text).toStdString() << "\n";
    shown_ = true;
    return PromptAnswer::Ok;
  }
  bool shown() const { return shown_; }

 private:
  std::ostream& err_;
  bool shown_ = false;
};

// Compile text as typed on a command line: √ is the root sign, π is p.
std::string EquationText(const std::string& utf8) {
  QString text = QString::fromUtf8(utf8);
  text.replace(QChar(0x221A), QChar(0xD6)).replace(QChar(0x03C0), QChar('p'));
  return ToCodePage(text);
}

// False when the input file cannot be opened.
bool Configure(Workspace& ws, const RenderRequest& r) {
  if (!r.input.empty()) {
    const OpenResult opened = OpenEquationFile(std::filesystem::path(r.input));
    if (!opened.Ok()) return false;
    ApplyDocument(ws, opened.Document);
  }
  for (std::size_t i = 0; i < r.equations.size(); ++i) {
    ws.equations.SourceText[i] = EquationText(r.equations[i]);
    ws.equations.Selected[i] = true;
  }
  if (r.calc2D) ws.modes.Mode2D = *r.calc2D;
  if (r.calc3D) ws.modes.Mode3D = *r.calc3D;
  if (r.scanHorizontally) ws.modes.ScanHorizontally = *r.scanHorizontally;
  if (r.scanVertically) ws.modes.ScanVertically = *r.scanVertically;
  return true;
}

// Both areas get their frames as at start-up, then one pass runs.
bool DrawOnto(Workspace& ws, Surface& area2D, Surface& area3D) {
  ws.view.View3D = true;
  InitAxis(ws, area3D);
  ws.view.View3D = false;
  InitAxis(ws, area2D);
  DrawHooks hooks;
  return DrawButtonPass(ws, {&area2D, &area3D}, hooks);
}

// Pictures are made in memory and handed over whole, so no failed write
// can go unnoticed inside a Qt stream and leave a cut-off file.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
  const std::string_view whole(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return !WriteFileAtomically(std::filesystem::path(path.toStdU16String()), whole);
}

bool WriteRaster(const QImage& image, const QString& path, const char* format) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  // Light compression: pictures are mostly flat colour, and time matters more.
  return image.save(&buffer, format, 80) && WriteBytes(path, buffer.data());
}

// Vector output: the pass runs again, painting straight onto the device.
bool WriteVector(const RenderRequest& r, bool view3D, bool pdf, std::ostream& err) {
  StreamPrompts prompts(err);
  auto ws = std::make_unique<Workspace>(prompts);
  if (!Configure(*ws, r)) return false;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  std::unique_ptr<QPaintDevice> device;
  if (pdf) {
    auto writer = std::make_unique<QPdfWriter>(&buffer);
    writer->setResolution(72);
    writer->setPageSize(QPageSize(QSizeF(r.width, r.height), QPageSize::Point));
    writer->setPageMargins(QMarginsF(0, 0, 0, 0));
    device = std::move(writer);
  } else {
    auto svg = std::make_unique<QSvgGenerator>();
    svg->setOutputDevice(&buffer);
    svg->setSize(QSize(r.width, r.height));
    svg->setViewBox(QRect(0, 0, r.width, r.height));
    svg->setTitle("Curvella");
    device = std::move(svg);
  }
  {
    QPainterSurface onDevice(*device);
    QPainterSurface other(QSize(r.width, r.height));
    if (!DrawOnto(*ws, view3D ? other : onDevice, view3D ? onDevice : other)) return false;
    onDevice.Finish();
  }
  device.reset();
  return WriteBytes(QString::fromStdString(r.output), buffer.data());
}

}  // namespace

int RunRender(const RenderRequest& r, std::ostream& err) {
  StreamPrompts prompts(err);
  auto ws = std::make_unique<Workspace>(prompts);
  if (!Configure(*ws, r)) {
    err << "Error Opening File!\n";
    return 1;
  }
  const QSize size(r.width, r.height);
  QPainterSurface area2D(size), area3D(size);
  if (!DrawOnto(*ws, area2D, area3D) || prompts.shown()) return 1;
  const bool view3D = r.view3D.value_or(ws->view.View3D);
  const QString path = QString::fromStdString(r.output);
  const QString suffix = path.section('.', -1).toLower();
  bool written;
  if (suffix == "png" || suffix == "bmp")
    written = WriteRaster((view3D ? area3D : area2D).Composite(), path, suffix == "png" ? "PNG" : "BMP");
  else
    written = WriteVector(r, view3D, suffix == "pdf", err);
  if (!written) {
    err << "Error Saving File!\n";
    return 1;
  }
  return 0;
}

}  // namespace curvella
