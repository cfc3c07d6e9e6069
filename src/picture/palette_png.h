#pragma once
// PNG files of opaque pictures with at most 256 colours (pictures of graphs
// rarely have more than a few dozen), made a band of rows at a time, the
// upper and the lower half on two threads: each band is indexed into
// palette entries and deflated while it is still in the cache.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <optional>

#include "base/thread_starter.h"
#include "picture/drawing_record.h"

namespace curvella {

// Rows in a band of about a megabyte: both halves' bands together fit in
// one huge page.
int BandRowsFor(int width);

// True when a picture of that size is better recorded and painted in bands
// than painted whole while the pass runs: when each half holds more than a
// band. Painting whole overlaps painting with the pass's evaluation, but
// beyond that size a whole picture is many megabytes to fault in, fill and
// read again out of the cache (33 MB at 3840x2160).
bool PaintsInBands(QSize size);

// Both functions give the PNG of a palette picture whose palette lists
// colours as they first appear, the upper half's before the lower half's,
// or nothing when the picture has more than 256 colours or there is no
// memory for it. The lower half goes on a thread start gives, or, when it
// has none, on the calling thread after the upper one, with the same bytes.

// The picture that painting the record's persistent layer onto a white
// picture of that size gives; the whole of it is never made.
std::optional<QByteArray> PaintPalettePng(const DrawingRecord& record, QSize size, int bandRows,
                                          const ThreadStarter& start = StartSystemThread);

// A finished picture (Format_RGB32).
std::optional<QByteArray> EncodePalettePng(const QImage& picture, int bandRows,
                                           const ThreadStarter& start = StartSystemThread);

}  // namespace curvella
