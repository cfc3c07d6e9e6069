#pragma once
// The main window's proportional layout. All lengths are in 1/1440 inch
// (15 per pixel); W and H are the window's size. Positions of controls
// inside a frame are relative to that frame.
#include <optional>
#include <string>

#include "base/twips.h"

namespace curvella {

inline constexpr int TopButtonCountForLayout = 5;

struct TwipRect {
  double left = 0, top = 0, width = 0, height = 0;
  double right() const { return left + width; }
  double bottom() const { return top + height; }
  bool operator==(const TwipRect&) const = default;
};

// Sizes of the designed window that the rules keep fixed.
struct FixedSizes {
  double titleTop = 120, titleHeight = 450;
  double menuFrameHeight = 1500;
  double messageLineHeight = 540;
  double scrollBarWidth = 255;
  double drawButtonHeight = 450;
  double settingsFrameHeight = 1575;
  double listLeft = 120, listTop = 720;  // inside the formula panel
  double menuWidth = 5100;               // the tab strip and the File row's eight buttons
  double infoWidth = 3600;               // narrowed when the menu frame is short of room
  double tabsHeight = 480;               // drawing areas start this far below the tab strip's top
  double rulerThickness = 300;
  double areaMargin = 360;
  double topButtonSize = 330;
  double markerSize = 300;
  double colourListLeft = 120, checkLeft = 1300;
  double qualityButtonWidth = 330, sliderLeft = 1300;
  double progressHeight = 240;
  // Two rows of the formula list; the settings frame shows only where the
  // list keeps them.
  double minListHeight = 1000;
};

struct SettingsFrameLayout {
  bool visible = false;
  TwipRect frame;  // in the formula panel
  double colourListWidth = 0, lineWidthLeft = 0, lineWidthWidth = 0;
  double checkHWidth = 0, checkVWidth = 0;
  std::string checkHCaption, checkVCaption;
  TwipRect border;
  double qualityButtonLeft = 0, sliderWidth = 0;
};

struct WindowLayout {
  TwipRect formulaPanel;
  TwipRect equationList, scrollBar, powerIndicator;  // in the panel
  TwipRect titleFrame, titleShape;                   // shape in the title frame
  TwipRect messageLine, messageShape;                // in the panel
  SettingsFrameLayout settings;
  TwipRect drawButton;  // in the panel
  TwipRect menuFrame;
  TwipRect menu, notePad, infoPanel;  // in the menu frame
  bool notePadVisible = false;
  TwipRect drawFrame;
  TwipRect tabStrip, topButtons, drawArea, rulerH, rulerV, centreMarker;  // in the drawing frame
  TwipRect progressBar;
};

inline constexpr double MinLayoutWidth = 8000, MinLayoutHeight = 6000;

// Empty when the window is too small to lay out (under 8000 x 6000); the
// controls then keep their previous places.
std::optional<WindowLayout> LayoutFor(double W, double H, const FixedSizes& fixed = {});

// The resize hook lays out only a window wider than 5000 and taller than
// 2000 whose size changed.
bool ResizeNeedsLayout(double W, double H, double lastW, double lastH);

}  // namespace curvella
