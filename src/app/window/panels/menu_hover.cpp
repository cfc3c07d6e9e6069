/*
 * Works out button looks and the hint from pointer events, on plain structs that the caller then
 * copies to its widgets. At most one menu button is hot, and it gets its normal look back before
 * another takes over. A tool button whose tool is on stays pressed and never becomes hot, which is
 * why the hint is tracked apart from the hot button.
 */
#include "app/window/panels/menu_hover.h"

namespace curvella {

namespace {

// An empty toolActive counts as no tool being on.
bool KeepsPressed(int button, const ToolActiveFn& toolActive) {
  return IsToolButton(button) && toolActive && toolActive(button);
}

}  // namespace

void MenuButtonHover(MenuButtonsState& s, int button, const ToolActiveFn& toolActive) {
  if (button < 0 || button >= MenuButtonCount) return;
  // Comes before the hot test so that the hint also returns when the button is already hot.
  // HintShown is one higher than the index: button 14 gives 15.
  if (s.HintShown != button + 1) {
    s.Hint = std::string(MenuButtons[button].hint);
    s.HintShown = button + 1;
  }
  if (s.HotMenuButton == button) return;
  RestoreHotMenuButton(s, toolActive);
  // RestoreHotMenuButton forgets the hint; this button's hint stays.
  s.Hint = std::string(MenuButtons[button].hint);
  s.HintShown = button + 1;
  if (KeepsPressed(button, toolActive)) return;
  s.Look[button] = ButtonLook::Hover;
  s.HotMenuButton = button;
}

void RestoreHotMenuButton(MenuButtonsState& s, const ToolActiveFn& toolActive) {
  if (s.HotMenuButton == -1) return;
  s.Hint.clear();
  s.HintShown = 0;
  if (!KeepsPressed(s.HotMenuButton, toolActive)) s.Look[s.HotMenuButton] = ButtonLook::Normal;
  s.HotMenuButton = -1;
}

void MenuButtonLeft(MenuButtonsState& s, int button, const ToolActiveFn& toolActive) {
  if (s.HotMenuButton == button) RestoreHotMenuButton(s, toolActive);
  // Reached with a match by an active tool button, which was never hot and so kept its hint.
  if (s.HintShown != button + 1) return;
  s.Hint.clear();
  s.HintShown = 0;
}

void MenuButtonDown(MenuButtonsState& s, int button) {
  if (button >= 0 && button < MenuButtonCount) s.Look[button] = ButtonLook::Pressed;
}

void MenuButtonUp(MenuButtonsState& s, int button, const ToolActiveFn& toolActive) {
  if (button < 0 || button >= MenuButtonCount) return;
  // The click that follows switches an idle tool on: keep it pressed.
  if (IsToolButton(button) && !(toolActive && toolActive(button))) return;
  s.Look[button] = button <= LastIconFileButton ? ButtonLook::Normal : ButtonLook::Hover;
}

void ReleaseIdleToolButtons(MenuButtonsState& s, const ToolActiveFn& toolActive) {
  for (int b : {14, 15, 21, 22}) {
    if (s.Look[b] != ButtonLook::Pressed || KeepsPressed(b, toolActive)) continue;
    s.Look[b] = s.HotMenuButton == b ? ButtonLook::Hover : ButtonLook::Normal;
  }
}

void TopButtonHover(TopButtonsState& s, int button, bool windowZoomPending) {
  if (button < 0 || button >= TopButtonCount) return;
  if (s.Last != button) s.Look[s.Last] = ButtonLook::Normal;
  s.Look[button] = ButtonLook::Hover;
  // With button 2 hovered and its zoom pending, Last becomes 0; hovering 1 next resets 0 and
  // leaves 2 highlighted.
  s.Last = button;
  // The window-zoom button keeps its look while its request is pending.
  if (windowZoomPending && s.Last == 2) s.Last = 0;
}

void TopButtonsLeft(TopButtonsState& s) { s.Look[s.Last] = ButtonLook::Normal; }

}  // namespace curvella
