/*
 * Turns paper sizes in twips into the preview page's pixels, its scrolled position and the
 * picture's place on the sheet, without keeping any state.
 */
#include "print/print_rules.h"

#include <algorithm>
#include <cmath>

namespace curvella {

PaperSize Oriented(PaperSize paper, bool portrait) {
  const double longSide = std::max(paper.width, paper.height);
  const double shortSide = std::min(paper.width, paper.height);
  return portrait ? PaperSize{shortSide, longSide} : PaperSize{longSide, shortSide};
}

PagePixels PreviewPageSize(PaperSize paper, bool landscape) {
  const PaperSize p = Oriented(paper, !landscape);
  auto pixels = [](double twips) {
    return std::max(1, static_cast<int>(std::lround((twips - PageMarginTwips) / TwipsPerPixel)));
  };
  return {pixels(p.width), pixels(p.height)};
}

int PageOffset(int window, int page, int scroll) {
  // Window 800, page 1000 and scroll 10 give -100 - 10 * 200 / 20 = -200, which puts the page's
  // far edge flush with the window's.
  const double centred = (window - page) / 2.0;
  const double overhang = std::max(0, page - window);
  return static_cast<int>(std::lround(centred - scroll * overhang / 20.0));
}

Placement PlacePicture(PaperSize orientedPaper, double w, double h, bool portrait) {
  Placement p{(orientedPaper.width - w) / 2.0, (orientedPaper.height - h) / 2.0};
  (portrait ? p.x : p.y) -= PlacementShiftTwips;
  return p;
}

int ResolutionOfQuality(int qualityCode) {
  switch (qualityCode) {
    case -1: return 150;
    case -2: return 300;
    case -4: return 1200;
    // Medium, code -3, lands here, as does a code outside the list.
    default: return 600;
  }
}

}  // namespace curvella
