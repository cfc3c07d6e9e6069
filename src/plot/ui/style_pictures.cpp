/*
 * Draws the small style pictures with QPainter when they are asked for. The two fill functions
 * append an icon and a label per entry to a combo box, in an order the callers rely on when they
 * turn an index into a scheme or width.
 */
#include "plot/ui/style_pictures.h"

#include <QComboBox>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>

#include "platform/qpainter_surface.h"
#include "plot/settings/style_schemes.h"

namespace curvella {

namespace {

constexpr QSize IconSize(48, 14);

QPixmap SchemePicture(std::string_view name) {
  QPixmap pm(IconSize);
  QPainter p(&pm);
  // drawRect() paints one pixel beyond the rectangle's size: the fill covers 47 by 13 pixels and
  // the outline adds the last column and row of the 48 by 14.
  const QRect r(0, 0, IconSize.width() - 1, IconSize.height() - 1);
  if (const auto colours = SetGradientColors(name)) {
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, QColorOf(colours->first));
    g.setColorAt(1, QColorOf(colours->second));
    p.fillRect(r, g);
  } else {
    p.fillRect(r, Qt::white);
    if (name == "Custom") {
      QLinearGradient g(r.topLeft(), r.topRight());
      g.setColorAt(0, Qt::white);
      g.setColorAt(1, Qt::gray);
      p.fillRect(r, g);
    }
  }
  p.setPen(Qt::black);
  p.drawRect(r);
  return pm;
}

QPixmap LinePicture(int width) {
  QPixmap pm(IconSize);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(2, IconSize.height() / 2, IconSize.width() - 2, IconSize.height() / 2);
  return pm;
}

}  // namespace

void FillSchemeCombo(QComboBox* combo) {
  combo->setIconSize(IconSize);
  for (std::string_view name : ColorSchemeNames)
    combo->addItem(QIcon(SchemePicture(name)), QString::fromLatin1(name.data(), static_cast<int>(name.size())));
}

void FillLineCombo(QComboBox* combo) {
  combo->setIconSize(IconSize);
  // Width w lands at index w - 1 only if the combo was empty, as the callers' index + 1 expects.
  for (int w = 1; w <= 9; ++w) combo->addItem(QIcon(LinePicture(w)), QString::number(w));
}

QPixmap DrawModePicture(int mode) {
  constexpr int Cells = 4, Cell = 14, Left = 6, Top = 6;
  // The last width term is room for the shear: 12 + 56 + 28 = 96 pixels wide, 12 + 56 = 68 high.
  QPixmap pm(Left * 2 + Cells * Cell + Cells * Cell / 2, Top * 2 + Cells * Cell);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor pen(0, 128, 192);
  // A sheared grid stands for a surface seen from above.
  const auto corner = [&](int i, int j) { return QPointF(Left + i * Cell + j * Cell / 2.0, Top + j * Cell); };
  for (int j = 0; j < Cells; ++j) {
    for (int i = 0; i < Cells; ++i) {
      const QPointF quad[] = {corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1)};
      if (mode == DrawPoints) {
        p.setPen(QPen(pen, 3));
        p.drawPoint(quad[0]);
        continue;
      }
      p.setPen(mode == DrawPolyLine ? QPen(Qt::black) : QPen(pen));
      // Neighbouring cells differ in shade: the factor is 100, 120 or 140, so cell (1, 1) gets
      // 140.
      p.setBrush(mode == DrawLines ? Qt::NoBrush : QBrush(pen.lighter(100 + 20 * ((i + j) % 3))));
      p.drawPolygon(quad, 4);
    }
  }
  return pm;
}

}  // namespace curvella
