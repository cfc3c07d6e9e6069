/*
 * Turns one slider's steps into an animated PNG file. The user picks the file first, then the size
 * and rate; the frames are drawn on a copy of the workspace, and the disk is touched only once the
 * whole animation is encoded. Cancelling at any stage therefore ends the command with nothing
 * written.
 */
#include "app/render/animation_export.h"

#include <QApplication>
#include <QDialog>
#include <QProgressDialog>
#include <QSpinBox>
#include <algorithm>
#include <filesystem>

#include "app/render/picture_export.h"
#include "app/render/render_request.h"
#include "base/file_writer.h"
#include "document/file_commands.h"

namespace curvella {

// The dialog has no row for the 2D or 3D choice, so view3D passes through from initial. A starting
// rate outside the range is pulled in: 0 becomes 1 and 250 becomes 100.
std::optional<AnimationRequest> AskAnimation(QWidget* parent, const AnimationRequest& initial) {
  QDialog dialog(parent);
  dialog.setObjectName("AnimationSize");
  dialog.setWindowTitle(AnimationExportTitle);
  auto* width = SideBox("animationWidth", initial.size.width(), &dialog);
  auto* height = SideBox("animationHeight", initial.size.height(), &dialog);
  auto* rate = new QSpinBox(&dialog);
  rate->setObjectName("animationRate");
  rate->setRange(1, MaxFramesPerSecond);
  rate->setSuffix(" per second");
  rate->setValue(std::clamp(initial.framesPerSecond, 1, MaxFramesPerSecond));
  if (!RunSizeDialog(dialog, width, height, {{"&Frames:", rate}})) return std::nullopt;
  return AnimationRequest{QSize(width->value(), height->value()), rate->value(), initial.view3D};
}

bool SaveAnimationAs(const Workspace& ws, std::size_t slider, const AnimationRequest& initial,
                     const std::string& folder, QWidget* parent) {
  Prompts& prompts = ws.prompts;
  const auto name = prompts.SaveFileName(AnimationExportFilter, folder, "png");
  if (!name || name->empty()) return false;
  const QString path = QString::fromStdString(*name);
  AnimationRequest start = initial;
  // Each side is capped by itself, so an oversized area may change its proportions here.
  start.size = initial.size.boundedTo(QSize(MaxRenderSide, MaxRenderSide));
  const auto request = AskAnimation(parent, start);
  if (!request) return false;
  // The ticked boxes as they are, as a frame draws them.
  const auto copy = CopyForPass(ws, request->view3D);
  // CopyForPass fills in the boxes as the area last showed them and leaves the sliders out. The
  // frames need the current texts, which each step rewrites, and the slider list that
  // DrawAnimation indexes.
  copy->equations = ws.equations;
  copy->sliders = ws.sliders;
  QProgressDialog progress("Drawing the frames ...", "Cancel", 0, 1, parent);
  progress.setObjectName("AnimationProgress");
  progress.setWindowTitle(AnimationExportTitle);
  progress.setWindowModality(Qt::ApplicationModal);
  // Shows the bar at once instead of after Qt's default delay.
  progress.setMinimumDuration(0);
  DrawHooks hooks;
  // The total is known only inside DrawAnimation, so the maximum of 1 set above holds until the
  // first frame reports. The drawing blocks this thread; processEvents lets a click on Cancel
  // arrive before wasCanceled is read.
  const auto bytes = DrawAnimation(*copy, slider, *request, hooks, [&progress](int done, int total) {
    progress.setMaximum(total);
    progress.setValue(done);
    QApplication::processEvents();
    return !progress.wasCanceled();
  });
  progress.reset();
  if (!bytes) return false;  // cancelled, or the pass showed why
  // Only a view of the encoded data, so bytes must outlive the write.
  const std::string_view whole(bytes->constData(), static_cast<std::size_t>(bytes->size()));
  const std::error_code error = WriteFileAtomically(std::filesystem::path(path.toStdU16String()), whole);
  if (!error) return true;
  prompts.Message(PictureNotSavedText(path, error.message() + "."), FileErrorTitle, PromptIcon::Warning);
  return false;
}

}  // namespace curvella
