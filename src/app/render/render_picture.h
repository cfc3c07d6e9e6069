#pragma once
// One picture of a drawing area, drawn by the window's pass and encoded in
// memory: the render command and the window's picture export share it.
#include <QByteArray>
#include <QSize>
#include <QString>
#include <optional>

#include "app/workspace.h"
#include "plot/draw_hooks.h"

namespace curvella {

enum class PictureFormat { Png, Bmp, Svg, Pdf };

// From a file name's suffix, any case; empty for other suffixes.
std::optional<PictureFormat> PictureFormatOf(const QString& path);

struct PictureRequest {
  QSize size;
  bool view3D = false;  // the area that is written
  PictureFormat format = PictureFormat::Png;
  bool transparent = false;  // PNG and SVG without the sheet colour
  // With no box ticked the axes alone, as an area with no graph shows
  // them, instead of the pass's refusal.
  bool axesWithoutBoxes = false;
};

struct Picture {
  enum class Status { Drawn, NoMemory, NotDrawn, NotEncoded } status;
  QByteArray bytes;  // when Drawn
};

// Draws the ticked boxes of ws as the drawing area of that size would,
// painting only the area that is written: vectors straight onto the SVG or
// PDF device. Faults of the pass go to ws.prompts.
Picture DrawPicture(Workspace& ws, const PictureRequest& request, DrawHooks& hooks);

}  // namespace curvella
