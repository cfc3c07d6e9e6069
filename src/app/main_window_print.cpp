// Print Preview and Print of the menu: the preview window, opened anew each
// time, and the print options dialog, kept while the program runs.
#include <QPointer>
#include <memory>

#include "app/draw_box.h"
#include "app/main_window.h"
#include "document/ui/formula_list.h"
#include "platform/choosers.h"
#include "print/preview.h"
#include "print/printer_form.h"
#include "print/text_dialog.h"

namespace curvella {

namespace {

// Numbers carried by menuCommandRequested; FileCommand and SettingsMenuCommand let them pass.
constexpr int PrintPreviewButton = 12;
constexpr int PrintButton = 13;

}  // namespace

void MainWindow::WirePrint() {
  auto* printer = new PrinterForm(workspace_->prompts, this);
  auto* textDialog = new TextDialog(QtChoosers(), this);
  // The QPointer becomes null once the preview window is deleted. Sharing it lets the picture
  // source below see the window that openPreview puts there later.
  auto preview = std::make_shared<QPointer<Preview>>();
  printer->setPdfFolder(programFolder_.absolutePath());
  printer->setSource([this, printer, preview] {
    // The preview page is printed only while isPreview is set and the window still exists;
    // otherwise the drawing of the current 2D or 3D view is used.
    if (printer->isPreview && *preview) return (*preview)->page().Composite();
    return drawBox(workspace_->view.View3D)->surface().Composite();
  });

  auto openPreview = [this, printer, textDialog, preview] {
    if (*preview) (*preview)->close();
    PreviewContext context;
    context.paper = [printer] { return printer->SelectedPaper(); };
    context.mainPenWidth = [this] { return drawBox(workspace_->view.View3D)->surface().PenWidth(); };
    context.askText = [textDialog](const LabelText& initial) { return AskLabelText(*textDialog, initial); };
    context.print = [printer](bool portrait) {
      // exec() returns only when the dialog closes, so the flag holds for the whole printing and
      // is dropped afterwards.
      printer->isPreview = true;
      printer->setPortrait(portrait);
      printer->exec();
      printer->isPreview = false;
    };
    context.collectFormulaText = [this] { formulaList_->CollectFormulaText(); };
    context.pictureFolder = programFolder_.filePath("ScreenShots");
    *preview = new Preview(*workspace_, std::move(context), this);
    (*preview)->setWindowFlag(Qt::Window);
    (*preview)->showMaximized();
  };

  connect(this, &MainWindow::menuCommandRequested, this, [this, printer, openPreview](int button) {
    if (button == PrintPreviewButton) openPreview();
    if (button == PrintButton) {
      // Print from the menu takes the main drawing, even while a preview is open.
      printer->isPreview = false;
      OpenFromMenuButton(*printer, PrintButton);
    }
  });
}

}  // namespace curvella
