#pragma once
// PNG bytes of a finished picture, encoded for speed: pictures of graphs
// are flat colour and rarely have more than a few dozen colours.
#include <QByteArray>
#include <QImage>
#include <optional>

namespace curvella {

// The same picture with a palette when it is opaque and has at most 256
// colours (one byte a pixel, no filter search: several times faster to
// encode); empty otherwise. Every pixel keeps its colour exactly.
std::optional<QImage> WithExactPalette(const QImage& picture);

// Empty when encoding failed. Takes the picture, so that a large one is
// gone before its palette copy is encoded.
std::optional<QByteArray> EncodePng(QImage picture);

}  // namespace curvella
