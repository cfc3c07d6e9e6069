/*
 * Opens the print preview and the print options dialog and supplies the picture to be printed. The
 * printer form fetches its picture through a source callback, which gives the preview's page while
 * isPreview is set and a preview exists, and otherwise the current drawing area. The preview in
 * turn calls back here for the paper, the pen width, label texts and printing. The isPreview flag
 * ties the two together, so it must be right before the printer form is opened.
 */
#include "app/window/controllers/print_controller.h"

#include <QDir>
#include <QScreen>

#include "app/window/dialog_opener.h"
#include "app/window/draw_box.h"
#include "app/workspace.h"
#include "platform/choosers.h"
#include "plot/draw_hooks.h"
#include "print/page_drawing.h"
#include "print/preview_window_rect.h"
#include "print/ui/preview.h"
#include "print/ui/printer_form.h"
#include "print/ui/text_dialog.h"

namespace curvella {

PrintController::PrintController(Workspace& ws, QWidget& window, const QDir& programFolder, DrawBox& area2D,
                                 DrawBox& area3D, DialogOpener& opener)
    : ws_(ws),
      window_(window),
      programFolder_(programFolder),
      area2D_(area2D),
      area3D_(area3D),
      opener_(opener),
      printer_(new PrinterForm(ws.prompts, &window)),
      textDialog_(new TextDialog(QtChoosers(), &window)) {
  printer_->setPdfFolder(programFolder.absolutePath());
  printer_->setSource([this] {
    if (printer_->isPreview && preview_) return preview_->PrintedPage();
    return AreaPicture();
  });
}

// The size is fixed now, but the drawing happens when the returned function is called, and the
// view and pen width are read then.
PrintPicture PrintController::AreaPicture() {
  const Surface& area = CurrentArea().surface();
  return {QSize(area.Width(), area.Height()), [this](Surface& paper) {
            // The area drawn again as the preview draws its page at 100%.
            DrawHooks hooks;
            DrawPassState pass;
            Faults faults;
            DrawPrintPage(ws_.viewSlice(), ws_.plotSlice(), paper, 1.0, CurrentArea().surface().PenWidth(), pass, hooks,
                          faults);
          }};
}

DrawBox& PrintController::CurrentArea() const { return ws_.view.View3D ? area3D_ : area2D_; }

void PrintController::PlaceOverPreview(QWidget& dialog) {
  if (!preview_) return;
  const QPoint centre = preview_->frameGeometry().center();
  // The centre less half the dialog's size gives its top-left corner: a 400 by 300 dialog around
  // (800, 500) goes to (600, 350).
  opener_.Place(dialog, [centre](QSize size) { return centre - QPoint(size.width() / 2, size.height() / 2); });
}

void PrintController::OpenPreview() {
  // Closed before the new one is built, so that its closing handler can store previewGeometry_
  // before it is read below.
  if (preview_) preview_->close();
  PreviewContext context;
  PrinterForm* printer = printer_;
  TextDialog* textDialog = textDialog_;
  context.paper = [printer] { return printer->SelectedPaper(); };
  context.mainPenWidth = [this] { return CurrentArea().surface().PenWidth(); };
  context.askText = [this, textDialog](const LabelText& initial) {
    PlaceOverPreview(*textDialog);
    return AskLabelText(*textDialog, initial);
  };
  context.print = [this, printer](bool portrait) {
    // exec blocks until the dialog closes, so the flag holds for the whole run and the source
    // callback picks the preview's page.
    printer->isPreview = true;
    printer->setPortrait(portrait);
    PlaceOverPreview(*printer);
    printer->exec();
    printer->isPreview = false;
  };
  context.pictureFolder = programFolder_.filePath("ScreenShots");
  preview_ = new Preview(ws_.viewSlice(), ws_.plotSlice(), ws_.prompts, std::move(context), &window_);
  preview_->setWindowFlag(Qt::Window);
  Preview* preview = preview_;
  // Captures this very preview, since preview_ may point to a newer one later.
  QObject::connect(preview, &Preview::closing, preview,
                   [this, preview] { previewGeometry_ = preview->saveGeometry(); });
  // The first preview, or a geometry that cannot be restored, falls through to the default
  // placement.
  if (!previewGeometry_.isEmpty() && preview->restoreGeometry(previewGeometry_)) {
    preview->show();
    return;
  }
  // Maximised where a window manager can, and a window of its own size
  // when restored or where none can maximise it.
  const QRect free = window_.screen()->availableGeometry();
  const ScreenRect normal = PreviewNormalRect({free.x(), free.y(), free.width(), free.height()});
  preview->setGeometry(normal.left, normal.top, normal.width, normal.height);
  preview->showMaximized();
}

void PrintController::Run(MenuCommand command) {
  switch (command) {
    case MenuCommand::PrintPreview: OpenPreview(); break;
    case MenuCommand::Print:
      printer_->isPreview = false;
      opener_.FromMenuButton(*printer_, command);
      break;
    default: break;
  }
}

}  // namespace curvella
