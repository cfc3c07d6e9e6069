#pragma once
// Which menu button looks hot, pressed or normal, and the hint line; and
// the highlighted top button. Plain state so the rules can be tested
// without a window.
#include <array>
#include <functional>
#include <string>

#include "app/window/panels/menu_table.h"

namespace curvella {

enum class ButtonLook { Normal, Hover, Pressed };

// True while the tool of a tool button (14, 15, 21, 22) is on.
using ToolActiveFn = std::function<bool(int button)>;

struct MenuButtonsState {
  int HotMenuButton = -1;
  int HintShown = 0;  // button + 1, 0 for none
  std::string Hint;
  std::array<ButtonLook, MenuButtonCount> Look{};
};

void MenuButtonHover(MenuButtonsState& s, int button, const ToolActiveFn& toolActive);
void RestoreHotMenuButton(MenuButtonsState& s, const ToolActiveFn& toolActive);
// The pointer left the button: its hover picture and its hint go, also
// when its active tool keeps it pressed.
void MenuButtonLeft(MenuButtonsState& s, int button, const ToolActiveFn& toolActive);
void MenuButtonDown(MenuButtonsState& s, int button);
void MenuButtonUp(MenuButtonsState& s, int button, const ToolActiveFn& toolActive);
// Tool buttons left pressed while their tool is off (refused, switched off
// by another tool or finished) go back to their hover or normal picture.
void ReleaseIdleToolButtons(MenuButtonsState& s, const ToolActiveFn& toolActive);

struct TopButtonsState {
  int Last = 0;
  std::array<ButtonLook, TopButtonCount> Look{};
};

void TopButtonHover(TopButtonsState& s, int button, bool windowZoomPending);
// The pointer left the buttons for the strip, the window or the area.
void TopButtonsLeft(TopButtonsState& s);

}  // namespace curvella
