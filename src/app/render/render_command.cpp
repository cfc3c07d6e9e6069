#include "app/render/render_command.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "app/render/render_picture.h"
#include "app/render/render_settings.h"
#include "app/workspace.h"
#include "base/file_writer.h"
#include "document/apply_document.h"
#include "document/equation_file_io.h"
#include "document/open_failure_reason.h"
#include "document/slider_document.h"
#include "platform/code_page.h"
#include "plot/draw_hooks.h"
#include "plot/pass_view.h"

namespace curvella {

PromptAnswer StreamPrompts::Message(const std::string& text, const std::string&, PromptIcon, PromptButtons) {
  err_ << FromCodePage(text).toStdString() << "\n";
  shown_ = true;
  return PromptAnswer::Ok;
}

namespace {

// Compile text as typed on a command line: √ is the root sign, π is p.
std::string EquationText(const std::string& utf8) {
  QString text = QString::fromUtf8(utf8);
  text.replace(QChar(0x221A), QChar(0xD6)).replace(QChar(0x03C0), QChar('p'));
  return ToCodePage(text);
}

}  // namespace

bool ConfigureWorkspace(Workspace& ws, const RenderRequest& r, std::ostream& err) {
  if (!r.input.empty()) {
    const OpenResult opened = OpenEquationFile(std::filesystem::path(r.input));
    if (!opened.Ok()) {
      err << "Error Opening File!\n" << r.input << ": " << OpenFailureReason(opened) << "\n";
      return false;
    }
    ApplyDocument(ws.documentSlice(), opened.Document);
    ws.sliders = SlidersOf(opened.Document);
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

namespace {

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
// can go unnoticed inside a Qt stream and leave a cut-off file. Returns
// why the write failed, or nothing.
std::string WriteBytes(const std::string& path, const QByteArray& bytes, TemporaryFileWatch* watch) {
  const std::string_view whole(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  const std::filesystem::path target(path);
  const std::error_code error = WriteFileAtomically(target, whole, watch);
  return error ? WriteFailureReason(target, error) : std::string();
}

std::string WriteStream(std::ostream& out, const QByteArray& bytes) {
  out.write(bytes.constData(), bytes.size());
  out.flush();
  return out ? std::string() : "standard output cannot be written";
}

std::string FrameName(int frame) {
  char name[32];
  std::snprintf(name, sizeof name, "frame-%04d.png", frame);
  return name;
}

// One PNG per step of the chosen slider, each drawn as the file would be
// with the number at that step's value.
int WriteFrames(Workspace& ws, const RenderRequest& r, StreamPrompts& prompts, BoundedHooks& hooks, std::ostream& err) {
  const auto index = static_cast<std::size_t>(r.slider - 1);
  if (index >= ws.sliders.size()) {
    err << r.input << ": no slider " << r.slider << " (the file has " << ws.sliders.size() << ")\n";
    return 1;
  }
  const std::filesystem::path folder(r.framesFolder);
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (made) {
    err << "Error Saving File!\n" << r.framesFolder << ": " << made.message() << "\n";
    return 1;
  }
  const SliderSettings settings = ws.sliders[index].settings;
  for (int k = 0; k <= LastStep(settings); ++k) {
    ApplySliderValue(ws.sliders, index, ws.equations, StepValue(settings, k));
    const bool view3D = r.view3D ? *r.view3D : PassEndsIn3D(ws.equations, ws.eval);
    const Picture picture =
        DrawPicture(ws, {QSize(r.width, r.height), view3D, PictureFormat::Png, r.transparent}, hooks);
    hooks.Yield();
    if (const int code = StoppedCode(hooks, r, err)) return code;
    if (picture.status != Picture::Status::Drawn || prompts.shown()) {
      if (!prompts.shown()) err << "Nothing was drawn for " << FrameName(k + 1) << ".\n";
      return 1;
    }
    const std::string path = (folder / FrameName(k + 1)).string();
    if (const std::string failure = WriteBytes(path, picture.bytes, nullptr); !failure.empty()) {
      err << "Error Saving File!\n" << path << ": " << failure << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace

int RunRender(const RenderRequest& r, std::ostream& err, StopSignals* stopSignals, std::ostream* out) {
  StreamPrompts prompts(err);
  auto ws = std::make_unique<Workspace>(prompts);
  if (!ConfigureWorkspace(*ws, r, err)) return 1;
  if (prompts.shown()) return 1;  // a dialog refused an option; its message is out
  if (!r.framesFolder.empty()) {
    BoundedHooks hooks(r.timeoutSeconds, stopSignals);
    hooks.Watch(ws->draw.StopDrawing);
    return WriteFrames(*ws, r, prompts, hooks, err);
  }
  const QString path = QString::fromStdString(r.output);
  const bool toStream = r.output == StandardOutput;
  // The request's parser took only suffixes of pictures.
  const PictureFormat format = toStream ? PictureFormat::Png : PictureFormatOf(path).value_or(PictureFormat::Png);
  const bool view3D = r.view3D ? *r.view3D : PassEndsIn3D(ws->equations, ws->eval);
  BoundedHooks hooks(r.timeoutSeconds, stopSignals);
  hooks.Watch(ws->draw.StopDrawing);
  const Picture picture = DrawPicture(*ws, {QSize(r.width, r.height), view3D, format, r.transparent}, hooks);
  if (picture.status == Picture::Status::NoMemory) {
    err << "Not enough memory for a " << r.width << "x" << r.height << " picture.\n";
    return 1;
  }
  const bool drawn = picture.status != Picture::Status::NotDrawn && !prompts.shown();
  // Only writing is left: a signal now ends the process at once, and the
  // file being saved is then never committed.
  if (stopSignals) stopSignals->EndAtOnce();
  hooks.Yield();  // a stop that came after the pass's last yield
  if (const int code = StoppedCode(hooks, r, err)) return code;
  if (!drawn) {
    if (!prompts.shown()) err << "Nothing was drawn.\n";
    return 1;
  }
  const std::string failure = picture.status != Picture::Status::Drawn ? "the picture could not be encoded"
                              : toStream ? WriteStream(out ? *out : std::cout, picture.bytes)
                                         : WriteBytes(r.output, picture.bytes, stopSignals);
  if (!failure.empty()) {
    err << "Error Saving File!\n" << (toStream ? "standard output" : r.output) << ": " << failure << "\n";
    return 1;
  }
  return 0;
}

}  // namespace curvella
