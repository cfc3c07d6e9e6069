#pragma once
// Pictures of many megabytes for the surfaces and for encoding.
#include <QImage>
#include <QSize>

namespace curvella {

// A new image, uninitialised; a large one lies in huge pages where the
// system offers them, since in small pages its first painting takes one
// page fault every 4 KB. Null when there is no memory for it.
QImage LargeImage(QSize size, QImage::Format format);

}  // namespace curvella
