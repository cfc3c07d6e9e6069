/*
 * Saves what a drawing area shows as a picture file, and holds the dialog parts and the workspace
 * copy that the animation export uses as well. SavePictureAs settles the file name and its format
 * before it asks for a size, then draws on a copy and writes the bytes in one go. Failures end in
 * a message that names the path, except where the drawing pass has already shown its own.
 */
#include "app/render/picture_export.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QSpinBox>
#include <filesystem>
#include <memory>

#include "app/render/render_picture.h"
#include "app/render/render_request.h"
#include "app/workspace.h"
#include "base/file_writer.h"
#include "document/file_commands.h"
#include "platform/code_page.h"

namespace curvella {

// The range must be set before the value: a new spin box allows only 0 to 99, so 800 set first
// would be cut to 99.
QSpinBox* SideBox(const char* name, int value, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(name);
  box->setRange(MinRenderSide, MaxRenderSide);
  box->setSuffix(" px");
  box->setValue(value);
  return box;
}

// The dialog owns the rows, so callers read the boxes' values before their dialog goes out of
// scope. Further rows land between the height and the buttons, in the order given.
bool RunSizeDialog(QDialog& dialog, QSpinBox* width, QSpinBox* height,
                   const std::vector<std::pair<QString, QWidget*>>& furtherRows) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* form = new QFormLayout(&dialog);
  form->addRow("&Width:", width);
  form->addRow("&Height:", height);
  for (const auto& [label, widget] : furtherRows) form->addRow(label, widget);
  form->addRow(buttons);
  return dialog.exec() == QDialog::Accepted;
}

// Each field a pass depends on has to be copied by name; one left out keeps the default of a new
// Workspace and the export then differs from the window. The copy is built on the same prompts, so
// faults of the pass reach the user. Sliders are not carried over, and SaveAnimationAs adds them
// itself.
std::unique_ptr<Workspace> CopyForPass(const Workspace& ws, bool view3D) {
  auto copy = std::make_unique<Workspace>(ws.prompts);
  copy->equations = ws.draw.shown.Table(ws.equations, view3D);
  copy->eval = ws.eval;
  copy->view = ws.view;
  copy->modes = ws.modes;
  copy->transform = ws.transform;
  copy->drawAtt = ws.drawAtt;
  copy->pens = ws.pens;
  copy->axis = ws.axis;
  copy->axisAtt = ws.axisAtt;
  copy->range = ws.range;
  copy->zoom = ws.zoom;
  return copy;
}

namespace {

// Paths are shown with the system's own separators and in the code page that the message texts
// use.
std::string Native(const QString& path) { return ToCodePage(QDir::toNativeSeparators(path)); }

}  // namespace

std::string PictureNotSavedText(const QString& path, const std::string& reason) {
  return "The picture could not be saved to " + Native(path) + ":\n" + reason;
}

std::string PictureTypeRefusedText(const QString& path) {
  return "The picture could not be saved to " + Native(path) + ":\nits name must end in .png, .svg or .pdf.";
}

std::optional<QSize> AskPictureSize(QWidget* parent, QSize initial) {
  QDialog dialog(parent);
  dialog.setObjectName("PictureSize");
  dialog.setWindowTitle("Picture Size");
  auto* width = SideBox("pictureWidth", initial.width(), &dialog);
  auto* height = SideBox("pictureHeight", initial.height(), &dialog);
  if (!RunSizeDialog(dialog, width, height)) return std::nullopt;
  return QSize(width->value(), height->value());
}

// Returns true only from the Drawn case, after the write succeeded. Cancelling the file or the
// size dialog returns false without a message.
bool SavePictureAs(const Workspace& ws, bool view3D, QSize areaSize, const std::string& folder, QWidget* parent) {
  Prompts& prompts = ws.prompts;
  const auto name = prompts.SaveFileName(PictureExportFilter, folder, "png");
  if (!name || name->empty()) return false;
  const QString path = QString::fromStdString(*name);
  const auto format = PictureFormatOf(path);
  // PictureFormatOf also knows BMP, which this command does not offer, so such a name is refused
  // like an unknown ending. Checking here spares the user the size dialog for a file that cannot
  // be written.
  if (!format || *format == PictureFormat::Bmp) {
    prompts.Message(PictureTypeRefusedText(path), PictureExportTitle, PromptIcon::Warning);
    return false;
  }
  // Offers the area's own size, with each side capped to the largest one allowed.
  const auto size = AskPictureSize(parent, areaSize.boundedTo(QSize(MaxRenderSide, MaxRenderSide)));
  if (!size) return false;
  const auto copy = CopyForPass(ws, view3D);
  DrawHooks hooks;
  const Picture picture =
      DrawPicture(*copy, {.size = *size, .view3D = view3D, .format = *format, .axesWithoutBoxes = true}, hooks);
  std::string reason;
  // Each case that reaches the message below has set reason. NotDrawn returns at once, since a
  // second message would only repeat the fault.
  switch (picture.status) {
    case Picture::Status::NotDrawn: return false;  // the pass showed why
    case Picture::Status::NoMemory: reason = "there is not enough memory for a picture of that size."; break;
    case Picture::Status::NotEncoded: reason = "the picture could not be encoded."; break;
    case Picture::Status::Drawn: {
      const std::string_view bytes(picture.bytes.constData(), static_cast<std::size_t>(picture.bytes.size()));
      // The path goes over as UTF-16, so names outside the narrow encoding survive the conversion.
      const std::error_code error = WriteFileAtomically(std::filesystem::path(path.toStdU16String()), bytes);
      if (!error) return true;
      reason = error.message() + ".";
    }
  }
  prompts.Message(PictureNotSavedText(path, reason), FileErrorTitle, PromptIcon::Warning);
  return false;
}

}  // namespace curvella
