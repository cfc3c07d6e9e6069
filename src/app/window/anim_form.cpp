/*
 * Moves a frameless window from one rectangle to another. Run converts both ends to twips, and
 * each timer tick advances one step along AnimStepRect until a last tick hides the window. exec()
 * holds Run until then, so AnimateTo and AnimateBack block their caller while events are still
 * handled.
 */
#include "app/window/anim_form.h"

namespace curvella {

namespace {

TwipRect Twips(QRect r) {
  return {r.x() * TwipsPerPixel, r.y() * TwipsPerPixel, r.width() * TwipsPerPixel, r.height() * TwipsPerPixel};
}

QRect Pixels(const TwipRect& r) {
  return QRect(qRound(r.left / TwipsPerPixel), qRound(r.top / TwipsPerPixel), qRound(r.width / TwipsPerPixel),
               qRound(r.height / TwipsPerPixel));
}

}  // namespace

AnimForm::AnimForm(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Tool) {
  setObjectName("AnimForm");
  setStyleSheet("background: rgb(200, 215, 235); border: 1px solid rgb(60, 80, 120);");
  timer_.setInterval(10);
  connect(&timer_, &QTimer::timeout, this, &AnimForm::Tick);
}

void AnimForm::setInitLocation(QRect r) {
  init_ = r;
  setGeometry(r);
}

void AnimForm::AnimateTo(const QWidget& form) { Run(init_, form.frameGeometry()); }

void AnimForm::AnimateBack(const QWidget& form) { Run(form.frameGeometry(), init_); }

void AnimForm::Run(QRect from, QRect to) {
  from_ = Twips(from);
  to_ = Twips(to);
  step_ = 0;
  stepsShown_ = 0;
  if (quick_) {
    // Starting at the last step makes the single Tick go straight to the target and hide, with no
    // timer or modal loop; stepsShown_ stays 0.
    step_ = AnimSteps;
    Tick();
    return;
  }
  setGeometry(from);
  timer_.start();
  exec();
}

// The tick after the last step snaps to the target and ends the modal show.
void AnimForm::Tick() {
  if (step_ < AnimSteps) {
    ++step_;
    ++stepsShown_;
    setGeometry(Pixels(AnimStepRect(from_, to_, step_)));
    return;
  }
  setGeometry(Pixels(to_));
  timer_.stop();
  hide();
}

}  // namespace curvella
