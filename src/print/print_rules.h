#pragma once
// The arithmetic of the printed page: paper to preview page, the picture's
// place on the paper, the printer codes. Lengths in twips (1/1440 inch)
// unless named pixels.
#include <array>

#include "base/twips.h"

namespace curvella {

// The preview page is the paper less this in each direction.
inline constexpr double PageMarginTwips = 2000.0;
// Half of 0.5 cm: the picture's shift off centre along the paper's short side.
inline constexpr double PlacementShiftTwips = 283.5;

// "100%", "75%", "50%", "25%" of the page for the drawing area.
inline constexpr std::array<double, 4> SizeFactors{1.0, 0.75, 0.5, 0.25};

struct PaperSize {
  double width = 0;  // twips, as the printer reports it
  double height = 0;
};

struct PagePixels {
  int width = 0;
  int height = 0;
  bool operator==(const PagePixels&) const = default;
};

// The preview page for the paper: landscape takes the long side as width.
// Never smaller than one pixel, even on tiny paper.
PagePixels PreviewPageSize(PaperSize paper, bool landscape);

// The paper's width and height in the chosen orientation.
PaperSize Oriented(PaperSize paper, bool portrait);

// The page's left (or top) edge in a window (or its height) for a scroll
// bar at -10 ... 10: centred at 0; when the page overhangs, each step moves
// it by a tenth of the overhang on one side, so the ends show its edges.
int PageOffset(int window, int page, int scroll);

struct Placement {
  double x = 0;  // twips from the paper's top-left corner
  double y = 0;
  bool operator==(const Placement&) const = default;
};

// The picture (w, h twips) centred on the paper (in its orientation), then
// moved 0.5 cm / 2 towards the top-left along the paper's short side.
Placement PlacePicture(PaperSize orientedPaper, double w, double h, bool portrait);

// Device print-quality code of the quality list's entry: -(index + 1).
constexpr int PrintQualityCode(int listIndex) { return -(listIndex + 1); }
// Dots per inch for a quality code (-1 draft ... -4 high).
int ResolutionOfQuality(int qualityCode);
// Portrait 1, landscape 2.
constexpr int OrientationCode(bool portrait) { return portrait ? 1 : 2; }

}  // namespace curvella
