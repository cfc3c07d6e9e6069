#pragma once
// A recorded opaque picture painted into a PNG a band of rows at a time,
// the upper and the lower half on two threads, each band turned into
// palette entries and deflated while it is still in the cache. No picture
// of the whole is ever made: at 3840x2160 it would be 33 MB to fault in,
// fill and read again.
#include <QByteArray>
#include <QSize>
#include <optional>

#include "app/recorded_sheet.h"

namespace curvella {

// Rows in a band of about a megabyte: both halves' bands together fit in
// one huge page.
int BandRowsFor(int width);

// The PNG of a palette picture whose every pixel has the colour painting
// the record's persistent layer onto a white picture of that size gives;
// its palette lists colours as they first appear, the upper half's before
// the lower half's. Empty when the picture has more than 256 colours, or
// when there is no memory for it.
std::optional<QByteArray> PaintPalettePng(const RecordedSheet& record, QSize size, int bandRows);

}  // namespace curvella
