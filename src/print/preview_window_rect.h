#pragma once
// Where the print preview window stands when it is not maximised, in
// screen pixels.

namespace curvella {

struct ScreenRect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const ScreenRect&) const = default;
};

// Four fifths of the screen's free part each way, centred on it: room for
// the page and its menus, and still a window once restored from maximised.
ScreenRect PreviewNormalRect(const ScreenRect& available);

}  // namespace curvella
