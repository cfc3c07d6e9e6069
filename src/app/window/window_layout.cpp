/*
 * Computes the rectangles of the main window's controls from its size and a set of fixed measures,
 * without touching a widget. LayoutFor refuses a size below the minimum, then fills one
 * WindowLayout in three steps whose order matters: the menu frame reads the formula panel, and the
 * drawing frame reads both. The progress bar comes last, from the menu frame and the info panel.
 */
#include "app/window/window_layout.h"

#include <algorithm>

namespace curvella {

namespace {

SettingsFrameLayout SettingsFrame(const TwipRect& messageLine, double p, bool visible, const FixedSizes& f) {
  SettingsFrameLayout s;
  s.visible = visible;
  const double fw = messageLine.width;
  s.frame = {messageLine.left, messageLine.bottom() + 3 * p, fw, s.visible ? f.settingsFrameHeight : 0.0};
  // One percent of the width the list and the line width box share. With the gap of 100 between
  // them they end 150 short of the frame's right edge.
  const double k = (fw - f.colourListLeft - 250) / 100;
  s.colourListWidth = 60 * k;
  s.lineWidthLeft = f.colourListLeft + s.colourListWidth + 100;
  s.lineWidthWidth = 40 * k;
  const double c = (fw - f.checkLeft - 100) / 100;
  s.checkHWidth = 54.5 * c;
  s.checkVWidth = 45.5 * c;
  // With checkLeft at 1300 the short captions apply to frames narrower than 3500.
  const bool narrow = c < 21;
  s.checkHCaption = narrow ? "H" : "Horizontally";
  s.checkVCaption = narrow ? "V" : "Vertically";
  s.border = {TwipsPerPixel, TwipsPerPixel, fw - 2 * TwipsPerPixel, s.frame.height - 2 * TwipsPerPixel};
  s.qualityButtonLeft = s.border.width - 3.5 * f.qualityButtonWidth;
  s.sliderWidth = s.qualityButtonLeft - f.sliderLeft - 100;
  return s;
}

void LayoutFormulaPanel(WindowLayout& L, double w, double h, const FixedSizes& f) {
  TwipRect& panel = L.formulaPanel;
  panel.left = 2 * w;
  panel.top = 2 * f.titleTop + f.titleHeight;
  panel.width = std::min(34 * w, 5000.0);
  // The menu frame stands 1% of H above the bottom and the panel 1% above
  // it; the status bar lies below the client area and takes none of H.
  panel.height = 98 * h - panel.top - f.menuFrameHeight;
  const double p = panel.height / 100;

  TwipRect& list = L.equationList;
  list = {f.listLeft, f.listTop, 0.95 * panel.width - f.listLeft - f.scrollBarWidth, 0};
  // The 11 p are the gaps: 5 above the message line, 3 below it, 2 above the Draw button and 1
  // under it. With default sizes and H = 6000 the panel is 3690 high and 1574.1 remains for the
  // list; the settings would leave -0.9, under 1000, so they hide and the list keeps it all.
  const double listWithoutSettings = panel.height - 11 * p - f.messageLineHeight - list.top - f.drawButtonHeight;
  const bool settingsShown = listWithoutSettings - f.settingsFrameHeight >= f.minListHeight;
  const double settingsHeight = settingsShown ? f.settingsFrameHeight : 0;
  list.height = listWithoutSettings - settingsHeight;
  L.scrollBar = {list.right(), list.top, f.scrollBarWidth, list.height};
  L.powerIndicator = {list.right(), list.top - f.scrollBarWidth, f.scrollBarWidth, f.scrollBarWidth};

  L.titleFrame = {panel.left, f.titleTop, panel.width, f.titleHeight};
  L.titleShape = {list.left, 0, list.width + f.scrollBarWidth, f.titleHeight};

  L.messageLine = {list.left, list.bottom() + 5 * p, list.width + f.scrollBarWidth, f.messageLineHeight};
  const TwipRect& m = L.messageLine;
  L.messageShape = {m.left - 40, m.top - 40, m.width + 100, m.height + 100};

  L.settings = SettingsFrame(m, p, settingsShown, f);
  L.drawButton = {L.settings.frame.left, panel.height - p - f.drawButtonHeight, L.settings.frame.width,
                  f.drawButtonHeight};
}

void LayoutMenuFrame(WindowLayout& L, double W, double w, double h, const FixedSizes& f) {
  TwipRect& menu = L.menuFrame;
  menu = {L.formulaPanel.left, 99 * h - f.menuFrameHeight, W - 4 * w, f.menuFrameHeight};
  L.menu = {0, 0, f.menuWidth, menu.height};
  // The info panel gives way before the menu does. At W = 8000 the menu frame is 7680 wide, so the
  // panel shrinks from 3600 to 2080 and the note pad's width comes out as 0.
  const double infoWidth = std::clamp(menu.width - 250 - f.menuWidth - 250, 0.0, f.infoWidth);
  L.infoPanel = {menu.width - 250 - infoWidth, 0, infoWidth, menu.height};
  L.notePadVisible = W > 11600;
  const double noteLeft = L.menu.right() + 250;
  L.notePad = {noteLeft, 0, std::max(0.0, L.infoPanel.left - 250 - noteLeft), menu.height};
}

void LayoutDrawFrame(WindowLayout& L, double w, const FixedSizes& f) {
  const TwipRect& panel = L.formulaPanel;
  TwipRect& frame = L.drawFrame;
  frame.left = panel.right() + 2 * w;
  frame.top = L.titleFrame.top;
  // Ends flush with the menu frame, whose right edge is 98% of W.
  frame.width = L.menuFrame.right() - frame.left;
  frame.height = panel.bottom() - frame.top;
  L.tabStrip = {0, 0, frame.width, frame.height};
  const double strip = TopButtonCountForLayout * f.topButtonSize;
  L.topButtons = {frame.width - strip - f.areaMargin, 60, strip, f.topButtonSize};
  L.drawArea = {f.areaMargin, f.tabsHeight, frame.width - 2 * f.areaMargin, frame.height - f.tabsHeight - f.areaMargin};
  const TwipRect& a = L.drawArea;
  L.rulerH = {a.left, a.bottom(), a.width, f.rulerThickness};
  L.rulerV = {a.right(), a.top, f.rulerThickness, a.height};
  L.centreMarker = {a.left + (a.width - f.markerSize) / 2, a.top + (a.height - f.markerSize) / 2, f.markerSize,
                    f.markerSize};
}

}  // namespace

std::optional<WindowLayout> LayoutFor(double W, double H, const FixedSizes& f) {
  if (W < MinLayoutWidth || H < MinLayoutHeight) return std::nullopt;
  const double w = W / 100, h = H / 100;
  WindowLayout L;
  LayoutFormulaPanel(L, w, h, f);
  LayoutMenuFrame(L, W, w, h, f);
  LayoutDrawFrame(L, w, f);
  // Placed in window coordinates, hence the menu frame's left is added to the info panel's.
  L.progressBar = {L.menuFrame.left + L.infoPanel.left, H - 700, L.infoPanel.width, f.progressHeight};
  return L;
}

// A looser test than LayoutFor's: 6000 x 3000 passes here but still yields no layout, so the
// caller must handle the empty result.
bool ResizeNeedsLayout(double W, double H, double lastW, double lastH) {
  return W > 5000 && H > 2000 && (W != lastW || H != lastH);
}

}  // namespace curvella
