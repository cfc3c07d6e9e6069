/*
 * Gives each test fresh view state and a fresh surface, draws through InitAxisParam, and offers
 * searches over the calls recorded so far. Calls are not cleared between draws, so a test that
 * draws twice and looks only at the second picture must clear surface.calls itself.
 */
#pragma once
// Draws axis frames on a recording 600 x 400 surface and finds calls.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/recording_surface.h"
#include "support/view_fixture.h"
#include "view/init_axis_param.h"

namespace curvella::testing {

class FrameTest : public ::testing::Test {
 protected:
  ViewFixture t;
  RecordingSurface surface{600, 400};
  AxisSettings& axis = t.axis;
  const ViewState& view = t.view;

  // Zero sizes let the frame take the surface's 600 x 400.
  RulerLayout Draw(bool mode3d = false) {
    float height = 0, width = 0;
    return InitAxisParam(t.viewSlice(), surface, mode3d, height, width);
  }

  std::vector<DrawCall> LinesIn(Colour colour) const {
    std::vector<DrawCall> out;
    for (const auto& c : surface.Of(DrawCall::Line))
      if (c.colour == colour) out.push_back(c);
    return out;
  }

  static bool Near(double a, double b) { return std::fabs(a - b) < 1e-3; }

  // The ends must match in the order they were drawn; a line recorded from the other end is not
  // found.
  bool HasLine(double x1, double y1, double x2, double y2, Colour colour = 0) const {
    for (const auto& c : LinesIn(colour))
      if (Near(c.x1, x1) && Near(c.y1, y1) && Near(c.x2, x2) && Near(c.y2, y2)) return true;
    return false;
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& c : surface.Of(DrawCall::Text)) out.push_back(c.text);
    return out;
  }

  // Returns the first match or null. The pointer leads into surface.calls, so use it before
  // drawing again or clearing the calls.
  const DrawCall* FindText(const std::string& text) const {
    for (const auto& c : surface.calls)
      if (c.kind == DrawCall::Text && c.text == text) return &c;
    return nullptr;
  }
};

}  // namespace curvella::testing
