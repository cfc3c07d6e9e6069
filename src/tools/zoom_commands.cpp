/*
 * Changes the zoom scale and sets up the rectangles and flags from which the timer ticks play the
 * animation. ZoomIn, ZoomOut and WindowZoom write the new ZoomScale straight away, so the ticks
 * work from a view that is already zoomed. ZoomIn and WindowZoom first keep the old scale in
 * PrevZoomScale, which Timer1Tick and CentreOnBox read. WindowZoomButton zooms onto a visible band
 * or arms the zoom for later.
 */
#include "tools/zoom_commands.h"

#include <cmath>

#include "base/numbers.h"
#include "plot/draw_driver.h"
#include "view/init_axis_param.h"
#include "view/mapping.h"
#include "view/view_center.h"
#include "view/view_number.h"

namespace curvella {

namespace {

// Outer zoom-out shape margin: 0.1 cm at 38 pixels per centimetre, each side.
constexpr double OuterMargin = 3.8;

// A blink, growth or shrinking under way is ended, so that its ticks do not move the rectangles
// the new command is about to place.
void StopForZoom(ZoomState& zoom, DrawPassState& draw) {
  draw.StopDrawing = true;
  ZoomAnimation& a = zoom.animation;
  a.Timer1 = a.Timer2 = a.Timer3 = false;
}

void StartBlink(ZoomAnimation& a, BlinkNext next) {
  // The last blink tick reads this tag to choose between Timer1 and Timer3.
  a.Timer2Tag = next;
  a.Timer2 = true;
}

std::string CentreText(const ViewState& view, double sum) {
  const auto rounded = RoundToView(view, sum);
  return GeneralNumberText(rounded ? *rounded : sum);
}

// Moves the view centre onto the box centre (mx, my), at the zoom before
// the change.
void CentreOnBox(const ViewState& v, AxisSettings& axis, double mx, double my) {
  const WorldPoint3 c = ViewCenterOf(axis);
  const double zoom = v.PrevZoomScale;
  const double dx = mx - v.CenterPixelX, dy = my - v.CenterPixelY;
  if (!v.View3D) {
    // Pixels over pixels per division give divisions, and scale times unit turns those into world
    // units: 80 pixels at 40 a division, scale 1 and unit 0.5, move the centre by 1.
    axis.centerX = CentreText(v, c.x + dx / v.DivPixelsX * zoom * v.UnitX);
    // Subtracted because pixel rows count downwards while world y grows upwards.
    axis.centerY = CentreText(v, c.y - dy / v.DivPixelsY * zoom * v.UnitY);
    return;
  }
  // Along the simple model's 45 degree x axis, whichever model is shown.
  const double a = StoredPi / 4;
  // A point on the screen cannot fix three coordinates, so centerZ stays as it is. The vertical
  // offset is taken as travel along the slanted x axis, and the sideways part of that travel is
  // made up in y: for dx 0 and dy 10, X is about 14.1 and y moves by 10 pixels' worth.
  const double X = dy / std::sin(a);
  axis.centerX = CentreText(v, c.x + X * zoom * v.UnitX / v.DivPixelsX);
  axis.centerY = CentreText(v, c.y + (dx + std::cos(a) * X) * zoom * v.UnitY / v.DivPixelsY);
}

}  // namespace

double ZoomAspect(const ViewState& view) { return view.View3D ? 1.0 : view.HalfAxisX / view.HalfAxisY; }

ShapeRect& CurrentZoomBox(const ViewState& view, ZoomState& zoom) {
  return view.View3D ? zoom.ZoomBox3D : zoom.ZoomBox;
}

void ZoomIn(ViewSlice s, DrawPassState& draw) {
  StopForZoom(s.zoom, draw);
  ViewState& v = s.view;
  ZoomAnimation& a = s.zoom.animation;
  const double aspect = ZoomAspect(v);
  // Timer1Tick works out the same height from the two scales on its first tick, so the rectangle
  // does not jump when the blink turns into growth.
  const double height = 2 * v.HalfAxisY / v.ZoomInFactor;
  a.Inner = CentredRect(v.CenterPixelX, v.CenterPixelY, aspect * height, height);
  const double ow = aspect * height + 7, oh = height + 7;
  a.Outer = {v.CenterPixelX - ow / 2 - 1, v.CenterPixelY - oh / 2, ow, oh, true};
  StartBlink(a, BlinkNext::Grow);
  // Must come before the next line overwrites the old scale.
  v.PrevZoomScale = v.ZoomScale;
  v.ZoomScale = v.ZoomScale / v.ZoomInFactor;
}

void ZoomOut(ViewSlice s, DrawPassState& draw) {
  StopForZoom(s.zoom, draw);
  ViewState& v = s.view;
  ZoomAnimation& a = s.zoom.animation;
  const double aspect = ZoomAspect(v);
  // The full sheet, which is also the size Timer3Tick starts from.
  const double height = 2 * v.HalfAxisY;
  a.Inner = CentredRect(v.CenterPixelX, v.CenterPixelY, aspect * height, height);
  a.Outer = CentredRect(v.CenterPixelX, v.CenterPixelY, aspect * height + 2 * OuterMargin, height + 2 * OuterMargin);
  StartBlink(a, BlinkNext::Shrink);
  v.ZoomScale = v.ZoomScale * v.ZoomOutFactor;
}

WindowZoomPress WindowZoomButton(ViewSlice s, const DragRectangle& drag, Faults& faults) {
  const ShapeRect& band = CurrentZoomBox(s.view, s.zoom);
  // Sizes count to a tenth of a pixel, so a band 0.04 wide is no selection.
  const auto tenths = [](double v) { return RoundHalfEven(v * 10) / 10; };
  if (tenths(band.Width) == 0 || tenths(band.Height) == 0) {
    faults.push_back({"You must first select a section of graph by draging mouse while pressing its left button.",
                      "Curvella", PromptIcon::None});
    return WindowZoomPress::NoSelection;
  }
  if (band.Visible) {
    WindowZoom(s, drag);
    return WindowZoomPress::Zoomed;
  }
  // The band has a size but is hidden: only this flag is set, and scale and centre stay as they
  // are.
  s.zoom.WindowZoomPending = true;
  return WindowZoomPress::Armed;
}

bool WindowZoom(ViewSlice s, const DragRectangle& drag) {
  ShapeRect& band = CurrentZoomBox(s.view, s.zoom);
  if (!band.Visible) return false;
  // The band is used up here, so another press finds no selection; the rest works from drag alone.
  band = {band.Left, band.Top, 0, 0, false};
  const DragRectangle& d = drag;
  const double mx = d.DownX + (d.UpX - d.DownX) / 2;
  const double my = d.DownY + (d.UpY - d.DownY) / 2;
  const double w = std::abs(d.DownX - d.UpX), h = std::abs(d.DownY - d.UpY);
  const double aspect = ZoomAspect(s.view);
  // The larger candidate makes a box of the sheet's proportions that holds the whole drag: at
  // aspect 1.5, a drag of 300 by 100 gives height 200 and a box of 300 by 200.
  const double height = w / aspect > h ? w / aspect : h;

  ViewState& v = s.view;
  ZoomAnimation& a = s.zoom.animation;
  // The box's share of the full height: 100 pixels with HalfAxisY 200 give 0.25, so ZoomScale
  // falls to a quarter.
  const double ratio = height / v.HalfAxisY / 2;
  a.Timer2Tag = BlinkNext::Grow;
  v.PrevZoomScale = v.ZoomScale;
  v.ZoomScale = ratio * v.ZoomScale;
  a.Timer4 = true;

  a.Inner = CentredRect(mx, my, aspect * height, height);
  a.Outer = {a.Inner.Left - 4, a.Inner.Top - 4, a.Inner.Width + 7, a.Inner.Height + 7, true};
  // Needs PrevZoomScale set above, because the drag was measured at the old scale.
  CentreOnBox(v, s.axis, mx, my);
  return true;
}

void ClearCommand(ViewSlice s, const DrawAreas& areas, bool tab3D) {
  Surface* area = tab3D ? areas.area3D : areas.area2D;
  // Without an area for the tab, the band is not hidden either.
  if (area == nullptr) return;
  (tab3D ? s.zoom.ZoomBox3D : s.zoom.ZoomBox).Visible = false;
  float height = 0, width = 0;
  InitAxisParam(s, *area, tab3D, height, width);
}

}  // namespace curvella
