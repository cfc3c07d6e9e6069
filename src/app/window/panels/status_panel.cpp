/*
 * Builds a panel of text lines, three round lamps and a progress bar, and keeps their text and
 * colours current. UpdateStatus sends the view lines through SetLine, which writes only a changed
 * text and then starts that line's fade; from there a timer calls FadeTick until FadeStep reports
 * the end. ShowSpeed writes its line directly and recolours the lamps, with no fade. Fade timers
 * and counters are indexed by a line's position in FadeLines, not by its line number.
 */
#include "app/window/panels/status_panel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

#include "app/window/panels/status_text.h"
#include "app/workspace.h"
#include "platform/qpainter_surface.h"

namespace curvella {

namespace {

class Lamp : public QWidget {
 public:
  Lamp(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setFixedSize(12, 12);
  }
  void setColour(Colour c) {
    colour_ = c;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(QColorOf(colour_));
    p.drawEllipse(QRectF(1, 1, width() - 2, height() - 2));
  }

 private:
  Colour colour_ = 0;
};

}  // namespace

ProgressBar::ProgressBar(QWidget* parent) : QWidget(parent) { setObjectName("Perc"); }

void ProgressBar::setProgress(double fraction, Colour colour) {
  fraction_ = fraction;
  colour_ = colour;
  // repaint() paints at once, so the bar moves even while the caller is busy; update() would wait
  // for the event loop.
  repaint();
}

void ProgressBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().base());
  p.setPen(palette().mid().color());
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  if (fraction_ <= 0) return;
  // The fill starts at x = 2 and stays clear of the frame on the right: a width of 105 gives 50
  // pixels at fraction 0.5, and at 1 the fill ends at x = 102.
  const double w = (width() - 5) * fraction_;
  p.fillRect(QRectF(2, 1, w, height() - 3), QColorOf(colour_));
}

StatusPanel::StatusPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("InfoFrame");
  setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(6, 4, 6, 4);
  grid->setVerticalSpacing(1);
  const std::array<const char*, 5> initial{InitialAxisCenterLine, InitialZoomFactorLine, "", InitialDivisionLine,
                                           InitialSpeedLine};
  int row = 0;
  for (int line : {0, 1, 3, 4}) {
    info_[line] = new QLabel(initial[line], this);
    info_[line]->setObjectName(QString("Info(%1)").arg(line));
    grid->addWidget(info_[line], row++, 0, 1, 2);
  }
  auto* lampRow = new QHBoxLayout;
  for (int i = 0; i < 3; ++i) {
    auto* lamp = new Lamp(QString("SpeedShape(%1)").arg(i), this);
    lamps_[i] = lamp;
    lampRow->addWidget(lamp);
  }
  lampRow->addStretch();
  // Row 3 holds the speed line, whose label spans both columns, so the lamps share its right end.
  grid->addLayout(lampRow, 3, 1, Qt::AlignRight);
  LightLamps({0x008000, 0x00C0C0, 0x000080});
  perc_ = new ProgressBar(this);
  perc_->setObjectName("Perc");
  perc_->setFixedHeight(14);
  digital_ = new QLabel("0%", this);
  digital_->setObjectName("Digital");
  digital_->setMinimumWidth(32);
  grid->addWidget(perc_, row, 0);
  grid->addWidget(digital_, row, 1);
  grid->setColumnStretch(0, 1);
  for (int k = 0; k < 3; ++k) {
    fadeTimers_[k].setInterval(100);
    connect(&fadeTimers_[k], &QTimer::timeout, this, [this, k] { FadeTick(k); });
  }
  for (int line : {1, 3}) StartFade(line);
}

QLabel* StatusPanel::info(int line) const { return info_[line]; }

void StatusPanel::SetLine(int line, const std::string& text) {
  const QString q = QString::fromStdString(text);
  if (info_[line]->text() == q) return;
  info_[line]->setText(q);
  StartFade(line);
}

void StatusPanel::UpdateStatus(const Workspace& ws, bool tab3D) {
  SetLine(0, AxisCenterLine(ws.axis, tab3D));
  const auto zoom = ZoomFactorLine(ws.view.ZoomScale);
  // Without a zoom factor both the zoom and the division line keep their last text.
  if (!zoom) return;
  SetLine(1, *zoom);
  if (const auto division = DivisionLine(ws.view)) SetLine(3, *division);
}

void StatusPanel::StartFade(int line) {
  const auto it = std::find(FadeLines.begin(), FadeLines.end(), line);
  if (it == FadeLines.end()) return;
  fadeTimers_[it - FadeLines.begin()].start();
}

void StatusPanel::FadeTick(int k) {
  const auto tick = curvella::FadeStep(fadeCounters_[k]);
  fadeCounters_[k] = tick.counter;
  // The colour of the last tick is still applied below, so the line keeps it after the timer
  // stops.
  if (!tick.running) fadeTimers_[k].stop();
  QPalette pal = info_[FadeLines[k]]->palette();
  pal.setColor(QPalette::WindowText, QColorOf(tick.colour));
  info_[FadeLines[k]]->setPalette(pal);
}

void StatusPanel::ShowSpeed(double speed) {
  info_[4]->setText(QString::fromStdString(SpeedLine(speed)));
  LightLamps(SpeedLamps(speed));
}

void StatusPanel::LightLamps(const SpeedLampColours& colours) {
  const std::array<Colour, 3> lit{colours.green, colours.yellow, colours.red};
  // The cast holds because the constructor stores nothing but Lamp objects in lamps_.
  for (int i = 0; i < 3; ++i) static_cast<Lamp*>(lamps_[i])->setColour(lit[i]);
}

}  // namespace curvella
