#pragma once
// The two ruler sliders beside the drawing area: placed and scaled by the
// axis layout, they follow the current point on a 1 ms timer.
#include <QRect>
#include <QTimer>
#include <array>

class QSlider;
class QWidget;

namespace curvella {

struct EvalContext;
struct RulerLayout;
struct ViewState;

class DrawRulers {
 public:
  DrawRulers(const ViewState& view, const EvalContext& eval, QWidget& parent);

  void setGeometry(QRect horizontal, QRect vertical);
  // Centres both rulers on the area and spans the visible divisions.
  void Place(const RulerLayout& rulers, QRect area);
  // The view centre x of the last draw, which the rulers measure from.
  void setCentreX(double x) { centreX_ = x; }

 private:
  void Follow();

  const ViewState& view_;
  const EvalContext& eval_;
  std::array<QSlider*, 2> sliders_{};
  std::array<int, 2> frequency_{1, 1};
  double centreX_ = 0;
  QTimer followTimer_;
};

}  // namespace curvella
