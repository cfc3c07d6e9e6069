#pragma once
// "Save Picture As...": what the visible drawing area shows, drawn again at
// a chosen size through the render command's pass into a PNG, an SVG or a
// PDF file.
#include <QSize>
#include <QString>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <memory>

class QDialog;
class QSpinBox;
class QWidget;

namespace curvella {

struct Workspace;

inline constexpr const char* PictureExportFilter = "PNG Pictures (*.png);;SVG Drawings (*.svg);;PDF Documents (*.pdf)";
inline constexpr const char* PictureExportTitle = "Save Picture As";

std::string PictureNotSavedText(const QString& path, const std::string& reason);
std::string PictureTypeRefusedText(const QString& path);

// A spin box for one side of a picture, in pixels.
QSpinBox* SideBox(const char* name, int value, QWidget* parent);
// Lays the sides out, then the further rows, with OK and Cancel below, and
// runs the dialog: true on OK.
bool RunSizeDialog(QDialog& dialog, QSpinBox* width, QSpinBox* height,
                   const std::vector<std::pair<QString, QWidget*>>& furtherRows = {});

// The state a pass reads, copied: an export must not move the window's
// view or pass state. Of the boxes, those the area shows, as drawn there.
std::unique_ptr<Workspace> CopyForPass(const Workspace& ws, bool view3D);

// The size dialog ("PictureSize", spin boxes "pictureWidth" and
// "pictureHeight"); empty when it was cancelled.
std::optional<QSize> AskPictureSize(QWidget* parent, QSize initial);

// The whole command: the file (the file dialog asks before it replaces
// one, as for every save), the size, the pass onto a copy of the window's
// state (the view as it is, the boxes the area shows as the passes drew
// them there, the area of the visible tab) and the write, which either
// replaces the file whole or leaves it as it was. False when nothing was
// written; every fault has been shown through ws.prompts.
// The file dialog opens in folder (the user's pictures).
bool SavePictureAs(const Workspace& ws, bool view3D, QSize areaSize, const std::string& folder, QWidget* parent);

}  // namespace curvella
