#include "app/render_command.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "base/file_writer.h"
#include "document/apply_document.h"
#include "document/equation_file_io.h"
#include "plot/draw_driver.h"
#include "plot/draw_hooks.h"
#include "platform/code_page.h"
#include "platform/qpainter_surface.h"
#include "app/render_area.h"
#include "app/render_settings.h"
#include "app/transparent_sheet.h"
#include "app/workspace.h"
#include "plot/axis_framing.h"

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

// False when the input file cannot be opened. Options that a dialog
// refuses are shown as its faults.
bool Configure(Workspace& ws, const RenderRequest& r) {
  if (!r.input.empty()) {
    const OpenResult opened = OpenEquationFile(std::filesystem::path(r.input));
    if (!opened.Ok()) return false;
    ApplyDocument(ws.documentSlice(), opened.Document);
  }
  for (std::size_t i = 0; i < r.equations.size(); ++i) {
    ws.equations.boxes[i].sourceText = EquationText(r.equations[i]);
    ws.equations.boxes[i].ticked = true;
  }
  if (r.calc2D) ws.modes.Mode2D = *r.calc2D;
  if (r.calc3D) ws.modes.Mode3D = *r.calc3D;
  if (r.scanHorizontally) ws.modes.ScanHorizontally = *r.scanHorizontally;
  if (r.scanVertically) ws.modes.ScanVertically = *r.scanVertically;
  Faults faults;
  if (!ApplyRenderOptions(ws, r, faults)) ShowFaults(ws.prompts, faults);
  return true;
}

// The window's draw path onto the two surfaces; its faults are shown.
bool RunPass(Workspace& ws, Surface& area2D, Surface& area3D, DrawHooks& hooks) {
  AxisFraming framing(ws.viewSlice());
  Faults faults;
  const bool drawn = DrawOnto(ws.plotSlice(), {&area2D, &area3D, &framing}, hooks, faults);
  ShowFaults(ws.prompts, faults);
  return drawn;
}

// The pass stops at its next yield once the time is up or a stop signal
// came, through the same flag as the window's Cancel.
class BoundedHooks : public DrawHooks {
 public:
  BoundedHooks(std::optional<double> timeoutSeconds, const StopSignals* stopSignals)
      : timeout_(timeoutSeconds), signals_(stopSignals) {}

  // The flag of the workspace whose pass runs next.
  void Watch(bool& stopDrawing) { stopDrawing_ = &stopDrawing; }

  void Yield() override {
    if (!signal_ && !timedOut_) {
      signal_ = signals_ ? signals_->Caught() : 0;
      timedOut_ = !signal_ && timeout_ && std::chrono::duration<double>(Clock::now() - start_).count() >= *timeout_;
    }
    // Set again each time: a new pass clears the flag when it starts.
    if ((signal_ || timedOut_) && stopDrawing_) *stopDrawing_ = true;
  }
  int Signal() const { return signal_; }
  bool TimedOut() const { return timedOut_; }

 private:
  using Clock = std::chrono::steady_clock;
  bool* stopDrawing_ = nullptr;
  std::optional<double> timeout_;
  const StopSignals* signals_;
  Clock::time_point start_ = Clock::now();
  int signal_ = 0;
  bool timedOut_ = false;
};

// The exit code of a pass that was stopped, after its message; 0 when the
// pass ran to its end.
int StoppedCode(const BoundedHooks& hooks, const RenderRequest& r, std::ostream& err) {
  if (const int signal = hooks.Signal()) {
    err << "Render stopped by " << (signal == SIGINT ? "SIGINT" : "SIGTERM") << "; nothing was written.\n";
    return 128 + signal;
  }
  if (hooks.TimedOut()) {
    err << "Render timed out after " << *r.timeoutSeconds << " s; nothing was written.\n";
    return TimedOutExit;
  }
  return 0;
}

// Pictures are made in memory and handed over whole, so no failed write
// can go unnoticed inside a Qt stream and leave a cut-off file.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
  const std::string_view whole(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return !WriteFileAtomically(std::filesystem::path(path.toStdU16String()), whole);
}

bool WriteStream(std::ostream& out, const QByteArray& bytes) {
  out.write(bytes.constData(), bytes.size());
  out.flush();
  return static_cast<bool>(out);
}

std::optional<QByteArray> EncodeRaster(const QImage& image, const char* format) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  // Light compression: pictures are mostly flat colour, and time matters more.
  if (!image.save(&buffer, format, 80)) return std::nullopt;
  return buffer.data();
}

// Vector output: the pass runs again, painting straight onto the device,
// under the same time limit and stop signals as the first.
std::optional<QByteArray> DrawVector(const RenderRequest& r, bool view3D, bool pdf, std::ostream& err,
                                     BoundedHooks& hooks) {
  StreamPrompts prompts(err);
  auto ws = std::make_unique<Workspace>(prompts);
  if (!Configure(*ws, r)) return std::nullopt;
  hooks.Watch(ws->draw.StopDrawing);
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
    TransparentSheet sheet(onDevice);
    Surface& drawn = r.transparent ? static_cast<Surface&>(sheet) : onDevice;
    QPainterSurface other(QSize(r.width, r.height));
    if (!RunPass(*ws, view3D ? other : drawn, view3D ? drawn : other, hooks)) return std::nullopt;
    if (r.transparent) sheet.PaintOnto();
    onDevice.Finish();
  }
  device.reset();
  return buffer.data();
}

}  // namespace

int RunRender(const RenderRequest& r, std::ostream& err, StopSignals* stopSignals, std::ostream* out) {
  StreamPrompts prompts(err);
  auto ws = std::make_unique<Workspace>(prompts);
  if (!Configure(*ws, r)) {
    err << "Error Opening File!\n";
    return 1;
  }
  if (prompts.shown()) return 1;  // a dialog refused an option; its message is out
  const QString path = QString::fromStdString(r.output);
  const bool toStream = r.output == StandardOutput;
  const QString suffix = toStream ? QString("png") : path.section('.', -1).toLower();
  const bool raster = suffix == "png" || suffix == "bmp";
  const QSize size(r.width, r.height);
  RenderArea area2D(size, r.transparent && raster), area3D(size, r.transparent && raster);
  if (!area2D.IsActive() || !area3D.IsActive()) {
    err << "Not enough memory for a " << r.width << "x" << r.height << " picture.\n";
    return 1;
  }
  BoundedHooks hooks(r.timeoutSeconds, stopSignals);
  hooks.Watch(ws->draw.StopDrawing);
  const bool drawn = RunPass(*ws, area2D.surface(), area3D.surface(), hooks) && !prompts.shown();
  const bool view3D = r.view3D.value_or(ws->view.View3D);
  std::optional<QByteArray> picture;
  if (drawn) {
    if (raster)
      picture = EncodeRaster((view3D ? area3D : area2D).Picture(), suffix == "png" ? "PNG" : "BMP");
    else
      picture = DrawVector(r, view3D, suffix == "pdf", err, hooks);
  }
  // The vector pass's workspace is gone: stops go to this one again.
  hooks.Watch(ws->draw.StopDrawing);
  // Only writing is left: a signal now takes its usual course, and a file
  // being saved is then never committed.
  if (stopSignals) stopSignals->Release();
  hooks.Yield();  // a stop that came after the pass's last yield
  if (const int code = StoppedCode(hooks, r, err)) return code;
  if (!drawn) {
    if (!prompts.shown()) err << "Nothing was drawn.\n";
    return 1;
  }
  if (!picture || !(toStream ? WriteStream(out ? *out : std::cout, *picture) : WriteBytes(path, *picture))) {
    err << "Error Saving File!\n";
    return 1;
  }
  return 0;
}

}  // namespace curvella
