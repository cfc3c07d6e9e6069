/*
 * Shows two sliders as rulers below and to the right of a drawing area. Place sets their length,
 * range and tick spacing; a timer keeps calling Follow, which moves them to match the view. Both
 * use frequency_, so range and position stay in the same unit.
 */
#include "app/window/draw_rulers.h"

#include <QSlider>

#include "app/window/anim_geometry.h"
#include "app/window/window_layout.h"
#include "view/axis_derivation.h"
#include "view/view_state.h"

namespace curvella {

DrawRulers::DrawRulers(const ViewState& view, const EvalContext& eval, QWidget& parent) : view_(view), eval_(eval) {
  for (int i = 0; i < 2; ++i) {
    sliders_[i] = new QSlider(i == 0 ? Qt::Horizontal : Qt::Vertical, &parent);
    sliders_[i]->setObjectName(QString("Slider1(%1)").arg(i));
    sliders_[i]->setTickPosition(i == 0 ? QSlider::TicksBelow : QSlider::TicksRight);
    // The sliders only display a position; the user can't drag them.
    sliders_[i]->setEnabled(false);
  }
  // Puts the minimum of the vertical ruler at the top.
  sliders_[1]->setInvertedAppearance(true);
  followTimer_.setInterval(1);
  QObject::connect(&followTimer_, &QTimer::timeout, &followTimer_, [this] { Follow(); });
  followTimer_.start();
}

void DrawRulers::setGeometry(QRect horizontal, QRect vertical) {
  sliders_[0]->setGeometry(horizontal);
  sliders_[1]->setGeometry(vertical);
}

void DrawRulers::Place(const RulerLayout& r, QRect area) {
  // Never longer than the area, and centred along it: 500 in a width of 600 leaves 50 on each
  // side.
  const int hw = qMin(area.width(), qRound(r.horizontalWidth / TwipsPerPixel));
  const int vh = qMin(area.height(), qRound(r.verticalHeight / TwipsPerPixel));
  sliders_[0]->setGeometry(area.left() + (area.width() - hw) / 2, area.bottom() + 1, hw, sliders_[0]->height());
  sliders_[1]->setGeometry(area.right() + 1, area.top() + (area.height() - vh) / 2, sliders_[1]->width(), vh);
  frequency_ = {r.horizontalTickFrequency.value_or(1), r.verticalTickFrequency.value_or(1)};
  const std::array<double, 2> divisions{view_.HalfAxisX / view_.DivPixelsX, view_.HalfAxisY / view_.DivPixelsY};
  for (int i = 0; i < 2; ++i) {
    // The ruler spans the visible divisions either side of the centre.
    const int half = qMax(1, qRound(divisions[i] * frequency_[i]));
    // A HalfAxisX of 200 with DivPixelsX 40 is 5 divisions; at frequency 2 the range is -10 to 10.
    sliders_[i]->setRange(-half, half);
    sliders_[i]->setTickInterval(qMax(1, frequency_[i]));
  }
}

void DrawRulers::Follow() {
  const auto at = RulersAt(view_, eval_, centreX_, frequency_[0], frequency_[1]);
  // Without a position the rulers stay where they were.
  if (!at) return;
  sliders_[0]->setValue(at->horizontal);
  sliders_[1]->setValue(at->vertical);
}

}  // namespace curvella
