#pragma once
// A recorded opaque picture painted a band of rows at a time, the upper and
// the lower half on two threads, each band turned into palette entries
// while it is still in the cache. The colour picture is never made whole:
// at 3840x2160 it would be 33 MB to fault in, fill and read again.
#include <QImage>
#include <QSize>
#include <optional>

#include "app/recorded_sheet.h"

namespace curvella {

// Rows in a band of about a megabyte, which stays in the cache while it is
// painted and turned.
int BandRowsFor(int width);

// The picture as a palette picture (Format_Indexed8), each pixel the colour
// painting the record onto a white picture of that size gives. Empty when
// it has more than 256 colours or there is no memory for it. The record's
// overlay is not painted.
std::optional<QImage> PaintPalettePicture(const RecordedSheet& record, QSize size, int bandRows);

}  // namespace curvella
