/*
 * Paints square icons in code: a rounded button face shaded for its state, then a symbol picked by
 * name. IconPicture sets up the image and painter, calls Face, then Symbol, which picks a branch
 * by string comparison and builds it from small helpers such as Curve, Glass and Letters. Nearly
 * all symbol geometry is in units of u, a twelfth of the icon's side, so it scales with the size.
 * The helpers share one painter and do not save or restore it, so pen, brush, font and shift carry
 * over from one call to the next and the order of calls matters.
 */
#include "app/artwork/icon_art.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace curvella {

namespace {

void Face(QPainter& p, IconState state, int s) {
  // Pressed has its darker colour at the top and the lighter below, the reverse of the other two
  // states, so the face looks sunken.
  const QColor top = state == IconState::Pressed ? QColor(150, 170, 200)
                     : state == IconState::Hover ? QColor(235, 245, 255)
                                                 : QColor(215, 222, 232);
  const QColor bottom = state == IconState::Pressed ? QColor(205, 215, 235)
                        : state == IconState::Hover ? QColor(170, 205, 245)
                                                    : QColor(170, 180, 195);
  QLinearGradient g(0, 0, 0, s);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setPen(QPen(state == IconState::Hover ? QColor(40, 110, 210) : QColor(110, 120, 135), 1));
  p.setBrush(g);
  // The half-pixel inset centres the one-pixel outline on pixel centres, which keeps its straight
  // edges sharp under antialiasing. The corner radius is a sixth of the side, 4 pixels for a
  // 24-pixel icon.
  p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s / 6.0, s / 6.0);
  // The shift stays on the painter after Face returns, so the symbol drawn next moves one pixel
  // right and down with the press.
  if (state == IconState::Pressed) p.translate(1, 1);
}

// The outline uses whatever pen the caller left set.
void Page(QPainter& p, double u) {
  p.setBrush(Qt::white);
  p.drawRect(QRectF(3 * u, 2 * u, 6 * u, 8 * u));
}

// One full sine period in 21 points, from x = 2u to 10u about the midline y = 6u. y grows
// downwards, so the top is at i = 5, (4u, 3.5u), and the bottom at i = 15, (8u, 8.5u);
// PointsSymbol places its diamonds by these numbers. Leaves its own pen and no brush behind.
void Curve(QPainter& p, double u, const QColor& colour) {
  QPainterPath path;
  for (int i = 0; i <= 20; ++i) {
    const double x = 2 * u + i * 8 * u / 20;
    const double y = 6 * u - 2.5 * u * std::sin(i * 3.14159 / 10);
    i ? path.lineTo(x, y) : path.moveTo(x, y);
  }
  p.setPen(QPen(colour, u * 0.7));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

// Replaces the caller's pen, so a branch that wants another colour for its own lines must set it
// after this call.
void Axes(QPainter& p, double u) {
  p.setPen(QPen(Qt::black, u * 0.4));
  p.drawLine(QPointF(2 * u, 9 * u), QPointF(10 * u, 9 * u));
  p.drawLine(QPointF(3 * u, 2 * u), QPointF(3 * u, 10 * u));
}

void Glass(QPainter& p, double u, const QString& sign) {
  p.setPen(QPen(Qt::black, u * 0.8));
  p.setBrush(QColor(220, 240, 255));
  p.drawEllipse(QPointF(5 * u, 5 * u), 3 * u, 3 * u);
  // The handle starts just outside the lens: on the diagonal the rim is at 5 + 3 * 0.707, about
  // 7.12 units.
  p.drawLine(QPointF(7.2 * u, 7.2 * u), QPointF(10 * u, 10 * u));
  // The sign takes the black pen set above and the painter's current font; an empty sign leaves
  // the lens blank.
  if (!sign.isEmpty()) p.drawText(QRectF(2 * u, 2 * u, 6 * u, 6 * u), Qt::AlignCenter, sign);
}

// Text centred on the face; scale enlarges the letters.
void Letters(QPainter& p, double u, const QString& text, const QColor& colour, double scale = 1) {
  QFont f("DejaVu Sans");
  // Truncated to whole pixels: a 16-pixel icon has u = 1.33, so scale 1.6 gives 9.6 and the font
  // gets 9.
  f.setPixelSize(static_cast<int>(4.5 * u * scale));
  f.setBold(true);
  p.setFont(f);
  p.setPen(colour);
  p.drawText(QRectF(0, 0, 12 * u, 12 * u), Qt::AlignCenter, text);
}

// A point of interest as the drawing area marks it: a diamond.
void Diamond(QPainter& p, double u, QPointF c) {
  p.setPen(QPen(QColor(200, 0, 0), u * 0.5));
  p.setBrush(QColor(255, 230, 120));
  p.drawPolygon(QPolygonF(
      {c + QPointF(-1.3 * u, 0), c + QPointF(0, -1.3 * u), c + QPointF(1.3 * u, 0), c + QPointF(0, 1.3 * u)}));
}

// The Points row: a curve with its roots, its top and bottom, or a second
// curve crossing it.
void PointsSymbol(QPainter& p, std::string_view name, double u) {
  // The axis runs along the curve's midline, so the curve's zeros fall on it. Diamonds come last
  // to lie on top of both.
  p.setPen(QPen(Qt::black, u * 0.3));
  p.drawLine(QPointF(1.5 * u, 6 * u), QPointF(10.5 * u, 6 * u));
  Curve(p, u, QColor(0, 0, 200));
  const double top = 6 * u - 2.5 * u;
  const bool all = name == "allpoints";
  // "allpoints" takes this branch and the next, five diamonds in all, but not the crossing line of
  // "intersections".
  if (name == "roots" || all)
    for (double x : {2.0, 6.0, 10.0}) Diamond(p, u, QPointF(x * u, 6 * u));
  if (name == "extrema" || all) {
    Diamond(p, u, QPointF(4 * u, top));
    Diamond(p, u, QPointF(8 * u, 6 * u + 2.5 * u));
  }
  if (name == "intersections") {
    p.setPen(QPen(QColor(0, 140, 0), u * 0.7));
    // The line's midpoint is (6u, 6u), where the curve crosses its midline, so the single diamond
    // sits on their intersection.
    p.drawLine(QPointF(1.5 * u, 9.5 * u), QPointF(10.5 * u, 2.5 * u));
    Diamond(p, u, QPointF(6 * u, 6 * u));
  }
}

// Symbols on a 12 x 12 grid of units.
void Symbol(QPainter& p, std::string_view name, double u) {
  // Default pen for branches that set none. A name that matches no branch draws nothing, leaving
  // the bare face.
  p.setPen(QPen(QColor(40, 40, 60), u * 0.5));
  if (name == "new") {
    Page(p, u);
    Letters(p, u, "+", QColor(0, 140, 0));
  } else if (name == "open") {
    p.setBrush(QColor(240, 200, 80));
    p.drawRect(QRectF(2 * u, 4 * u, 8 * u, 5.5 * u));
    p.drawLine(QPointF(2 * u, 4 * u), QPointF(4 * u, 2.5 * u));
  } else if (name == "save" || name == "saveas") {
    p.setBrush(QColor(60, 90, 170));
    p.drawRect(QRectF(2 * u, 2 * u, 8 * u, 8 * u));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5 * u, 2 * u, 5 * u, 3 * u));
    if (name == "saveas") Letters(p, u, "...", Qt::white, 0.8);
  } else if (name == "picture") {
    p.setBrush(QColor(150, 100, 50));
    p.drawRect(QRectF(1.5 * u, 2.5 * u, 9 * u, 7 * u));
    const QRectF sheet(2.7 * u, 3.7 * u, 6.6 * u, 4.6 * u);
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    // The curve spans 2u to 10u and is wider and taller than the sheet, so the clip keeps it off
    // the frame; it must be lifted again afterwards.
    p.setClipRect(sheet);
    Curve(p, u, QColor(220, 0, 0));
    p.setClipping(false);
  } else if (name == "help") {
    Letters(p, u, "?", QColor(20, 80, 200), 1.6);
  } else if (name == "phone") {
    p.setBrush(QColor(200, 40, 40));
    p.drawRoundedRect(QRectF(2 * u, 5 * u, 8 * u, 4 * u), u, u);
    p.drawRect(QRectF(3 * u, 3 * u, 6 * u, 1.5 * u));
  } else if (name == "about") {
    Letters(p, u, "i", QColor(20, 80, 200), 1.6);
  } else if (name == "computer") {
    p.setBrush(QColor(60, 60, 70));
    p.drawRect(QRectF(2 * u, 2 * u, 8 * u, 6 * u));
    p.drawRect(QRectF(4.5 * u, 8 * u, 3 * u, 2 * u));
    Letters(p, u, "f(x)", QColor(120, 255, 120), 0.6);
  } else if (name == "pen") {
    p.setPen(QPen(QColor(30, 30, 30), u));
    // Drawn before Curve, which replaces the pen.
    p.drawLine(QPointF(3 * u, 9 * u), QPointF(9 * u, 3 * u));
    Curve(p, u, QColor(220, 0, 0));
  } else if (name == "axis") {
    Axes(p, u);
    // Set after Axes, which would otherwise overwrite the dotted pen with its solid black one.
    p.setPen(QPen(QColor(120, 120, 120), u * 0.3, Qt::DotLine));
    for (int i = 5; i <= 9; i += 2) p.drawLine(QPointF(i * u, 2 * u), QPointF(i * u, 9 * u));
  } else if (name == "range") {
    Axes(p, u);
    p.setPen(QPen(QColor(200, 0, 0), u * 0.5));
    p.drawLine(QPointF(4 * u, 5 * u), QPointF(10 * u, 5 * u));
    p.drawLine(QPointF(4 * u, 4 * u), QPointF(4 * u, 6 * u));
    p.drawLine(QPointF(10 * u, 4 * u), QPointF(10 * u, 6 * u));
  } else if (name == "axis3d") {
    p.setPen(QPen(Qt::black, u * 0.5));
    p.drawLine(QPointF(6 * u, 7 * u), QPointF(6 * u, 1.5 * u));
    p.drawLine(QPointF(6 * u, 7 * u), QPointF(11 * u, 9 * u));
    p.drawLine(QPointF(6 * u, 7 * u), QPointF(1.5 * u, 10 * u));
  } else if (name == "preview") {
    Page(p, u);
    // The smaller unit shrinks the glass towards the top left corner: the lens centre moves from
    // 5u to 4u and the handle ends at 8u.
    Glass(p, u * 0.8, "");
  } else if (name == "printer") {
    Page(p, u * 0.9);
    p.setBrush(QColor(90, 90, 100));
    // Covers the lower part of the page, which ends at 9u here, so the sheet seems to stick out of
    // the top.
    p.drawRect(QRectF(1.5 * u, 5.5 * u, 9 * u, 4 * u));
  } else if (name == "trace") {
    Curve(p, u, QColor(0, 0, 200));
    p.setPen(QPen(QColor(220, 0, 0), u * 0.4));
    p.drawLine(QPointF(6 * u, 1.5 * u), QPointF(6 * u, 10.5 * u));
    p.drawLine(QPointF(1.5 * u, 3.5 * u), QPointF(10.5 * u, 3.5 * u));
  } else if (name == "slope") {
    Curve(p, u, QColor(0, 0, 200));
    p.setPen(QPen(QColor(220, 0, 0), u * 0.6));
    p.drawLine(QPointF(1.5 * u, 8 * u), QPointF(8 * u, 1.5 * u));
  } else if (name == "area") {
    p.setBrush(QColor(120, 180, 255));
    p.setPen(Qt::NoPen);
    // The filled block goes first so that the curve and axes stay visible over it.
    p.drawRect(QRectF(4 * u, 5 * u, 4 * u, 4 * u));
    Curve(p, u, QColor(0, 0, 200));
    Axes(p, u);
  } else if (name == "rotate") {
    p.setPen(QPen(QColor(0, 120, 0), u * 0.8));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this
    // starts at 30 degrees and sweeps 280, leaving a gap of 80 on the right. The short line below
    // continues from near the starting end.
    p.drawArc(QRectF(2.5 * u, 2.5 * u, 7 * u, 7 * u), 30 * 16, 280 * 16);
    p.drawLine(QPointF(9.2 * u, 4 * u), QPointF(10.5 * u, 2 * u));
  } else if (name == "matrix") {
    Letters(p, u, "[M]", QColor(80, 0, 120), 0.8);
  } else if (name == "value") {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2 * u, 2 * u, 8 * u, 8 * u));
    // Rules at 4, 6 and 8 units make four rows; the vertical line then splits them into two
    // columns.
    for (int i = 4; i < 10; i += 2) p.drawLine(QPointF(2 * u, i * u), QPointF(10 * u, i * u));
    p.drawLine(QPointF(6 * u, 2 * u), QPointF(6 * u, 10 * u));
  } else if (name == "find") {
    Glass(p, u, "x");
  } else if (name == "polygon") {
    p.setBrush(QColor(255, 220, 120));
    p.drawPolygon(QPolygonF(
        {QPointF(2 * u, 9 * u), QPointF(4 * u, 2.5 * u), QPointF(9.5 * u, 3.5 * u), QPointF(10 * u, 9.5 * u)}));
  } else if (name == "distance") {
    p.setPen(QPen(QColor(200, 0, 0), u * 0.6));
    p.drawLine(QPointF(2.5 * u, 9 * u), QPointF(9.5 * u, 3 * u));
    // The end dots are filled black but keep the red pen as their outline, and they cover the ends
    // of the line.
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(2.5 * u, 9 * u), u, u);
    p.drawEllipse(QPointF(9.5 * u, 3 * u), u, u);
  } else if (name == "roots" || name == "extrema" || name == "intersections" || name == "allpoints") {
    PointsSymbol(p, name, u);
  } else if (name == "clearpoints") {
    Curve(p, u, QColor(0, 0, 200));
    p.setPen(QPen(QColor(200, 0, 0), u * 0.8));
    p.drawLine(QPointF(6.5 * u, 6.5 * u), QPointF(10.5 * u, 10.5 * u));
    p.drawLine(QPointF(10.5 * u, 6.5 * u), QPointF(6.5 * u, 10.5 * u));
  } else if (name == "zoomin") {
    Glass(p, u, "+");
  } else if (name == "zoomout") {
    Glass(p, u, "-");
  } else if (name == "zoom") {
    p.setPen(QPen(Qt::black, u * 0.5, Qt::DashLine));
    // The painter still holds the gradient brush from Face, which would fill the square.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2 * u, 2 * u, 8 * u, 8 * u));
  } else if (name == "center") {
    p.setPen(QPen(QColor(0, 160, 160), u * 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(6 * u, 6 * u), 3.5 * u, 3.5 * u);
    p.drawLine(QPointF(6 * u, 1.5 * u), QPointF(6 * u, 10.5 * u));
    p.drawLine(QPointF(1.5 * u, 6 * u), QPointF(10.5 * u, 6 * u));
  } else if (name == "clear") {
    p.setPen(QPen(QColor(200, 0, 0), u));
    p.drawLine(QPointF(3 * u, 3 * u), QPointF(9 * u, 9 * u));
    p.drawLine(QPointF(9 * u, 3 * u), QPointF(3 * u, 9 * u));
  }
}

}  // namespace

QImage IconPicture(std::string_view name, IconState state, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, and the corners outside the rounded face are never
  // painted, so they must be cleared here.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Must come before the symbol, since the face fills almost the whole image and sets the pressed
  // shift.
  Face(p, state, size);
  // Dividing by 12.0 keeps the unit fractional: size 32 gives 2.67, where integer division would
  // give 2 and a symbol too small for its face.
  Symbol(p, name, size / 12.0);
  return image;
}

}  // namespace curvella
