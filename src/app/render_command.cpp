#include "app/render_command.h"

#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>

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
bool DrawOnto(Workspace& ws, Surface& area2D, Surface& area3D, DrawHooks& hooks) {
  ws.view.View3D = true;
  InitAxis(ws, area3D);
  ws.view.View3D = false;
  InitAxis(ws, area2D);
  return DrawButtonPass(ws, {&area2D, &area3D}, hooks);
}

bool DrawOnto(Workspace& ws, Surface& area2D, Surface& area3D) {
  DrawHooks unbounded;
  return DrawOnto(ws, area2D, area3D, unbounded);
}

// The pass stops at its next yield once the time is up or a stop signal
// came, through the same flag as the window's Cancel.
class BoundedHooks : public DrawHooks {
 public:
  BoundedHooks(bool& stopDrawing, std::optional<double> timeoutSeconds, const StopSignals* stopSignals)
      : stopDrawing_(stopDrawing), timeout_(timeoutSeconds), signals_(stopSignals) {}

  void Yield() override {
    if (!signal_ && !timedOut_) {
      signal_ = signals_ ? signals_->Caught() : 0;
      timedOut_ = !signal_ && timeout_ && std::chrono::duration<double>(Clock::now() - start_).count() >= *timeout_;
    }
    // Set again each time: a new pass clears the flag when it starts.
    if (signal_ || timedOut_) stopDrawing_ = true;
  }
  int Signal() const { return signal_; }
  bool TimedOut() const { return timedOut_; }

 private:
  using Clock = std::chrono::steady_clock;
  bool& stopDrawing_;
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

bool WriteRaster(const QImage& image, const QString& path, const char* format) {
  QSaveFile file(path);
  // Light compression: pictures are mostly flat colour, and time matters more.
  return file.open(QIODevice::WriteOnly) && image.save(&file, format, 80) && file.commit();
}

// Vector output: the pass runs again, painting straight onto the device.
bool WriteVector(const RenderRequest& r, bool view3D, bool pdf, std::ostream& err) {
  StreamPrompts prompts(err);
  auto ws = std::make_unique<Workspace>(prompts);
  if (!Configure(*ws, r)) return false;
  QSaveFile file(QString::fromStdString(r.output));
  if (!file.open(QIODevice::WriteOnly)) return false;
  std::unique_ptr<QPaintDevice> device;
  if (pdf) {
    auto writer = std::make_unique<QPdfWriter>(&file);
    writer->setResolution(72);
    writer->setPageSize(QPageSize(QSizeF(r.width, r.height), QPageSize::Point));
    writer->setPageMargins(QMarginsF(0, 0, 0, 0));
    device = std::move(writer);
  } else {
    auto svg = std::make_unique<QSvgGenerator>();
    svg->setOutputDevice(&file);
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
  return file.commit();
}

}  // namespace

int RunRender(const RenderRequest& r, std::ostream& err, StopSignals* stopSignals) {
  StreamPrompts prompts(err);
  auto ws = std::make_unique<Workspace>(prompts);
  if (!Configure(*ws, r)) {
    err << "Error Opening File!\n";
    return 1;
  }
  const QSize size(r.width, r.height);
  QPainterSurface area2D(size), area3D(size);
  if (!area2D.IsActive() || !area3D.IsActive()) {
    err << "Not enough memory for a " << r.width << "x" << r.height << " picture.\n";
    return 1;
  }
  BoundedHooks hooks(ws->draw.StopDrawing, r.timeoutSeconds, stopSignals);
  const bool drawn = DrawOnto(*ws, area2D, area3D, hooks);
  // Only writing is left: a signal now takes its usual course, and a file
  // being saved is then never committed.
  if (stopSignals) stopSignals->Release();
  hooks.Yield();  // a stop that came after the pass's last yield
  if (const int code = StoppedCode(hooks, r, err)) return code;
  if (!drawn && !prompts.shown()) err << "Nothing was drawn.\n";
  if (!drawn || prompts.shown()) return 1;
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
