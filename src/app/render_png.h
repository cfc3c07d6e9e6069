#pragma once
// PNG bytes of a finished picture, encoded for speed: pictures of graphs
// are flat colour and rarely have more than a few dozen colours.
#include <QByteArray>
#include <QImage>
#include <optional>

namespace curvella {

// Turns the picture into one with a palette, in its own memory, when it is
// opaque and has at most 256 colours (one byte a pixel, no filter search:
// several times faster to encode); every pixel keeps its colour exactly.
// False, and the picture unchanged, otherwise.
bool ToExactPalette(QImage& picture);

// A palette picture (Format_Indexed8, opaque colours) encoded directly:
// no filter search, run-length deflate, the halves of the rows at once.
// Empty when encoding failed.
std::optional<QByteArray> EncodePalettePng(const QImage& indexed);

// Empty when encoding failed. Takes the picture, so that a large one is
// gone before its palette copy is encoded.
std::optional<QByteArray> EncodePng(QImage picture);

}  // namespace curvella
