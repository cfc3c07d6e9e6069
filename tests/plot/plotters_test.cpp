/*
 * Runs the 2D and 3D plotters against a recording surface and checks the dots, lines and polygons
 * they leave there. A test sets styles on the fixture, calls Prepare with the equation and passes
 * Job to one plotter; Quality has to be set before Prepare, which already acts on it. In the 2D
 * curves a dot opens a stroke and lines continue it, so a later dot marks a break. Cancellation is
 * scripted through the hooks by a number of yields.
 */
#include "plot/plotters.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/prepared_slot_fixture.h"

namespace curvella {
namespace {

using testing::DrawCall;
using testing::PreparedSlotFixture;

// The default view: x and y from -5 to 5, 33.6 pixels per unit, centre (300, 200).
double Px(double x) { return 300 + x * 33.6; }

// Quality 1 means one step across the whole view, so two samples: the first gives the dot and the
// second the line from pixel 132 to pixel 468. The progress text must be back at 0% once the plot
// has ended.
TEST(PlotExplicit2D, QualityOneDrawsOneLine) {
  PreparedSlotFixture f;
  f.Style2D().Quality = 1;
  f.Prepare("y=x/2");
  PlotExplicit2D(f.Job());
  ASSERT_EQ(f.surface.calls.size(), 2u);
  EXPECT_EQ(f.surface.calls[0].kind, DrawCall::Dot);
  EXPECT_EQ(f.surface.calls[1].kind, DrawCall::Line);
  EXPECT_DOUBLE_EQ(f.surface.calls[1].x1, Px(-5));
  EXPECT_DOUBLE_EQ(f.surface.calls[1].x2, Px(5));
  EXPECT_EQ(f.draw.progress.Digital, "0%");
}

// A line may end at x = 0 but must not have its ends on opposite sides of it, since that would
// join the two branches of 1/x.
TEST(PlotExplicit2D, AsymptotesAndFailingSamplesBreakTheLine) {
  PreparedSlotFixture f;
  f.Prepare("y=1/x");
  PlotExplicit2D(f.Job());
  for (const DrawCall& c : f.surface.Of(DrawCall::Line))
    EXPECT_FALSE(std::min(c.x1, c.x2) < Px(0) && std::max(c.x1, c.x2) > Px(0)) << c.x1 << " " << c.x2;

  // The samples left of zero fail for log(x), so the stroke must open with a dot at the first
  // sample that succeeds, not with a line from a failed one.
  PreparedSlotFixture log;
  log.Prepare("y=log(x)");
  PlotExplicit2D(log.Job());
  ASSERT_GT(log.surface.calls.size(), 2u);
  EXPECT_EQ(log.surface.calls[0].kind, DrawCall::Dot);
  EXPECT_GT(log.surface.calls[0].x1, Px(0));
  EXPECT_EQ(log.surface.calls[1].kind, DrawCall::Line);
}

// The two cases stop at different stages. Quality 0 leaves dc empty after Prepare, so there is no
// job to plot, while -5 is prepared normally and the plotter itself draws nothing.
TEST(PlotExplicit2D, ZeroOrNegativeQuality) {
  PreparedSlotFixture zero;
  zero.Style2D().Quality = 0;
  zero.Prepare("y=x");
  EXPECT_FALSE(zero.dc.has_value());
  PreparedSlotFixture negative;
  negative.Style2D().Quality = -5;
  negative.Prepare("y=x");
  PlotExplicit2D(negative.Job());
  EXPECT_TRUE(negative.surface.calls.empty());
}

// The limit of 30 calls is far below the thousand steps asked for, and a cancelled plot must still
// reset its progress text.
TEST(PlotExplicit2D, CancelStopsAfterTheCurrentSample) {
  PreparedSlotFixture f;
  f.Style2D().Quality = 1000;
  f.hooks.cancelAfterYields = 1;
  f.Prepare("y=x");
  PlotExplicit2D(f.Job());
  EXPECT_LT(f.surface.calls.size(), 30u);
  EXPECT_EQ(f.draw.progress.Digital, "0%");
}

// Pixel row 200 is y = 0. The product is negative when the ends lie strictly on opposite sides; an
// end exactly on the row gives 0 and does not count.
bool CrossesTheXAxis(const DrawCall& c) { return (c.y1 - 200) * (c.y2 - 200) < 0; }
// A join of the upper and the lower arc, not a step along one of them.
bool JoinsTheArcs(const DrawCall& c) {
  // Ten pixels are about 0.3 units, so a short step that merely passes the axis is not taken for a
  // join.
  return CrossesTheXAxis(c) && std::min(std::fabs(c.y1 - 200), std::fabs(c.y2 - 200)) > 10;
}

// The circle meets the x axis at -3 and 3, pixels 199.2 and 400.8. With the vertical scan off no
// line may close the gap between the arcs there; with both scans on, at least one crossing line
// must end within 3 pixels of each point.
TEST(PlotImplicit2D, OneScanLeavesTheCircleOpenBothCloseIt) {
  PreparedSlotFixture h;
  h.modes.ScanVertically = false;
  h.Prepare("x^(2)+y^(2)=9");
  PlotImplicit2D(h.Job());
  const auto lines = h.surface.Of(DrawCall::Line);
  ASSERT_GT(lines.size(), 50u);
  for (const DrawCall& c : lines) EXPECT_FALSE(JoinsTheArcs(c));

  PreparedSlotFixture both;
  both.Prepare("x^(2)+y^(2)=9");
  PlotImplicit2D(both.Job());
  int left = 0, right = 0;
  for (const DrawCall& c : both.surface.Of(DrawCall::Line)) {
    left += CrossesTheXAxis(c) && std::fabs(c.x2 - Px(-3)) < 3;
    right += CrossesTheXAxis(c) && std::fabs(c.x2 - Px(3)) < 3;
  }
  EXPECT_GE(left, 1);
  EXPECT_GE(right, 1);
}

TEST(PlotImplicit2D, AdvancedLineAndNoScans) {
  PreparedSlotFixture f;
  f.Prepare("y=x");
  PlotImplicit2D(f.Job());
  const auto lines = f.surface.Of(DrawCall::Line);
  ASSERT_GT(lines.size(), 150u);
  // Pixel y grows downwards, so on y = x the offsets from the centre have opposite signs. The
  // tolerance is 1.5 pixels because the implicit plotter searches for its points.
  for (const DrawCall& c : lines) EXPECT_NEAR(c.x2 - 300, -(c.y2 - 200), 1.5);

  PreparedSlotFixture none;
  none.modes.ScanHorizontally = none.modes.ScanVertically = false;
  none.Prepare("y=x");
  PlotImplicit2D(none.Job());
  EXPECT_TRUE(none.surface.calls.empty());
}

// Five points give four calls: (0,0) a dot, (1,1) and (2,0) lines, (9,9) nothing as it is outside
// the view, and (3,3) a new dot.
TEST(PlotTable, JoinsThePointsInListOrder) {
  PreparedSlotFixture f;
  f.Slot().EqType = EqTable;
  f.Slot().Points = {{0, 0}, {1, 1}, {2, 0}, {9, 9}, {3, 3}};
  f.Style2D().DrawMode = DrawLines;
  f.Prepare("");
  PlotTable(f.Job());
  const auto& c = f.surface.calls;
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0].kind, DrawCall::Dot);
  EXPECT_EQ(c[1].kind, DrawCall::Line);
  EXPECT_EQ(c[2].kind, DrawCall::Line);
  EXPECT_DOUBLE_EQ(c[2].x2, Px(2));
  EXPECT_EQ(c[3].kind, DrawCall::Dot);  // after the point outside the view
}

int Quads(const PreparedSlotFixture& f) { return static_cast<int>(f.surface.Of(DrawCall::Polygon).size()); }

// Quality 10 makes 10 by 10 cells from 11 by 11 samples, hence 100 polygons or 121 dots. The pole
// at the origin spoils one sample, which four cells share, so 96 remain.
TEST(PlotSurface3D, MeshCellsHolesAndPoints) {
  PreparedSlotFixture f;
  f.Style3D().DrawMode = DrawPolyLine;
  f.Prepare("z=(x^(2)+y^(2))/10", true);
  PlotSurface3D(f.Job());
  ASSERT_EQ(Quads(f), 100);
  for (const DrawCall& q : f.surface.Of(DrawCall::Polygon)) {
    EXPECT_TRUE(q.filled);
    EXPECT_EQ(q.outline, 0u);
  }

  PreparedSlotFixture hole;
  hole.Style3D().DrawMode = DrawPolygons;
  hole.Prepare("z=1/(x^(2)+y^(2))", true);
  PlotSurface3D(hole.Job());
  EXPECT_EQ(Quads(hole), 96);

  PreparedSlotFixture dots;
  dots.Style3D().DrawMode = DrawPoints;
  dots.Prepare("z=x", true);
  PlotSurface3D(dots.Job());
  EXPECT_EQ(dots.surface.Of(DrawCall::Dot).size(), 121u);
  EXPECT_EQ(Quads(dots), 0);
}

// Three yields end the plot early, but a row already begun is completed, so the count stays a
// multiple of 40.
TEST(PlotSurface3D, CancelEndsAfterTheCurrentRow) {
  PreparedSlotFixture f;
  f.Style3D().DrawMode = DrawPolygons;
  f.Style3D().Quality = 40;
  f.hooks.cancelAfterYields = 3;
  f.Prepare("z=x*y/10", true);
  PlotSurface3D(f.Job());
  EXPECT_GT(Quads(f), 0);
  EXPECT_LT(Quads(f), 40 * 40);
  EXPECT_EQ(Quads(f) % 40, 0);  // whole rows only
}

// Unlike the explicit surface, this plotter must stop inside a row, because a row of 41 samples is
// slow when each one needs a search.
TEST(PlotImplicit3D, CancelEndsWithinTheRow) {
  PreparedSlotFixture f;
  f.Style3D().Quality = 40;
  f.hooks.cancelAfterYields = 5;  // each sample yields
  f.Prepare("x^(2)+y^(2)+z^(2)=16", true);
  PlotImplicit3D(f.Job());
  EXPECT_LT(f.hooks.yields, 41);  // fewer than one row of samples
}

// A sphere has two z values over a point and none outside its rim, so the cell count is only
// bounded. The plane has one value everywhere, so there the implicit plotter must fill as many
// cells as the explicit one.
TEST(PlotImplicit3D, SphereShowsItsLowerHalfWithHoles) {
  PreparedSlotFixture f;
  f.Style3D().DrawMode = DrawPolygons;
  f.Prepare("x^(2)+y^(2)+z^(2)=16", true);
  PlotImplicit3D(f.Job());
  EXPECT_GT(Quads(f), 20);
  EXPECT_LT(Quads(f), 100);
  PreparedSlotFixture plane;
  plane.Style3D().DrawMode = DrawPolygons;
  plane.Prepare("z=(x+y)/2", true);
  plane.modes.Mode3D = CalcMode::Advanced;
  PlotImplicit3D(plane.Job());
  PreparedSlotFixture surface;
  surface.Style3D().DrawMode = DrawPolygons;
  surface.Prepare("z=(x+y)/2", true);
  PlotSurface3D(surface.Job());
  EXPECT_EQ(Quads(plane), Quads(surface));
}

}  // namespace
}  // namespace curvella
