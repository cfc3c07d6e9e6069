#pragma once
// Print Preview and Print: the preview window, opened anew each time where
// the last one stood, and the print options dialog, kept while the program
// runs.
#include <QByteArray>
#include <QPointer>

#include "app/window/panels/menu_table.h"
#include "print/ui/print_picture.h"

class QDir;
class QWidget;

namespace curvella {

class DialogOpener;
class DrawBox;
class Preview;
class PrinterForm;
class TextDialog;
struct Workspace;

class PrintController {
 public:
  // The windows belong to window; printed pictures come from the area of
  // the current mode.
  PrintController(Workspace& ws, QWidget& window, const QDir& programFolder, DrawBox& area2D, DrawBox& area3D,
                  DialogOpener& opener);

  void Run(MenuCommand command);

 private:
  DrawBox& CurrentArea() const;
  // The current area, drawn anew by the renderer onto the printer.
  PrintPicture AreaPicture();
  void OpenPreview();
  // The preview's own dialogs open centred over it.
  void PlaceOverPreview(QWidget& dialog);

  Workspace& ws_;
  QWidget& window_;
  const QDir& programFolder_;
  DrawBox& area2D_;
  DrawBox& area3D_;
  DialogOpener& opener_;
  PrinterForm* printer_;
  TextDialog* textDialog_;
  QPointer<Preview> preview_;
  QByteArray previewGeometry_;  // of the last preview closed, maximised or not
};

}  // namespace curvella
